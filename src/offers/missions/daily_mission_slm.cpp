/*
 * Drives the daily missions popup from the day's saved claim count and chest flags, while
 * DailyMissionBase decides what the missions are. Opening draws the rows, the chests and the
 * points. A row that has paid calls CollectMission, which redraws what depends on the claim count.
 * Taking a chest marks it, hands its rewards to the reward box and closes the popup.
 * DailyMissionBase must exist before the menu button is dressed.
 */
#include "offers/missions/daily_mission_slm.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/gift_chest.h"
#include "core/rewards/open_box.h"
#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "events/calendar/countdown.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "offers/missions/daily_mission_base.h"
#include "offers/missions/daily_mission_ui.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

using Record = MetricsControl::DAILY_MISSION;

/// The reward box of this name brings the popup back when it closes.
constexpr char kBoxName[] = "daily_mission";

StuctDailyMission& Today() { return User().dailymission; }

void Report(Record::ACTION_TYPE type, Record::ACTION_NAME name, std::string duration = {}) {
  // An empty duration is sent as a blank text; only Close passes a real one.
  MetricsControl::instance->LogEventDailyMission(type, duration.empty() ? Analytics::Text{} : duration, name);
}

}  // namespace

ENGINE_DESCRIBE_RECORD(DailyMissionSLM::Gift) {
  FIELD(count);
  FIELD(rewards);
  FIELD(anim);
}

ENGINE_DESCRIBE(DailyMissionSLM) {
  FIELD(txtTime);
  FIELD(txtTaskPointCount);
  FIELD(SliderTaskPoint);
  FIELD(dailyMissionUIs);
  FIELD(gift_);
  FIELD(soundCollect);
  HANDLER(Close);
  HANDLER(CollectGift);
}

void DailyMissionSLM::DressButton(engine::Node& button) {
  DailyMissionBase& missions = *DailyMissionBase::instance;
  // Called for its effect: a due day is drawn before the badge and the dot are worked out. Its
  // result would not do for the dot, as it is also true merely because a new day began.
  missions.CheckRedMission();
  // The clamp keeps the remainder within 0 to 10: 3 claimed leaves 7, and 10 claimed leaves 0,
  // which hides the badge.
  const int left = DailyMissionBase::kMissions - std::clamp(Today().countmissionClaim, 0, DailyMissionBase::kMissions);
  engine::Node& badge = *button.Find("count_badge");
  badge.SetActive(left > 0);
  badge.Find("count")->Get<engine::Text>()->SetNumber(left);
  bool ready = false;
  for (int i = 0; i < DailyMissionBase::kMissions; ++i) ready = ready || missions.IsReady(i);
  button.Find("ready_dot")->SetActive(ready);
}

void DailyMissionSLM::Open() {
  // Opening again while open would restart the timer and report a second start.
  if (PopupStack::instance->IsOpen(node())) return;
  PopupStack::instance->Open(node());
  Report(Record::ACTION_TYPE::_start, {});
  timeMission = static_cast<float>(engine::GameTime());
  DataPlayScenes->next = false;
}

void DailyMissionSLM::OnEnable() {
  ShowRows();
  changeAnimGift();
  ShowTaskPoints();
  using std::chrono::days;
  // Flooring gives the start of the current day, and one day more gives the coming midnight. At
  // 23:50 the countdown begins at ten minutes.
  const Time midnight = std::chrono::floor<days>(Now()) + days(1);
  StartRoutine(RunTimeEvent(txtTime, TimeToString(midnight)), "countdown");
}

void DailyMissionSLM::ShowRows() {
  for (int i = 0; i < std::ssize(dailyMissionUIs); ++i) dailyMissionUIs[i]->Init(i);
}

void DailyMissionSLM::ShowTaskPoints() {
  const int points = std::clamp(Today().countmissionClaim, 0, DailyMissionBase::kMissions);
  txtTaskPointCount->SetText(fmt::format("{}/{}", points, DailyMissionBase::kMissions));
  // The cast avoids integer division, so 4 points fill 0.4 of the bar, not 0.
  SliderTaskPoint->SetFill(static_cast<float>(points) / DailyMissionBase::kMissions);
}

void DailyMissionSLM::Close() {
  // Closing a popup that is already closed must not report a second end.
  if (!PopupStack::instance->IsOpen(node())) return;
  PopupStack::instance->Close(node());
  Report(Record::ACTION_TYPE::_end, {}, fmt::format("{}", engine::GameTime() - timeMission));
  Hub().menu->ShowHideBtnMenu();
}

void DailyMissionSLM::CollectMission() {
  engine::PlaySound(soundCollect);
  changeAnimGift();
  ShowTaskPoints();
  Hub().menu->ShowHideBtnMenu();
  Report(Record::ACTION_TYPE::_action, Record::ACTION_NAME::_collect_mission);
}

void DailyMissionSLM::changeAnimGift() {
  for (int i = 0; i < std::ssize(gift_); ++i) {
    // Each chest needs its own flag in getGift, since at() throws for an index beyond the list.
    gift_[i].anim->Play(ChestClip(Today().countmissionClaim >= gift_[i].count, Today().getGift.at(i)));
  }
}

void DailyMissionSLM::CollectGift(int index) {
  const Gift& gift = gift_.at(index);
  if (Today().countmissionClaim < gift.count || Today().getGift.at(index)) return;
  // The flag is set before the box opens, so a second tap stops at the test above and the chest
  // pays once.
  Today().getGift.at(index) = true;
  AudioController::instance->ClickButton();
  OpenBox::instance->InitObject(index, gift.rewards, kBoxName);
  gift.anim->Play(ChestClip(true, true));
  Report(Record::ACTION_TYPE::_action, Record::ACTION_NAME::_collect_box);
  Close();
}

}  // namespace zaffrin
