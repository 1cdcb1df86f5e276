/*
 * Takes one spin from ticket to payout and back to idle. Spin starts the reels, then draws the
 * reward row, picks the symbols that stand for it and records the prize as owed; once the last
 * reel rests, ShowRewarded reveals the result, CollectReward clears it away and RestartSpin frees
 * the button. The steps share indexReward, prize_ and owed_, while spinstate and waiting_ keep out
 * a second spin or collect. Rewards are known by their row in the table, so the constants, the
 * symbol patterns and the table's order must change together.
 */
#include "events/slot_machine/daily_spin.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "events/slot_machine/list_spin.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offer_table.h"
#include "platform/random.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/mission_counter.h"
#include "services/purchases/purchases.h"

namespace zaffrin {
namespace {

using namespace StringData;
using SLOT = MetricsControl::SLOT_MACHINE;
using OFFER = MetricsControl::OFFER;
using State = DailySpin::SpinState;

constexpr char kPlacement[] = "slot_machine";
constexpr char kTicketPack[] = "ticket_pack";

// Places in the table.
constexpr int kLastCoins = 6;
constexpr int kLastGems = 12;
constexpr int kLastTickets = 14;
constexpr int kItem = 15;
constexpr int kCustomer = 16;
// CalculatePercent treats the table's last row as the jackpot, so this must stay the index of that
// row: coins, gems and tickets fill 0 to 14, then come 15, 16 and 17.
constexpr int kJackpot = 17;

/// From this spin since the last jackpot on, the jackpot joins the draw.
constexpr int kJackpotFrom = 50;
/// Until the first customer has come, a spin brings one this often in a hundred.
constexpr int kCustomerChance = 80;
/// From this many spins on, the ticket pack is offered.
constexpr int kTicketPackFrom = 20;
constexpr int kNoCustomerLeft = 1000;
constexpr int kGemsForNoCustomer = 100;
/// The item of the item reward is one of the map's fly icons from the second chance to auto serving.
constexpr int kFirstItemIcon = Fly_SecondChange;
// RandomInt leaves out its upper bound, so the end is one past the last icon that can be drawn.
constexpr int kItemIconsEnd = Fly_AutoServe + 1;

constexpr int kReels = 3;
// A pass takes 0.2 s and settling 0.5 s, so the reels rest after about 2.5, 2.9 and 3.3 s.
// MoveSpin relies on the last reel stopping last.
constexpr int kPasses[kReels] = {10, 12, 14};
constexpr double kResultDelay = 0.5;
constexpr double kCollectDelay = 0.5;
// Longer than kPanelFadeSeconds, so the panel has faded out before RestartSpin sets its alpha back
// to 1.
constexpr double kRestartDelay = 1.5;
constexpr float kCoinIconScale = 0.5f;
constexpr float kPanelFadeSeconds = 0.6f;
constexpr int kCoinIcons = 5;

/// The customers that the machine brings, first to last.
constexpr int kCustomerOrder[] = {20, 21, 22, 23, 24, 3, 4, 5, 12, 2, 6, 16, 13, 17, 19, 25, 14, 26, 0, 18};

/// The reels show three of a kind.
constexpr std::pair<int, int> kTriples[] = {{6, 0}, {12, 1}, {14, 4}, {kItem, 2}, {kCustomer, 3}, {kJackpot, 5}};
/// Two reels show the symbol.
constexpr std::pair<int, int> kPairs[] = {{5, 0}, {7, 3}, {8, 2}, {10, 1}, {11, 5}, {13, 4}};
/// One reel shows this, and the other two different ones.
constexpr int kLoneSymbol = 5;
constexpr int kLoneReward = 9;
/// The plain symbols, from which the odd ones are drawn.
constexpr int kPlainSymbols = 4;

std::string_view NameOf(int index) {
  return index <= kLastCoins     ? "coin"
         : index <= kLastGems    ? "gem"
         : index <= kLastTickets ? "ticket"
         : index == kItem        ? "item"
         : index == kCustomer    ? "character"
                                 : "jackpot";
}

bool PackOnOffer(int spins) { return spins >= kTicketPackFrom && !Player().buy_ticket_pack; }

void SetTappable(engine::Node& node, bool tappable) {
  if (auto* button = node.Get<engine::Button>()) button->SetInteractable(tappable);
}

}  // namespace

ENGINE_DESCRIBE(DailySpin) {
  FIELD(sprIcon);
  FIELD(jackpot);
  FIELD(listSpin);
  FIELD(itemWheel);
  FIELD(panelReward);
  FIELD(txtTitle);
  FIELD(getmoreticket);
  FIELD(btnSpinFree);
  FIELD(btnCollect);
  FIELD(imgCharacterParent);
  FIELD(imgCharacter);
  FIELD(txtNameCharacter);
  FIELD(txtFreeSpin);
  FIELD(LightController);
  FIELD(animCanGat);
  FIELD(btnTicketPack);
  FIELD(tickpack);
  FIELD(imgIconTicket);
  FIELD(audioRun);
  FIELD(reelStop);
  FIELD(winCoin);
  FIELD(winGem);
  FIELD(winItem);
  FIELD(winTicket);
  FIELD(winCharacter);
  FIELD(win777);
  HANDLER(Spin);
  HANDLER(OpenGetMoreTicket);
  HANDLER(CollectReward);
  HANDLER(ClosePopup);
  HANDLER(ClickTicketPack);
  HANDLER(CloseTickPack);
  HANDLER(BuyTicketPack);
}

void DailySpin::OnCreate() {
  baseDataSlotMachines = SlotMachineTable();
  CalculatePercent();
}

// Lays the weights end to end as ranges, with the last row on top. Weights 10, 5 and a last 1 give
// 0 to 9, 10 to 14 and 15 to 15, with RandomMaxNoJackPot 15 and RandomMaxJackPot 16. A draw below
// 15 cannot hit the jackpot, and the other rows keep their ranges in both draws. A weight of 0
// gives an end below its start, which no draw matches.
void DailySpin::CalculatePercent() {
  int total = 0;
  for (int i = 0; i + 1 < std::ssize(baseDataSlotMachines); ++i) {
    BaseDataSlotMachine& entry = baseDataSlotMachines[i];
    entry.percentMin = total;
    total += entry.percent;
    entry.percentMax = total - 1;
  }
  RandomMaxNoJackPot = total;
  RandomMaxJackPot = total;
  if (baseDataSlotMachines.empty()) return;
  BaseDataSlotMachine& last = baseDataSlotMachines.back();
  last.percentMin = RandomMaxNoJackPot;
  RandomMaxJackPot = RandomMaxNoJackPot + last.percent;
  last.percentMax = RandomMaxJackPot - 1;
}

void DailySpin::OnEnable() {
  ShowTickets();
  timeOpenClose = static_cast<float>(engine::GameTime());
  MetricsControl::instance->LogEventSlotMachine(SLOT::ACTION_TYPE::_start, {}, 0, {}, "");
  // A result that waits for its Collect is still there when the machine opens again.
  if (!waiting_) spinstate = State::Idle;
  btnTicketPack->SetActive(PackOnOffer(Player().spin));
}

engine::Sprite DailySpin::Symbol(int index) const {
  if (index == 0) return Tables().baseGold.at(Player().selectworld).sprImg_coin[BaseGold::kReelSymbol];
  return sprIcon.at(index);
}

void DailySpin::ShowTickets() { txtFreeSpin->SetNumber(Player().Item[ItemTicket]); }

void DailySpin::Spin() {
  AudioController::instance->ClickButton();
  if (spinstate != State::Idle || waiting_) return;
  int& tickets = Player().Item[ItemTicket];
  if (tickets < 1) return OpenGetMoreTicket();

  spinstate = State::Spin;
  CountMission("rota_spin", 1);
  --tickets;
  ShowTickets();
  LightController->Play("light-anim");
  // Counted before the draw, so the 50th spin since a jackpot is the first that can bring one.
  // RandomReward then sets spin back to 0, while spin_no_reset runs on.
  ++Player().spin;
  ++Player().spin_no_reset;

  btnSpinFree->SetInteractable(false);
  // RandomNotRepeat fills the list up to a given length, so symbols left from the last spin would
  // count as already drawn.
  listRandomIndex.clear();
  animCanGat->Play("SpinWheel");
  audioRun->Play();
  for (int z = 0; z < kReels; ++z) MoveSpin(z, kPasses[z]);
  // This order is needed: RandomIcon and Prize both read the indexReward that is set here. Prize
  // runs once and its result is kept, because it may draw an item, and a second call could name
  // another than the one owed.
  RandomReward();
  RandomIcon();
  prize_ = Prize();
  owed_ = Owe(prize_, kPlacement);
  if (btnTicketPack->activeInScene()) SetTappable(*btnTicketPack, false);
}

void DailySpin::OpenGetMoreTicket() { PopupStack::instance->Open(*getmoreticket); }

// Returns the row whose range holds the number drawn: with ranges 0 to 9 and 10 to 14, a 12 gives
// row 1. The bound of at least 1 keeps the draw valid when all weights are 0; no row matches then,
// and the answer is row 0.
int DailySpin::Draw(int range) const {
  const int drawn = platform::RandomInt(0, std::max(range, 1));
  for (int i = 0; i < std::ssize(baseDataSlotMachines); ++i) {
    const BaseDataSlotMachine& entry = baseDataSlotMachines[i];
    if (drawn >= entry.percentMin && drawn <= entry.percentMax) return i;
  }
  return 0;
}

// From spin 50 on, each draw includes the jackpot until it falls, and the extra chance of a
// customer is passed over. Before that, a player without the customer flag gets a customer in 80
// of 100 spins; the other spins are drawn by the table's weights without the jackpot.
void DailySpin::RandomReward() {
  PublicData& player = Player();
  if (player.spin >= kJackpotFrom) {
    indexReward = Draw(RandomMaxJackPot);
    if (indexReward == kJackpot) player.spin = 0;
  } else if (!player.get_customer_spin && platform::RandomInt(0, 100) < kCustomerChance) {
    indexReward = kCustomer;
    player.get_customer_spin = true;
  } else {
    indexReward = Draw(RandomMaxNoJackPot);
  }
}

// Draws until the list holds indexCount different numbers, so the range must hold at least that
// many or the loop would not end. The calls here ask for two or three out of 0 to 3.
void DailySpin::RandomNotRepeat(int indexMin, int indexMax, int indexCount) {
  while (std::ssize(listRandomIndex) < indexCount) {
    const int drawn = platform::RandomInt(indexMin, indexMax);
    if (std::ranges::find(listRandomIndex, drawn) == listRandomIndex.end()) listRandomIndex.push_back(drawn);
  }
}

int DailySpin::RandomAAA(int indexMin, int indexMax, int indexD) {
  do {
    indexRandom = platform::RandomInt(indexMin, indexMax);
  } while (indexRandom == indexD);
  return indexRandom;
}

void DailySpin::Pair(int symbol) {
  const int odd = RandomAAA(0, kPlainSymbols, symbol);
  const int oddReel = platform::RandomInt(0, 100) % kReels;
  for (int z = 0; z < kReels; ++z) listSpin[z]->SwapIcon(z == oddReel ? odd : symbol);
}

// Looks through the triples, the pairs and the lone reward; whatever is left gets three different
// symbols, so that it never looks like a pair. Reward 7 matches the pair {7, 3}: two reels show 3
// and one shows 0, 1 or 2.
void DailySpin::RandomIcon() {
  for (const auto& [reward, symbol] : kTriples) {
    if (reward != indexReward) continue;
    for (int z = 0; z < kReels; ++z) listSpin[z]->SwapIcon(symbol);
    return;
  }
  for (const auto& [reward, symbol] : kPairs) {
    if (reward == indexReward) return Pair(symbol);
  }
  if (indexReward == kLoneReward) {
    RandomNotRepeat(0, kPlainSymbols, 2);
    const int lone = platform::RandomInt(0, 100) % kReels;
    for (int z = 0, next = 0; z < kReels; ++z) listSpin[z]->SwapIcon(z == lone ? kLoneSymbol : listRandomIndex[next++]);
    return;
  }
  // The smaller coin rewards: three different symbols.
  RandomNotRepeat(0, kPlainSymbols, kReels);
  for (int z = 0; z < kReels; ++z) listSpin[z]->SwapIcon(listRandomIndex[z]);
}

void DailySpin::MoveSpin(int z, int countLoop) {
  listSpin[z]->Move(countLoop, Guard([this, z] {
                      engine::PlaySound(reelStop);
                      // The last reel has the most passes, so its stop means that all three rest;
                      // the earlier ones only play their sound.
                      if (z + 1 < kReels) return;
                      audioRun->Pause();
                      CallAfter(
                          kResultDelay, [this] { ShowRewarded(); }, "ShowRewarded");
                    }));
}

Rewards DailySpin::Prize() {
  const int amount = baseDataSlotMachines[indexReward].indexReward;
  if (indexReward <= kLastCoins) return {{ItemCoin, amount}};
  if (indexReward <= kLastGems) return {{ItemGem, amount}};
  if (indexReward <= kLastTickets) return {{ItemTicket, amount}};
  if (indexReward == kItem) {
    randomItem = platform::RandomInt(kFirstItemIcon, kItemIconsEnd);
    return {{KindOfFlyIcon(randomItem), 1}};
  }
  // The choice is kept in randomCharacter for ShowRewarded, which could not search again after
  // paying: the customer may be unlocked by then, and the search would give the next one.
  if (indexReward == kCustomer) {
    randomCharacter = GetIndexCharacter();
    if (randomCharacter == kNoCustomerLeft) return {{ItemGem, kGemsForNoCustomer}};
    return {{kRewardCharacter, 1, randomCharacter}};
  }
  return jackpot;
}

int DailySpin::GetIndexCharacter() const {
  const auto& customers = User().dataCustomer.listCustomerDatas;
  for (const int id : kCustomerOrder) {
    if (!customers.at(id).unlocked) return id;
  }
  return kNoCustomerLeft;
}

void DailySpin::ShowCell(int cell, const Reward& reward) {
  engine::Node& node = *itemWheel.at(cell);
  node.SetActive(true);
  // CollectReward leaves the cells at alpha 0, so the cell has to be made opaque again.
  node.SetAlpha(1);
  const engine::Sprite own = baseDataSlotMachines[indexReward].sprReward;
  // Rows 7 to 14, gems and tickets, use the table's own picture if they have one; the others take
  // the icon that belongs to the reward.
  const bool plain = indexReward > kLastCoins && indexReward <= kLastTickets && own;
  node.Find("icon")->Get<engine::Image>()->SetSprite(plain ? own : IconOf(reward));
  node.Find("amount")->Get<engine::Text>()->SetText(AmountText(reward));
}

void DailySpin::Report(std::string_view reward) const {
  MetricsControl::instance->LogEventSlotMachine(SLOT::ACTION_TYPE::_action, SLOT::ACTION_NAME::_spin, 0, {}, reward);
}

void DailySpin::ShowRewarded() {
  LightController->Play("light-anim-reward");
  panelReward->SetAlpha(1);
  panelReward->SetActive(true);
  spinstate = State::EndSpin;
  waiting_ = true;
  for (const auto& cell : itemWheel) cell->SetActive(false);
  imgCharacterParent->SetActive(false);
  Report(NameOf(indexReward));
  const bool newCustomer = indexReward == kCustomer && randomCharacter != kNoCustomerLeft;
  txtTitle->SetKey(indexReward == kJackpot ? "slot_jackpot" : newCustomer ? "slot_new_customer" : "slot_you_won");

  if (indexReward <= kLastTickets) {
    ShowCell(0, prize_.front());
    btnCollect->SetInteractable(false);
    CallAfter(
        kCollectDelay, [this] { CollectReward(); }, "CollectReward");
    engine::PlaySound(indexReward <= kLastCoins ? winCoin : indexReward <= kLastGems ? winGem : winTicket);
    return;
  }
  btnCollect->SetInteractable(true);
  if (indexReward == kJackpot) {
    engine::PlaySound(win777);
    for (int i = 0; i < std::ssize(prize_) && i < std::ssize(itemWheel); ++i) ShowCell(i, prize_[i]);
    return;
  }
  // An item or a customer is the player's as soon as it shows.
  owed_.Settle();
  if (indexReward == kItem) {
    engine::PlaySound(winItem);
    ShowCell(0, prize_.front());
    return;
  }
  engine::PlaySound(winCharacter);
  if (randomCharacter == kNoCustomerLeft) return ShowCell(0, prize_.front());
  const BaseCustomer& customer = Tables().listBaseCustomer.at(randomCharacter);
  imgCharacterParent->SetActive(true);
  imgCharacter->SetSkin(customer.skin);
  txtNameCharacter->SetKey(customer.nameCustomer);
  using SHOP = MetricsControl::CUSTOMER_SHOP;
  MetricsControl::instance->LogEventCustomerShop(SHOP::ACTION_TYPE::_action, SHOP::ACTION_NAME::_unlock, {},
                                                 customer.nameCustomer, SHOP::TYPE_UNLOCK::_slot_machine);
}

void DailySpin::CollectReward() {
  // waiting_ is cleared at once, so a repeated call for the same result ends here and neither
  // flies icons nor schedules another restart.
  if (!waiting_) return;
  waiting_ = false;
  AudioController::instance->ClickButton();
  btnCollect->SetInteractable(false);
  // ShowRewarded has not settled coins, gems, tickets or the jackpot, so they are paid here,
  // before the ticket count is redrawn.
  owed_.Settle();
  for (int i = 0; i < std::ssize(prize_); ++i) {
    const Reward& reward = prize_[i];
    // Jackpot rewards start from their own cells, and those past the last cell share it: with 3
    // cells and 5 rewards the cells are 0, 1, 2, 2, 2. Any other prize sits in cell 0.
    engine::Node& cell = *itemWheel.at(indexReward == kJackpot ? std::min<int>(i, std::ssize(itemWheel) - 1) : 0);
    Delivery flight{.from = cell.WorldPosition()};
    if (reward.kind == ItemCoin) {
      flight.icons = kCoinIcons;
      flight.scale = kCoinIconScale;
    } else if (reward.kind == ItemTicket) {
      flight.icons = 1;
      flight.to = imgIconTicket->WorldPosition();
    } else if (reward.IsOfCustomer()) {
      flight.icons = 1;
    }
    FlyIcons(reward, flight);
  }
  ShowTickets();
  for (const auto& cell : itemWheel) cell->SetAlpha(0);
  imgCharacterParent->SetActive(false);
  // The emptied panel fades while the icons fly.
  Animate(*panelReward, kPanelFadeSeconds).FadeTo(0);
  CallAfter(
      kRestartDelay, [this] { RestartSpin(); }, "RestartSpin");
}

// Until the state is Idle again, Spin refuses to start although waiting_ is already false, so a
// new spin cannot begin under icons that still fly.
void DailySpin::RestartSpin() {
  for (const auto& cell : itemWheel) cell->SetActive(false);
  panelReward->SetAlpha(1);
  imgCharacterParent->SetActive(false);
  panelReward->SetActive(false);
  btnSpinFree->SetInteractable(true);
  spinstate = State::Idle;
  if (PackOnOffer(Player().spin_no_reset)) SetTappable(*btnTicketPack, true);
}

void DailySpin::ClosePopup() {
  // Closing is refused only while the reels run; a shown result does not hold the machine open.
  if (spinstate == State::Spin) return;
  const float open = static_cast<float>(engine::GameTime()) - timeOpenClose;
  MetricsControl::instance->LogEventSlotMachine(SLOT::ACTION_TYPE::_end, {}, open, {}, "");
  PopupStack::instance->Close(node());
}

void DailySpin::ClickTicketPack() {
  PopupStack::instance->Open(*tickpack);
  MetricsControl::instance->LogEventOffer(OFFER::ACTION_NAME::_show, kTicketPack, OFFER::TYPE::_sale,
                                          OFFER::IS_AUTO::_no);
  MetricsControl::instance->LogEventSlotMachine(SLOT::ACTION_TYPE::_action, SLOT::ACTION_NAME::_show_pack, 0, {}, "");
}

void DailySpin::CloseTickPack() { PopupStack::instance->Close(*tickpack); }

void DailySpin::BuyTicketPack() {
  AudioController::instance->ClickButton();
  Purchase(kTicketPack, Guard([this] {
             // The exchange sets the flag and returns its old value, so a second callback for the
             // pack finds true and credits nothing.
             if (std::exchange(Player().buy_ticket_pack, true)) return;
             for (const Reward& reward : FindOffer(kTicketPack).rewards) {
               Credit(reward, kTicketPack);
               Delivery flight{};
               if (reward.kind == ItemTicket) flight.to = imgIconTicket->WorldPosition();
               if (reward.kind < kItemSlots) flight.icons = 3;
               FlyIcons(reward, flight);
             }
             ShowTickets();
             MetricsControl::instance->LogEventOffer(OFFER::ACTION_NAME::_buy, kTicketPack, OFFER::TYPE::_suggest,
                                                     OFFER::IS_AUTO::_no);
             btnTicketPack->SetActive(false);
             CloseTickPack();
           }));
}

}  // namespace zaffrin
