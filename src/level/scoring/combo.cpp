/*
 * Counts dishes served within a time window of each other and pays bonuses for the later ones.
 * Each dish refills the window, and OnUpdate runs it down and ends the combo when it is spent.
 */
#include "level/scoring/combo.h"

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "level/effects/level_effects.h"
#include "level/scoring/goal.h"
#include "services/analytics/mission_counter.h"

namespace zaffrin {
namespace {

constexpr int kFirstBonus = 3;
constexpr int kFullCombo = 5;
constexpr float kBarsDrainedPerSecond = 4;

}  // namespace

ENGINE_DESCRIBE(Combo) {}

void Combo::AddCombo(const engine::Node& trs) {
  hud().MarkComboStep(combo++);
  timeCombo = maxTimeCombo;
  bar_ = static_cast<float>(combo) / kFullCombo;
  Show();
  // The third dish pays entry 0 of the level's combo list and the fifth entry 2, so the list needs
  // three entries.
  if (combo >= kFirstBonus) PayBonus(combo - kFirstBonus, trs);
  if (combo < kFullCombo) return;

  CountMission("get_combo_5", 1);
  if (User().tournamentState == UserData::TournamentState::Combo5) ++game().countCombo5Tournament;
  ResetCombo();
}

void Combo::PayBonus(int step, const engine::Node& trs) {
  const int bonus = level().combo[step];
  curValueCombo_ += bonus;
  game().goal->AddTarget(bonus, Goal::Is(TypeLevelTarget::combo) ? TypeLevelTarget::combo : TypeLevelTarget::gold);
  game().effects->ShowComboBonus(step, bonus, trs.WorldPosition(), hud().PlaceOf(HudPlace::kComboStep, combo - 1));
  AudioController::instance->Combo(step);
}

// Leaves the bar as it is, for OnUpdate to drain: a full one empties in a quarter of a second.
void Combo::ResetCombo() {
  combo = 0;
  timeCombo = 0;
  Show();
}

void Combo::OnUpdate() {
  if (combo > 0) {
    timeCombo -= engine::FrameTime();
    timeCombo > 0 ? Show() : ResetCombo();
  } else if (bar_ > 0) {
    bar_ = std::max(0.f, bar_ - kBarsDrainedPerSecond * engine::FrameTime());
    Show();
  }
}

}  // namespace zaffrin
