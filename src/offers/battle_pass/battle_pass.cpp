/*
 * Runs the battle pass popup: its level-ups, its progress bar and the sale of the golden ticket.
 * OnEnable remembers the level and experience it finds, and when these complete a level, LevelUp
 * moves the save forward at once; the animation then only replays the change. RunEffectLevel plays
 * the bar and starts the line's clip, and LineAnim::EndAnim1 ends the level-up by moving the line
 * and clearing unlocknewlevel. The saved experience counts toward the current level alone, as the
 * need of a completed level is subtracted.
 */
#include "offers/battle_pass/battle_pass.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "events/calendar/countdown.h"
#include "events/calendar/event_manager.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "offers/battle_pass/base_data_battle_pass.h"
#include "services/analytics/metrics_control.h"
#include "services/purchases/purchases.h"

namespace zaffrin {
namespace {

using PASS = MetricsControl::BATTLE_PASS;

constexpr int kLast = BaseDataBattlePass::kLevels;
// Shares the saved reward states with kReady in reward_cell.cpp, so the two must stay equal; 0 is
// a reward not opened yet.
constexpr int kClaimable = 1;
constexpr double kScrollDelay = 0.1;
constexpr int kScrollFromLevel = 3;
constexpr float kFillSeconds = 1;
constexpr float kRefillSeconds = 0.5f;
/// The store's name for the golden ticket.
constexpr char kGoldenTicket[] = "battle_pass_golden";

DataBattlePass& Pass() { return User().eventData.dataBattlePass; }
int Needed(int level) { return BaseDataBattlePass::instance().At(level).count_server; }

void Log(PASS::ACTION_NAME action, double duration, int level, PASS::TYPE_REWARD reward = {}) {
  const PASS::ACTION_TYPE type = action == PASS::ACTION_NAME::_start || action == PASS::ACTION_NAME::_end
                                     ? PASS::ACTION_TYPE::NONE
                                     : PASS::ACTION_TYPE::_action;
  MetricsControl::instance->LogEventBattlePass(action, type, static_cast<float>(duration), level, reward);
}

/// A reward that has been claimed stays claimed.
void Unlock(int& state) {
  if (state == 0) state = kClaimable;
}

/// A completed level opens its free reward, and its premium one for a holder of the ticket.
void OpenRewardsOf(int level) {
  DataBattlePass& pass = Pass();
  Unlock(pass.isGetRewardFree.at(level));
  // Without the ticket the premium state stays 0 until TakeGoldenTicket goes back over the levels.
  if (pass.isBuyBattlePass) Unlock(pass.isGetRewardGolden.at(level));
}

}  // namespace

ENGINE_DESCRIBE(BattlePass) {
  FIELD(imgProcess);
  FIELD(txtLevel);
  FIELD(txtexp);
  FIELD(txtTime);
  FIELD(anim);
  FIELD(scrollRect);
  FIELD(ObjGoldenTicket);
  FIELD(ObjTutorial);
  FIELD(btnActive);
  FIELD(effectTxtUpLevel);
  FIELD(txtPrice_);
  FIELD(cells_);
  HANDLER(OpenBattePass);
  HANDLER(ClosePopup);
  HANDLER(OpenTutorial);
  HANDLER(CloseTutorial);
  HANDLER(OpenGoldenTicket);
  HANDLER(CloseGoldenTicket);
  HANDLER(BuyGoldenTicket);
}

bool BattlePass::CheckShowBattlePass() {
  return Hub().menu->IsShown("btnBattePass") && Pass().exp >= Needed(Pass().level);
}

bool BattlePass::OpenForLevelUp() {
  if (!instance || !CheckShowBattlePass()) return false;
  instance->OpenBattePass();
  return true;
}

std::string BattlePass::ButtonCountdown() {
  return EventCountdownText(EventManager::instance->BattlePassEnd() - Now());
}

void BattlePass::OpenBattePass() {
  if (!EventManager::CheckBattlePass()) return Hub().menu->ShowHideBtnMenu();
  PopupStack::instance->Open(node());
  AudioController::instance->ClickPopup();
}

void BattlePass::OnEnable() {
  DataBattlePass& pass = Pass();
  // Holds the opening time until ClosePopup turns it into the time spent.
  timeBattlePass = engine::GameTime();
  ObjTutorial->SetActive(false);
  ObjGoldenTicket->SetActive(false);
  btnActive->SetActive(!pass.isBuyBattlePass);
  Log(PASS::ACTION_NAME::_start, 0, pass.level);

  // Taken before LevelUp changes the save, because RunEffectLevel starts its display from these
  // values.
  oldExp = pass.exp;
  oldLevel = pass.level;
  if (pass.level >= kScrollFromLevel) CallAfter(kScrollDelay, [this] { ChangeValue(); });
  if (pass.exp < Needed(pass.level)) {
    // The flag is still set if the popup was closed before the line's clip ended, so the effect is
    // played again.
    if (unlocknewlevel) {
      RunEffectLevel();
    } else {
      anim->Play("lock_line");
      PlaceLine(pass.level);
      ShowLevel(pass.level, pass.exp);
      // The minimum of 1 avoids dividing by zero on a level that needs no experience.
      ChangeFillAmount(static_cast<float>(pass.exp) / std::max(Needed(pass.level), 1));
    }
  } else {
    LevelUp();
  }
  StartRoutine(RunTimeEvent(txtTime, TimeToString(EventManager::instance->BattlePassEnd())));
  // Drawn after LevelUp, so that the cells show the rewards it has just opened.
  DrawCells();
}

void BattlePass::LevelUp() {
  DataBattlePass& pass = Pass();
  // Experience left over carries on: with needs of 10, 20 and 30 from level 4, 35 points end at
  // level 6 with 5 left.
  while (pass.level < kLast && pass.exp >= Needed(pass.level)) {
    OpenRewardsOf(pass.level);
    pass.exp -= Needed(pass.level);
    ++pass.level;
  }
  // The season's last level has nothing left to complete, so reaching it is what opens its rewards.
  if (pass.level == kLast) OpenRewardsOf(kLast);
  // Logged once with the level reached, however many were passed.
  Log(PASS::ACTION_NAME::_level_up, 0, pass.level);
  unlocknewlevel = true;
  RunEffectLevel();
}

void BattlePass::ShowLevel(int level, int exp) {
  txtLevel->SetText(fmt::format("{:02}", level));
  txtexp->SetText(fmt::format("{}/{}", exp, Needed(level)));
}

void BattlePass::RunEffectLevel() {
  // Copied now, so the later steps show the values this run began with.
  const int level = Pass().level;
  const int exp = Pass().exp;
  ShowLevel(oldLevel, oldExp);
  // The line opens where the player was, and then moves on.
  PlaceLine(oldLevel);
  // Stops a run still going on the same node, so that two do not drive the bar together.
  imgProcess->node().CancelTweens();
  // The bar first fills whole for the old level, then again from 0 to the part gained in the new
  // one: 5 of 20 stops at 0.25.
  Animate(imgProcess->node(), kFillSeconds)
      .Value(0, 1, [this](float v) { ChangeFillAmount(v); })
      .Then([this, level, exp] {
        effectTxtUpLevel->SetActive(true);
        ShowLevel(level, exp);
        ChangeValue();
        Animate(imgProcess->node(), kRefillSeconds)
            .Value(0, static_cast<float>(exp) / std::max(Needed(level), 1), [this](float v) { ChangeFillAmount(v); })
            .Then([this] { effectTxtUpLevel->SetActive(false); });
        anim->Play("unlock_line");
      });
}

void BattlePass::ChangeFillAmount(float v) { imgProcess->SetFill(v); }

// Level 1 is the start of the strip, and level 16 gives 15 / 30 = 0.5.
void BattlePass::ChangeValue() { scrollRect->SetNormalized(static_cast<float>(Pass().level - 1) / kLast); }

void BattlePass::PlaceLine(int level) { anim->node().SetSiblingIndex(level); }

void BattlePass::DrawCells() {
  for (const auto& cell : cells_) cell->Redraw();
}

void BattlePass::ClosePopup() {
  timeBattlePass = engine::GameTime() - timeBattlePass;
  Log(PASS::ACTION_NAME::_end, timeBattlePass, Pass().level);
  PopupStack::instance->Close(node());
}

void BattlePass::OpenTutorial() {
  AudioController::instance->ClickButton();
  ObjTutorial->SetActive(true);
}

void BattlePass::CloseTutorial() {
  AudioController::instance->BackButton();
  ObjTutorial->SetActive(false);
}

void BattlePass::OpenGoldenTicket() {
  AudioController::instance->ClickPopup();
  txtPrice_->SetText(PriceText(kGoldenTicket));
  ObjGoldenTicket->SetActive(true);
}

void BattlePass::CloseGoldenTicket() {
  AudioController::instance->BackButton();
  ObjGoldenTicket->SetActive(false);
}

void BattlePass::BuyGoldenTicket() {
  AudioController::instance->ClickButton();
  if (Pass().isBuyBattlePass) return;
  // Input stays off until one of the two callbacks arrives, so a second tap cannot start another
  // purchase meanwhile.
  node().SetInteractive(false);
  Purchase(kGoldenTicket, Guard([this] { TakeGoldenTicket(); }), Guard([this] { node().SetInteractive(true); }));
}

void BattlePass::TakeGoldenTicket() {
  node().SetInteractive(true);
  DataBattlePass& pass = Pass();
  // Set before DrawCells, since premium cells show their lock while this is false.
  pass.isBuyBattlePass = true;
  for (int level = 0; level <= std::min(pass.level, kLast); ++level) Unlock(pass.isGetRewardGolden.at(level));
  ObjGoldenTicket->SetActive(false);
  btnActive->SetActive(false);
  Log(PASS::ACTION_NAME::_buy_golden, 0, pass.level);
  DrawCells();
}

ENGINE_DESCRIBE(LineAnim) {
  FIELD(anim);
  HANDLER(EndAnim1);
}

void LineAnim::EndAnim1() {
  BattlePass* pass = BattlePass::instance.get();
  if (!pass || !pass->unlocknewlevel) return;
  pass->PlaceLine(User().eventData.dataBattlePass.level);
  anim->Play("lock_line");
  // Lets the next opening take the plain branch unless new experience completes a level.
  pass->unlocknewlevel = false;
}

}  // namespace zaffrin
