#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

struct BaseMap;

/// A tier's goal, limit and rule as three pictures, each of which explains itself at a tap.
class LevelGoals : public engine::Component {
  ENGINE_COMPONENT(LevelGoals);

  void Show(const BaseMap& tier);
  /// A second tap on the same row closes its tooltip.
  void ToggleTooltip(int row);
  void HideTooltip();

 private:
  enum Row { kGoal, kLimit, kRule };

  std::string Explain(int row) const;

  // By Row.
  std::vector<engine::Ref<engine::Node>> target;
  std::vector<engine::Ref<engine::Image>> imgTarget;

  engine::Ref<engine::Text> txtTarget;
  engine::Ref<engine::Text> txtLimit_;
  std::vector<engine::Sprite> sprTarget1;  // by goal; the world's coin stands for the first
  std::vector<engine::Sprite> sprTarget2;  // by limit
  std::vector<engine::Sprite> sprTarget3;  // by rule, less 1
  engine::Ref<engine::Node> tooltip_;
  engine::Ref<engine::Text> infoGoal;

  const BaseMap* tier_ = nullptr;
  std::optional<int> explained_;
};

}  // namespace zaffrin
