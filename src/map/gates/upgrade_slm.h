#pragma once

#include <vector>

#include "map/gates/count_key_slm.h"

namespace zaffrin {

/// A gate that is a restaurant: a building site until its stage opens, and then the way to its upgrades.
class UpgradeSLM : public CountKeySLM {
  ENGINE_COMPONENT(UpgradeSLM);

  void Init(int _index) override;
  void ClickThis() override;
  /// Points a hint at the restaurant.
  void tutOpenRes();

 private:
  enum class Look { kBuilding, kReady, kOpened };

  void Show(Look look);
  /// How much of the way from the stage before, in keys, the player has come.
  float Built() const;
  std::string UpgradeScene() const;
  void GoToUpgrades();
  void Open();

  engine::Ref<engine::Image> res;
  engine::Ref<engine::Node> upgrade;
  engine::Ref<engine::Node> max;
  engine::Ref<engine::Node> open;
  engine::Ref<engine::Image> imgContruct;
  engine::Ref<engine::Node> animPhao;  // fireworks
  std::vector<engine::Sprite> sprContructions;
};

}  // namespace zaffrin
