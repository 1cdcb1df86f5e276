/*
 * Fills one row of the missions popup and carries out its buttons. Init reads the slot through
 * DailyMissionBase and picks the buttons that fit its state. Collecting and swapping both pass
 * through an ad step, and their callbacks change the slot before anything is redrawn. The index
 * that the handlers take is a slot of the day, not a position in the mission table.
 */
#include "offers/missions/daily_mission_ui.h"

#include "core/audio/audio_controller.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/service_hooks.h"
#include "core/shell/notices.h"
#include "core/text/custom_localization.h"
#include "map/hub/select_level_control.h"
#include "offers/missions/daily_mission_base.h"
#include "offers/missions/daily_mission_slm.h"
#include "services/ads/ads_control.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

constexpr char kCollectPlacement[] = "ads_collect_mission";
constexpr char kRefreshPlacement[] = "ad_refresh_mission";
constexpr char kGemPlacement[] = "daily_mission";
constexpr std::string_view kTargetMark = "xxx";

DailyMissionBase& Missions() { return *DailyMissionBase::instance; }

/// Outside the world map, each ad is also told to the event's report.
void ReportOnEventMap(MetricsControl::EVENTS::ACTION_NAME action, std::string_view placement) {
  const std::string& map = DataPlayScenes->nameEvent;
  if (map == kWorldMap) return;
  MetricsControl::instance->LogEventsInGame(map, action, {}, placement);
}

std::string MissionText(const BaseMission& mission, int target) {
  std::string text = CustomLocalization::Localize(mission.idMission);
  // The search resumes where the digits were just put. They cannot contain the mark, so the loop
  // moves on and ends once all marks are replaced: "Serve xxx" with a target of 30 becomes "Serve
  // 30".
  for (size_t at = text.find(kTargetMark); at != text.npos; at = text.find(kTargetMark, at)) {
    text.replace(at, kTargetMark.size(), std::to_string(target));
  }
  return text;
}

}  // namespace

ENGINE_DESCRIBE(DailyMissionUI) {
  FIELD(txtDes);
  FIELD(txtCount);
  FIELD(txtReward);
  FIELD(imgCount);
  FIELD(btnAds);
  FIELD(btnCollect);
  FIELD(btnGo);
  FIELD(collectedObj);
  FIELD(dailyMissionSLM);
  HANDLER(Collect);
  HANDLER(ResetAds);
  HANDLER(Go);
}

void DailyMissionUI::Init(int index) {
  const BaseMission* mission = Missions().Entry(index);
  // Entry gives null for an absent or unknown mission and for a target of 0 or less, so a row that
  // gets past here has a target it can divide by.
  node().SetActive(mission != nullptr);
  if (!mission) return;
  const ItemDailyMission& slot = Missions().Slot(index);
  const int target = Missions().Target(index);
  txtDes->SetText(MissionText(*mission, target));
  txtReward->SetNumber(Missions().Gems(index));
  txtCount->SetText(fmt::format("{}/{}", slot.curValue, target));
  // The casts keep the fraction: 3 of 12 gives 0.25. Progress may exceed the target, and the value
  // passed is then above 1.
  imgCount->SetFill(static_cast<float>(slot.curValue) / static_cast<float>(target));

  // With a target of 20, progress of 19 offers the ad and 20 offers the collect button. A
  // collected mission shows neither, whatever its progress.
  const bool reached = slot.curValue >= target;
  collectedObj->SetActive(slot.isCollect);
  btnCollect->SetActive(!slot.isCollect && reached);
  // Collect and ResetAds switch their buttons off, so a redraw has to switch them on again.
  btnCollect->SetInteractable(true);
  btnAds->SetActive(!slot.isCollect && !reached);
  btnAds->SetInteractable(true);
  // A mission whose place is not in the game yet has nowhere to go.
  btnGo->SetActive(!slot.isCollect && !reached && Hub().CanGoMission(mission->idMission));
}

void DailyMissionUI::Collect(int indexCollect) {
  AudioController::instance->ClickButton();
  // The button stays off until Pay redraws the row, so more taps cannot start a second collection.
  btnCollect->SetInteractable(false);
  AfterInterstitial(Guard([this, indexCollect] { Pay(indexCollect); }), kCollectPlacement, false);
}

void DailyMissionUI::Pay(int index) {
  // Only a reached mission shows the button, but an ad may have stood in between.
  if (!Missions().IsReady(index)) return Init(index);
  const int gems = Missions().Gems(index);
  Grant({StringData::ItemGem, gems}, {.placement = kGemPlacement, .from = txtReward->WorldPosition(), .icons = gems});
  // From here IsReady is false for this slot, so another Pay would only redraw the row.
  Missions().Slot(index).isCollect = true;
  int& points = User().dailymission.countmissionClaim;
  // The count ends between 1 and 10: a negative saved value still counts this mission as 1, and 10
  // stays 10.
  points = std::clamp(points + 1, 1, DailyMissionBase::kMissions);
  // This follows the new count, from which the popup draws its points and chests.
  dailyMissionSLM->CollectMission();
  Init(index);
  ReportOnEventMap(MetricsControl::EVENTS::ACTION_NAME::_interstitial, kCollectPlacement);
}

void DailyMissionUI::ResetAds(int index) {
  AudioController::instance->ClickButton();
  btnAds->SetInteractable(false);
  const auto refreshed = Guard([this, index] {
    Missions().RefreshMission(index);
    // Redrawing the rows also enables the ad button, even when RefreshMission found nothing else
    // and kept the old mission.
    dailyMissionSLM->ShowRows();
    using Record = MetricsControl::DAILY_MISSION;
    MetricsControl::instance->LogEventDailyMission(Record::ACTION_TYPE::_action, {},
                                                   Record::ACTION_NAME::_watch_ad_refresh);
    ReportOnEventMap(MetricsControl::EVENTS::ACTION_NAME::_rewarded_video, kRefreshPlacement);
  });
  const auto failed = Guard([this] {
    // The mission stays and no row is redrawn, so the button is enabled by hand.
    btnAds->SetInteractable(true);
    NoAdsControl::instance->Init();
  });
  AdsControl::instance->WatchAd(kRefreshPlacement, refreshed, failed);
}

void DailyMissionUI::Go(int index) {
  const BaseMission* mission = Missions().Entry(index);
  dailyMissionSLM->Close();
  if (mission) Hub().GoMission(mission->idMission);
}

}  // namespace zaffrin
