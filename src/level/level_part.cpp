#include "level/level_part.h"

#include "level/stations/kitchen_manager.h"

namespace zaffrin {
namespace {

/// What a scene without a HUD plays against.
class NoHud final : public LevelHud {
  void Init(TypeLevelTarget, TypeLevel1, TypeLevel2, int, int) override {}
  engine::Vec2 PlaceOf(HudPlace, int) const override { return {}; }
  const engine::Sprite& RuleIcon() const override { return icon_; }
  void ShowProgress(int, int) override {}
  void BumpGoal() override {}
  void ShowRemaining(int) override {}
  void MarkComboStep(int) override {}
  void ShowCombo(float, float) override {}
  void ShowBoosterIcon(int, bool) override {}
  void ShowCrazyCombo(engine::Action swollen) override { swollen(); }
  void AddFlower() override {}
  void AutoCupCake() override { GameManager::instance->CupCake(); }
  void OpenPause() override {}
  void OfferRescue(FailReason) override {}
  void ShowWin() override {}
  bool IsEnding() const override { return false; }

  engine::Sprite icon_;
};

}  // namespace

KitchenManager& LevelPart::kitchen() { return *game().kitchenManager; }

LevelHud& LevelPart::hud() {
  static NoHud none;
  return game().uIControl ? *game().uIControl : none;
}

}  // namespace zaffrin
