#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/string_data.h"
#include "engine/engine.h"

namespace zaffrin {

/// 1 for each booster that is chosen or active.
using BoosterFlags = std::array<int, StringData::kBoosters>;

bool IsBoosterUnlocked(int booster);

/// The popups that have booster cells.
enum class BoosterPlace { kLevelStart, kReplay, kPause };
inline std::vector<std::string_view> EnumNames(BoosterPlace) { return {"levelStart", "replay", "pause"}; }

/// What a popup asks of its cells when it opens.
struct BoosterChoice {
  BoosterFlags running{};                             ///< Shown as chosen, and not to be taken back.
  std::function<void(const BoosterFlags&)> onChoice;  ///< Hears the choice at once, and each change of it.
  engine::Action onTooltip;                           ///< The cells' tooltip is about to show.
};

/// The row of five boosters. A tap chooses or unchooses one, offers it for gems when none is in stock, or tells when a
/// locked one opens; holding it shows what it does. Choosing takes nothing from the stock: the level does.
class BoosterCells : public engine::Component {
  ENGINE_COMPONENT(BoosterCells);

  void Open(BoosterChoice choice);
  /// Marks the booster that suits the level, if there is one and it is unlocked.
  void Recommend(std::optional<int> booster);
  /// Chooses a booster that an event gives for nothing, even a locked one.
  void ChoiseItemEvent(int booster);
  /// What a tap on the cell does.
  void Toggle(int booster);
  engine::Node& Cell(int booster) const { return *cells_.at(booster); }

  void ClickItem(int index);
  void OutItem();
  void HoldOutItem();

 private:
  void OnDisable() override;
  engine::Routine HoldOnItem(int index);
  void ShowCells();
  void ShowTooltip(int booster, std::string text);
  void ToggleLockText(int booster);
  bool IsOpen(int booster) const { return free_ == booster || IsBoosterUnlocked(booster); }

  BoosterPlace place_ = BoosterPlace::kLevelStart;
  std::vector<engine::Ref<engine::Node>> cells_;
  std::vector<engine::Ref<engine::Node>> checkItem;
  std::vector<engine::Ref<engine::Node>> catCheckItem;
  std::vector<engine::Ref<engine::Node>> lockItem;
  std::vector<engine::Ref<engine::Text>> countItem;  // each one's parent is its badge
  std::vector<engine::Ref<engine::Animator>> animItem;
  std::vector<engine::Ref<engine::Image>> pictures_;
  engine::Ref<engine::Node> recommentObj;
  engine::Ref<engine::Node> tooltip_;
  engine::Ref<engine::Text> txtLovk;

  BoosterChoice choice_;
  BoosterFlags chosen_{};
  std::optional<int> free_;
  engine::Action actionItem;  // what the release of the pressed cell does
};

}  // namespace zaffrin
