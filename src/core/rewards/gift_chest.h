#pragma once

#include <string_view>

namespace zaffrin {

/// The clip that the prefab `gift_chest` plays: waiting for its count, ready to open, or opened.
constexpr std::string_view ChestClip(bool reached, bool opened) {
  return !reached ? "idleGift" : opened ? "OpenGiftMission" : "itemadailymisson";
}

}  // namespace zaffrin
