/*
 * Opens the start popup, finds the tier to be played and takes the player on to the level or
 * upgrade scene. Init comes first: it stores the level and the event, then one of two layouts sets
 * `b`, which the goals, the advice and BeginPlay read. Play and PlayEvent both pass through
 * BeginPlay before they report and load. DataPlayScenes carries the level, the boosters and the
 * place's label to the next scene, while BaseDataAll holds the notes about upgrades, some of which
 * Close puts back.
 */
#include "map/level_start/pop_up_select_map.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "core/tables/event_tables.h"
#include "core/text/custom_localization.h"
#include "events/food_truck/change_truck.h"
#include "events/food_truck/food_truck_table.h"
#include "events/weekly/event_gameplay_manager.h"
#include "events/weekly/weekly_icons.h"
#include "map/gates/stage_progress.h"
#include "map/hub/select_level_control.h"
#include "map/lessons/level_start_lessons.h"
#include "map/level_start/booster_advice.h"
#include "map/level_start/change_sprite_food.h"
#include "map/level_start/customer_line_up.h"
#include "map/level_start/level_goals.h"
#include "map/level_start/tier_strip.h"
#include "map/world/event_progress.h"
#include "map/world/map_controller.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/mission_counter.h"
#include "services/top_up/booster_cells.h"
#include "services/top_up/heart_top_up.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using EventReport = MetricsControl::EVENTS;

constexpr double kAdviceSeconds = 0.5;
/// `Tutorial::recomendUpgrade` from here on draws the eye to the Upgrade button.
constexpr int kUpgradeAdviceDue = 4;
constexpr int kFirstLevelWithLineUp = 4;
/// Until then the line-up's button to the customer shop is locked.
constexpr int kLastLevelWithoutShop = 3;
constexpr int kWorldsWithUpgradeReports = 2;
/// Rovu Delight gives the crazy combo for nothing from its third piece.
constexpr int kRovuFreeFrom = 3;
constexpr int kRovuBooster = 2;  // the crazy combo, in booster order

/// By BoosterCell.
constexpr EventReport::BOOST_NAME kReportedBoosters[] = {
    EventReport::BOOST_NAME::_burn_proofer, EventReport::BOOST_NAME::_price_doubler,
    EventReport::BOOST_NAME::_crazy_combo, EventReport::BOOST_NAME::_instant_cook,
    EventReport::BOOST_NAME::_auto_serving};

bool IsSeasonMap(std::string_view nameEvent) { return nameEvent == kLoveMap || nameEvent == kHalloweenMap; }

template <class Table>
void CountPlayIn() {
  // The table is empty when the event has no data, and then nothing is counted.
  if (std::optional<Table>& table = *Table::instance) ++table->countlevelPlay;
}

void CountEventPlay(std::string_view nameEvent) {
  if (nameEvent == kLoveMap) CountPlayIn<DataBaseEventLove>();
  if (nameEvent == kHalloweenMap) CountPlayIn<DataBaseHalloween>();
  if (nameEvent == kFoodCourtMap) CountPlayIn<DataBaseFoodCourt>();
  if (nameEvent == kFoodTruckMap) CountPlayIn<DataFoodTruckControll>();
}

// The value serves as an index into the names, so the enum must run from 0 without gaps.
std::string MemberName(auto member) { return std::string(EnumNames(member).at(static_cast<int>(member))); }

}  // namespace

ENGINE_DESCRIBE(PopUpSelectMap) {
  FIELD(txtLevel);
  FIELD(upgradeButton);
  FIELD(playButton);
  FIELD(btnPlayEvent);
  FIELD(timeUpgrade);
  FIELD(eventArt_);
  FIELD(Tier);
  FIELD(goals_);
  FIELD(lineUp_);
  FIELD(boosters_);
  FIELD(lessons_);
  FIELD(btnchange);
  FIELD(btnchangeLock);
  // ShowWeeklyIcon takes its badges from these three, and shows none where one is missing.
  OPTIONAL(objBtnSpin);
  OPTIONAL(objBtnSugar);
  OPTIONAL(objBtnRovu);
  HANDLER(Play);
  HANDLER(PlayEvent);
  HANDLER(Upgrade);
  HANDLER(Close);
  HANDLER(UnlockNewSlot);
  HANDLER(goShopCustomer);
  HANDLER(ClickGoal0);
  HANDLER(ClickGoal1);
  HANDLER(ClickGoal2);
}

void PopUpSelectMap::Init(int _level, std::string nameEvent, int indexFoodCourt) {
  level = _level;
  courtRestaurant_ = indexFoodCourt;
  nameEventMap = std::move(nameEvent);
  PopupStack::instance->Push(node(), Guard([this] { Close(); }));
  AudioController::instance->ClickPopup();

  const bool event = IsEventMap(nameEventMap);
  Tier->SetActive(!event);
  eventArt_->SetActive(event);
  playButton->SetActive(!event);
  btnPlayEvent->SetActive(event);
  upgradeButton->SetActive(!event && engine::HasScene(User().World().UpgradeScene(RestaurantNumber())));
  // An event has the shop open from the start; in a world, levelMax must be at least 4.
  const bool shopOpen = event || Player().levelMax > kLastLevelWithoutShop;
  btnchange->SetActive(shopOpen);
  btnchangeLock->SetActive(!shopOpen);
  // Either layout sets `b`, so the goals and the advice must come after it.
  event ? LayOutEventLevel() : LayOutWorldLevel();
  goals_->Show(*b);

  DataPlayScenes->level = level;
  // Each choice goes straight into DataPlayScenes, where PlayEvent reads it for its reports. A
  // booster's tooltip closes that of the goals.
  boosters_->Open({.onChoice = [](const BoosterFlags& chosen) { DataPlayScenes->listBoots = chosen; },
                   .onTooltip = Guard([this] { goals_->HideTooltip(); })});
  // The weekly event counts the world's levels only.
  if (!event) {
    ShowWeeklyIcon();
    lessons_->Check(level);
  }
  // Ends advice from an earlier opening that is still in its half second, which would otherwise
  // recommend a booster for another level.
  StopAllRoutines();
  if (const auto booster = IsSeasonMap(nameEventMap) ? SeasonBoosterAdvice(*b) : BoosterAdvice(*b)) {
    StartRoutine(ShowRecoment(*booster));
  }
}

void PopUpSelectMap::ShowWeeklyIcon() {
  // Each badge is made once, and shown again on later openings.
  const auto show = [](auto& icon, const auto& original, auto... initial) {
    if (icon) return icon->ActiveObj();
    if (!original) return;
    // Keeping the reference makes the next opening take the first branch, so Init runs once for a
    // badge.
    icon = original;
    icon->Init(initial...);
  };
  switch (EventGameplayManager::Kind()) {
    case kJackpotSpin: return show(iconSpinEvent, objBtnSpin, false);
    case kSugarDeluxe: return show(iconSugarEvent, objBtnSugar, IconSugarEvent::kShow);
    case kRovuDelight:
      show(iconRovuEvent, objBtnRovu, IconRovuEvent::kShow);
      // Init has opened the boosters before this, so the free one is chosen on cells already set
      // up.
      if (User().eventData.dataEventGameRovuDelight.index >= kRovuFreeFrom) boosters_->ChoiseItemEvent(kRovuBooster);
      return;
    default: return;
  }
}

void PopUpSelectMap::LayOutWorldLevel() {
  const ListBaseMap& tiers = User().World().listBaseMap[level];
  // The next tier counts from 1, and a saved 0 is read as 1. With 2, one tier is won and `b` is
  // baseMap[1]. Past the last tier `b` stays on the last one, which is played again, while the
  // strip still gets the full number of tiers won.
  const int next = std::max(User().levelSave.saveMap[level].indexChil, 1);
  b = &tiers.baseMap[std::min(next, kTiers) - 1];
  Tier->Show(tiers, next - 1);
  SetTitle(CustomLocalization::Get("level"));
  lineUp_->Show(Player().levelMax >= kFirstLevelWithLineUp && User().dataCustomer.tutShopCustomer != 0,
                RemoteConfigController::instance->count_max_customer);
  DataPlayScenes->typeWorld = WorldLabel();

  const bool advised = Player().tutorial.recomendUpgrade >= kUpgradeAdviceDue;
  timeUpgrade->SetActive(advised);
  // Held as text, not as a flag; Close sets it back to "false".
  BaseDataAll::instance->recommendlevelUpgrade = advised ? "true" : "false";
  NoteUpgradeContext();
}

void PopUpSelectMap::LayOutEventLevel() {
  const EventProgress progress = EventProgress::Of(nameEventMap, courtRestaurant_);
  const bool season = IsSeasonMap(nameEventMap), love = nameEventMap == kLoveMap;
  b = &progress.Level();
  // Only the love and halloween maps wait for tutShopCustomer before they show the last slot. The
  // ad button here goes by the six slots, not by the remote setting that a world uses.
  lineUp_->Show(!season || User().dataCustomer.tutShopCustomer != 0, CustomerLineUp::kSlots);
  if (season) {
    SetTitle(love ? CustomLocalization::Get("love_event") : "Halloween ");
    DataPlayScenes->typeWorld = love ? "LoveEventRestaurent" : "HalloweenRestaurent";
    // The season maps end here; the round's pictures, the trucks and the court's choice below
    // concern the other events.
    return NoteUpgradeContext();
  }
  SetTitle(CustomLocalization::Get("level"));
  DataPlayScenes->typeWorld = progress.folder;
  for (ChangeSpriteFood* picture : eventArt_->GetAllInChildren<ChangeSpriteFood>()) {
    picture->ChangeSprite(progress.round);
  }
  for (ChangeTruck* track : eventArt_->GetAllInChildren<ChangeTruck>()) track->Change();
  if (auto& court = *DataBaseFoodCourt::instance; court && nameEventMap == kFoodCourtMap) {
    court->indexSelect = courtRestaurant_;
  }
}

// Levels count from 0 inside and from 1 on screen. The words must bring their own space: level 0
// with "Halloween " gives "Halloween 1".
void PopUpSelectMap::SetTitle(const std::string& words) { txtLevel->SetText(words + std::to_string(level + 1)); }

void PopUpSelectMap::NoteUpgradeContext() const {
  BaseDataAll::instance->screenUpgradeID = "popup_select_level";
  BaseDataAll::instance->levelClick = std::to_string(level + 1);
}

engine::Routine PopUpSelectMap::ShowRecoment(int index) {
  co_await engine::RealSeconds(kAdviceSeconds);
  boosters_->Recommend(index);
}

engine::Node& PopUpSelectMap::TierMarker(int tier) const { return Tier->Marker(tier); }

int PopUpSelectMap::RestaurantNumber() const { return User().World().StageOf(level).indexScenes; }

// Rows follow LevelGoals: 0 is the goal, 1 the limit and 2 the rule.
void PopUpSelectMap::ClickGoal(int row) {
  AudioController::instance->ClickButton();
  boosters_->HoldOutItem();
  goals_->ToggleTooltip(row);
}

void PopUpSelectMap::UnlockNewSlot() { lineUp_->UnlockNewSlot(); }

void PopUpSelectMap::goShopCustomer() {
  Hub().OpenShopCustomer();
  Close();
}

// The life is checked first, so a player without one gets the offer and nothing further happens. A
// tier without data is logged and refused, and the callers must stop on false before they report
// or load.
bool PopUpSelectMap::BeginPlay() {
  AudioController::instance->ClickButton();
  if (!HasLifeOrOffer()) return false;
  if (!b->exists()) engine::LogError("Level {} of {} has no data", level + 1, DataPlayScenes->typeWorld);
  DataPlayScenes->isTest = false;
  return b->exists();
}

void PopUpSelectMap::Play() {
  if (!BeginPlay()) return;
  // Playing on at 4 or more starts the count again from 0; a count of 3 is left as it is.
  if (int& advice = Player().tutorial.recomendUpgrade; advice >= kUpgradeAdviceDue) advice = 0;
  const DataLevel& saved = User().levelSave.saveMap[level];
  // Here tiers count from 0: a saved 0 or 1 gives 0. With every tier won the result is kTiers
  // itself, so lose_number needs an entry for that too.
  const int tier = std::clamp(saved.indexChil - 1, 0, kTiers);
  MetricsControl::instance->LogEventLevelStart(level + 1, MemberName(b->typeLevel2), MemberName(b->levelTarget),
                                               MemberName(b->typeLevel2), saved.lose_number[tier], tier);
  LoadingControl::instance->Loading(User().World().LevelScene(RestaurantNumber()));
  CountMission("play_level", 1);
}

void PopUpSelectMap::PlayEvent() {
  // A truck whose levels are all won waits for its Claim, and an event that has ended has no level to give.
  if (nameEventMap == kFoodTruckMap && !TruckRun::Now().CanPlay()) return;
  if (!BeginPlay()) return;
  // Taken once, so the reports and the load name the same scene.
  const std::string scene = EventProgress::Of(nameEventMap, courtRestaurant_).Scene();
  CountEventPlay(nameEventMap);
  MetricsControl& metrics = *MetricsControl::instance;
  // Analytics have always filed the truck's level entries under the food court.
  metrics.LogEventsLevel(nameEventMap == kFoodTruckMap ? std::string(kFoodCourtMap) : nameEventMap,
                         EventReport::ACTION_NAME::_level_enter, level + 1, scene);
  // One report for each chosen booster; 0 means not chosen. The index also picks from
  // kReportedBoosters, so both must keep the same order. Unlike the level entry above, this report
  // keeps the truck's own name.
  for (int booster = 0; booster < StringData::kBoosters; ++booster) {
    if (DataPlayScenes->listBoots[booster] == 0) continue;
    metrics.LogEventsInGame(nameEventMap, EventReport::ACTION_NAME::_user_boost, kReportedBoosters[booster],
                            "select_level", level + 1, scene);
  }
  LoadingControl::instance->Loading(scene);
  CountMission("play_level", 1);
}

void PopUpSelectMap::Upgrade() {
  AudioController::instance->ClickButton();
  DataPlayScenes->next = true;
  // Worlds 0 and 1 are reported; the upgrade scene loads for the others just the same.
  if (Player().selectworld < kWorldsWithUpgradeReports) {
    MetricsControl::instance->LogEventUpgradeStart(
        "Popup_level", fmt::format("restaurant{}_{}", RestaurantNumber(), WorldLabel()), GlobalLevel(level + 1));
  }
  LoadingControl::instance->Loading(User().World().UpgradeScene(RestaurantNumber()));
}

void PopUpSelectMap::Close() {
  AudioController::instance->BackButton();
  SetActive(false);
  BaseDataAll::instance->recommendlevelUpgrade = "false";
  BaseDataAll::instance->screenUpgradeID = "select_level";
  MapController::instance->CloseStartOpenPopup();
  // The badges stand beside the popup and are put away one by one. A kind that has not come up yet
  // has no badge, hence the tests.
  if (iconSpinEvent) iconSpinEvent->DeActive();
  if (iconSugarEvent) iconSugarEvent->DeActive();
  if (iconRovuEvent) iconRovuEvent->DeActive();
}

}  // namespace zaffrin
