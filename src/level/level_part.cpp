/*
 * Reaches the kitchen and the HUD through the controller, where their full types are known.
 */
#include "level/level_part.h"

#include "level/stations/kitchen_manager.h"
#include "level_ui/hud/ui_control.h"

namespace zaffrin {

KitchenManager& LevelPart::kitchen() { return *game().kitchenManager; }

LevelHud& LevelPart::hud() { return *game().uIControl; }

}  // namespace zaffrin
