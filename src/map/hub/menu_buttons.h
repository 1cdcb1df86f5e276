#pragma once

#include <span>

#include "engine/engine.h"

namespace zaffrin {

enum class OnMaps { kAll, kWorld, kEvents };

/// When one of the map's menu buttons is shown, and what it says.
struct MenuButton {
  std::string_view name;  ///< Of its node.
  int level = 0;          ///< The least `levelMax`.
  OnMaps maps = OnMaps::kAll;
  bool (*when)() = nullptr;                       ///< Any further condition.
  void (*dress)(engine::Node& button) = nullptr;  ///< Sets up a shown button, its badges for one.
  std::string (*caption)() = nullptr;             ///< Redrawn each second, for a countdown.
};

/// In the order in which they are decided, so a row may look at the buttons of those above it.
std::span<const MenuButton> MenuButtons();

}  // namespace zaffrin
