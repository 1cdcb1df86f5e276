#include "map/hub/entry_choice.h"

#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "events/calendar/event_manager.h"
#include "events/food_truck/event_food_court.h"
#include "events/food_truck/event_food_truck.h"
#include "events/playing_event/event_playing.h"
#include "events/playing_event/mother_day.h"
#include "events/weekly/weekly_popups.h"
#include "map/hub/select_level_control.h"
#include "map/lessons/map_lessons.h"
#include "map/offers/event_prize.h"
#include "map/offers/offers.h"
#include "map/world/event_progress.h"
#include "map/world/map_controller.h"
#include "offers/battle_pass/battle_pass.h"
#include "offers/boards/tournament.h"
#include "offers/daily_bonus/daily_bonus.h"
#include "offers/kitty_bank/piggy_bank.h"
#include "offers/sales/sale_pack.h"
#include "offers/sales/welcome_reward.h"
#include "platform/random.h"
#include "progression/cupcake_factory/cup_cake_control.h"
#include "progression/cupcake_factory/cupcake_upgrade.h"
#include "progression/map_shop/first_open_item.h"
#include "progression/map_shop/free_gem.h"
#include "services/analytics/metrics_control.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr int kBigSaleLevel = 40;
constexpr int kInterstitialsPerRemoveAdsOffer = 8;
/// From this share of free-gem offers up, even the run's first choice is drawn.
constexpr int kAlwaysDrawPercent = 70;

/// Whether this run has made its opening purchase offer.
engine::PerRun<bool> showStartPack;

/// True when it has ended the choice.
using Step = bool (*)();

/// The factory, for a player whom its reminder brought back.
bool CupcakeReminder() {
  std::string& reminder = MetricsControl::instance->nameNoti;
  if (reminder != "cupcake" || !CupCakeControl::instance || CupCakeControl::instance->Locked()) return false;
  reminder.clear();
  CupCakeControl::instance->Click();
  return true;
}

bool SeasonEvent() { return Hub().entry->OpenSeasonEvent(); }

bool MapHint() { return MapLessons::instance && MapLessons::instance->CheckShowtutorial(); }

bool SlotMachineHint() { return MapLessons::instance && MapLessons::instance->PointAtSlotMachine(); }

bool FullKeys() {
  if (!std::exchange(Hub().entry->showPopupNewWorld, false)) return false;
  Hub().entry->ShowFullKeyPopup();
  return true;
}

bool BigSale() {
  if (Player().levelMax < kBigSaleLevel || Player().used_iap != 0 || Player().showBigSale != 0) return false;
  Hub().offers->OpenBigSale();
  return true;
}

void ShowIAPPopup() {
  MapOffers& offers = *Hub().offers;
  if (Player().buy_startpack == 0) return offers.OpenStarterPack();
  if (SalePack::instance->OpenByItself()) return;
  const ListCustomerData& customers = User().dataCustomer;
  customers.buyBundleCustomer || customers.buyAllCustomer ? offers.ShowBundle() : offers.OpenPopupBeautiful();
}

bool OpeningOffer() {
  if (*showStartPack || RemoteConfigController::instance->percent_show_freegem >= kAlwaysDrawPercent) return false;
  *showStartPack = true;
  ShowIAPPopup();
  return true;
}

bool Draw() {
  const TuningValues& tuning = *RemoteConfigController::instance;
  const int draw = platform::RandomInt(0, 100);
  const int interstitials = Player().countAdsForce;
  if (draw <= tuning.percent_show_freegem) {
    FreeGem::OpenPopUpShowGem(true);
    return true;
  }
  if (draw - tuning.percent_show_freegem < tuning.percent_show_nextlevel) {
    if (Hub().IsWorldMap()) Hub().OpenNextLevel(User().levelSave.lastLevel);
  } else if (interstitials != 0 && interstitials % kInterstitialsPerRemoveAdsOffer == 0 && Player().removeads == 0) {
    Hub().offers->OpenPopupRemoveAds();
  } else {
    ShowIAPPopup();
  }
  return true;
}

constexpr Step kOrder[] = {
    Tournament::OpenForEndReward,           // the reward for a place
    Tournament::OpenNotice,                 // once for each tournament
    SeasonEvent,                            // the love event's announcement, or a season's final reward
    EventMotherDay::OpenByItself,           // once, when Mother's Day comes
    EventFoodCourt::OpenOnEntry,            // the food court, first seen or with a gift due
    EventPlaying::OpenByItself,             // once a window, and whenever a gift is ready
    EventFoodTruck::OpenOnEntry,            // the food truck, first seen, lost or with its reward due
    MapHint,                                // a lesson that is due
    FirstOpenItem::PointAtGift,             // a booster gift that can be collected
    CupcakeReminder,                        // the factory, when its reminder was followed
    SlotMachineHint,                        // the slot machine, once, in the second world
    WelcomeRome::CheckShowWelcomeNewWorld,  // the gift in a new world
    UISLMControl::ShowEventGamePlayOnce,    // the weekly event's popup, once in its window
    DailyBonus::OpenByItself,               // the day's bonus, while an ad could double it
    FullKeys,                               // the way to the next world
    PiggyBank::OpenFullJar,                 // once in each of the kitty bank's windows
    BigSale,                                // once, for a player who has never bought anything
    BattlePass::OpenForLevelUp,             // a level of the pass completed
    CupcakeUpgrade::OpenByItself,           // now and then, a factory that is ready
    OpeningOffer,                           // once in each run
    Draw,                                   // free gems, the next level or an offer
};

}  // namespace

ENGINE_DESCRIBE(EntryChoice) {
  FIELD(PopupNewWorld);
  FIELD(tutNewEvent);
  FIELD(popupRewardEventLove);
  FIELD(popupRewardHalloween);
}

void EntryChoice::Choose() {
  if (MapController::OpensGate()) {
    due_ = true;
    return;
  }
  if (Hub().IsBusy()) return;
  for (const Step step : kOrder) {
    if (step()) return;
  }
}

void EntryChoice::OnUpdate() {
  if (!due_ || MapController::OpensGate() || Hub().IsBusy() || PopupStack::instance->Hiding()) return;
  due_ = false;
  Choose();
}

bool EntryChoice::OpenSeasonEvent() {
  // The truck's and the court's maps greet with their own popups only.
  const std::string_view map = DataPlayScenes->nameEvent;
  if (map == kFoodTruckMap || map == kFoodCourtMap) return false;
  if (Player().levelMax < RemoteConfigController::instance->level_open_event_plaing) return false;
  if (EventManager::Runs(EventSpecialState::Halloween)) return popupRewardHalloween->OpenIfDue();
  if (!EventManager::Runs(EventSpecialState::LoveEvent)) return false;
  DataEventLove& love = User().eventData.dataEventLove;
  if (std::exchange(love.show_popup, true)) return popupRewardEventLove->OpenIfDue();
  PopupStack::instance->Open(*tutNewEvent);
  return true;
}

void EntryChoice::ShowFullKeyPopup() { Hub().OpenPopup(*PopupNewWorld); }

}  // namespace zaffrin
