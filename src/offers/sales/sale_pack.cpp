/*
 * Chooses the sale that the map offers, shows it in one shared popup and grants it once bought.
 * CheckPackSale sets the state, OpenChosenAs turns that state into a row of the sale table, and
 * Open fills the popup from the row and its offer. BuySale hands the shown row to the store's
 * callback, where GrantSale first records the purchase and then delivers the goods. The new world
 * sale stands outside that state, with its own test and its own way to open.
 */
#include "offers/sales/sale_pack.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "engine/widgets/figure.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offer_table.h"
#include "map/offers/offer_view.h"
#include "map/offers/offers.h"
#include "offers/sales/sale_windows.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/mission_counter.h"
#include "services/purchases/purchases.h"

namespace zaffrin {
namespace {

constexpr int kFirstSaleLevel = 5;
constexpr int kWeekendContents = 4;
constexpr std::chrono::hours kWeekendRest(72);
constexpr std::chrono::hours kMonthlyRest(288);
/// The popup stays while what was bought flies out of it.
constexpr double kHideSeconds = 2;

constexpr char kWeekendSale[] = "weekend_sale";
constexpr char kMonthlySale[] = "monthly_sale";
constexpr char kNewWorldSale[] = "new_world_sale";

const std::vector<Sale>& AllSales() {
  static engine::PerRun<std::vector<Sale>> sales;
  // The list is filled once and then left alone. Open keeps a pointer into it, so adding rows
  // later could leave that pointer dangling.
  if (sales->empty()) {
    for (const engine::Element* row : engine::Declarations("sale")) {
      Sale& sale = sales->emplace_back(engine::ReadRecord<Sale>(*row));
      // A row without a namePack is priced, sold and reported under its offer's name.
      if (sale.namePack.empty()) sale.namePack = sale.offer;
    }
  }
  return *sales;
}

const Sale& SaleWith(const auto& value, auto member) {
  // The first row that matches wins. A miss is reported and falls back to the table's first row.
  const auto sale = std::ranges::find(AllSales(), value, member);
  if (sale != AllSales().end()) return *sale;
  engine::ReportProblem({}, fmt::format("assets/tables/sales.xml has no sale for \"{}\"", value));
  return AllSales().front();
}

// A saved count outside 1 to 4 is pulled to the nearer end, so 0 counts as 1.
int WeekendContents() { return std::clamp(User().eventData.dataWeekendSale.countsale, 1, kWeekendContents); }

void ReportSale(MetricsControl::OFFER::ACTION_NAME action, const Sale& sale, bool isAuto) {
  using Record = MetricsControl::OFFER;
  MetricsControl::instance->LogEventOffer(action, sale.namePack, Record::TYPE::_sale,
                                          isAuto ? Record::IS_AUTO::_yes : Record::IS_AUTO::_no);
}

// A non-zero month marks a bundle, which is remembered by its state, the value CheckPackSale looks
// for. The other names are compared whole, so a numbered offer such as weekend_sale2 is recognised
// only if its row sets namePack to weekend_sale.
void MarkBought(const Sale& sale) {
  EventData& events = User().eventData;
  if (sale.month != 0) {
    events.dataPackSale.listBuyPack.push_back(sale.state);
  } else if (sale.namePack == kWeekendSale) {
    events.dataWeekendSale.timeStart = TimeToString(NextDayDeadline(kWeekendRest));
    // The contents go round in a ring: after 3 comes 3 % 4 + 1 = 4, and after 4 comes 4 % 4 + 1 =
    // 1.
    events.dataWeekendSale.countsale = WeekendContents() % kWeekendContents + 1;
  } else if (sale.namePack == kMonthlySale) {
    events.dataMonthSale.timeStart = TimeToString(NextDayDeadline(kMonthlyRest));
  } else if (sale.namePack == kNewWorldSale) {
    // Storing the world's number rather than a flag closes the sale in world 2, say, and still
    // lets world 3 have its own.
    Player().newData1_46.buyWelcomeSale = Player().selectworld;
  }
}

const BaseCustomer* GuestOf(const Offer& offer) {
  const auto guest = std::ranges::find(offer.rewards, kRewardCharacter, &Reward::kind);
  // Null means that the offer brings no character. A customer that the table lacks throws in at()
  // instead.
  return guest == offer.rewards.end() ? nullptr : &Tables().listBaseCustomer.at(guest->customer);
}

}  // namespace

ENGINE_DESCRIBE_RECORD(Sale) {
  FIELD(offer);
  OPTIONAL(namePack);
  OPTIONAL(month);
  OPTIONAL(state);
  FIELD(title);
  FIELD(emblem);
  FIELD(frame);
  FIELD(ribbon);
}

const Sale& FindSale(std::string_view offer) { return SaleWith(offer, &Sale::offer); }

ENGINE_DESCRIBE(SalePack) {
  FIELD(title_);
  FIELD(frame_);
  FIELD(ribbon_);
  FIELD(emblem_);
  FIELD(guest_);
  FIELD(guestName_);
  FIELD(noAds_);
  FIELD(cell_);
  FIELD(cells_);
  FIELD(buy_);
  FIELD(price_);
  HANDLER(OpenChosen);
  HANDLER(OpenPopupWelcomeSale);
  HANDLER(BuySale);
}

const Sale& SalePack::BundleOfTheMonth() {
  // The calendar month is 1 to 12, so rows whose month is 0 are not matched.
  return SaleWith(static_cast<int>(static_cast<unsigned>(DateOf(Now()).month())), &Sale::month);
}

bool SalePack::NewWorldSaleIsOpen() {
  const NewData1_46& worlds = Player().newData1_46;
  const int world = Player().selectworld;
  // World 0 has no such sale. In world 2, welcome must be 2 and the last world bought must be
  // lower: 1 leaves the sale open, 2 closes it.
  return world > 0 && world == worlds.welcome && worlds.buyWelcomeSale < world;
}

void SalePack::CheckPackSale() {
  using enum BundleSaleState;
  // Below this level the state is left as it was.
  if (Player().levelMax < kFirstSaleLevel) return;
  RenewPackSale();
  const bool bought = std::ranges::count(User().eventData.dataPackSale.listBuyPack, BundleOfTheMonth().state) > 0;
  // The order is the priority: an unbought bundle hides the other sales, and the weekly one is
  // asked about only when the monthly one is not on.
  bundleSaleState = !bought ? Bundle : CheckMonthlySale() ? Monthly : CheckWeeklySale() ? Weekly : None;
}

bool SalePack::OpenByItself() {
  if (OpenChosenAs(true)) return true;
  // The new world sale opens by itself only when no chosen sale did and its menu button is
  // showing.
  if (!Hub().menu->IsShown("btnWelcomeSale")) return false;
  OpenPopupWelcomeSale();
  return true;
}

bool SalePack::OpenChosenAs(bool automatic) {
  if (Offers(BundleSaleState::None)) return false;
  if (Offers(BundleSaleState::Bundle)) {
    Open(BundleOfTheMonth(), automatic);
    return true;
  }
  // None and Bundle have already returned, so whatever is not Weekly is taken as Monthly. A
  // weekend count of 2 looks up the offer weekend_sale2.
  const bool weekend = Offers(BundleSaleState::Weekly);
  Open(FindSale(weekend ? fmt::format("{}{}", kWeekendSale, WeekendContents()) : kMonthlySale), automatic);
  ReportSale(MetricsControl::OFFER::ACTION_NAME::_show, *shown_, automatic);
  return true;
}

void SalePack::OpenPopupWelcomeSale() {
  Open(FindSale(fmt::format("{}{}", kNewWorldSale, Player().selectworld)), false);
}

void SalePack::Open(const Sale& sale, bool automatic) {
  // A close still pending from a purchase moments ago would otherwise shut the popup on the new
  // sale.
  CancelAllCalls();
  shown_ = &sale;
  isAuto = automatic;
  const Offer& offer = FindOffer(sale.offer);
  title_->SetKey(sale.title);
  frame_->SetSprite(sale.frame);
  ribbon_->SetSprite(sale.ribbon);
  emblem_->SetSprite(sale.emblem);
  noAds_->SetActive(offer.noAds);
  price_->SetText(PriceText(sale.namePack));
  // GrantSale switches this button off, and the same popup serves the next sale.
  buy_->SetInteractable(true);

  // The character is removed from a copy, because the offer itself must keep it for GuestOf and
  // for the delivery.
  Rewards goods = offer.rewards;
  std::erase_if(goods, [](const Reward& reward) { return reward.kind == kRewardCharacter; });
  ShowRewardCells(goods, *cell_, *cells_);
  const BaseCustomer* guest = GuestOf(offer);
  guest_->SetActive(guest);
  if (guest) {
    guest_->GetAllInChildren<engine::Figure>().front()->SetSkin(guest->skin);
    guestName_->SetKey(guest->nameCustomer);
  }
  PopupStack::instance->Open(node());
}

void SalePack::BuySale() {
  AudioController::instance->ClickButton();
  // The callback keeps its own pointer to the sale, since shown_ may have moved to another by the
  // time the store answers.
  Purchase(shown_->namePack, Guard([this, sale = shown_] { GrantSale(*sale); }));
}

void SalePack::GrantSale(const Sale& sale) {
  const Offer& offer = FindOffer(sale.offer);
  buy_->SetInteractable(false);
  MarkBought(sale);
  Hub().offers->Deliver(offer);
  if (const BaseCustomer* guest = GuestOf(offer)) {
    using Record = MetricsControl::CUSTOMER_SHOP;
    // This mission counts only for an offer that brings a character.
    CountMission("purchase_new_customer", 1);
    MetricsControl::instance->LogEventCustomerShop(Record::ACTION_TYPE::_action, Record::ACTION_NAME::_unlock, {},
                                                   guest->nameCustomer, Record::TYPE_UNLOCK::_iap);
  }
  ReportSale(MetricsControl::OFFER::ACTION_NAME::_buy, sale, isAuto);
  CallAfter(kHideSeconds, [this] { PopupStack::instance->Close(node()); });
}

}  // namespace zaffrin
