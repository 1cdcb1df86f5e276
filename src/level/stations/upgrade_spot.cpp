/*
 * Registers the ids of a tile's items; any may be absent.
 */
#include "level/stations/upgrade_spot.h"

namespace zaffrin {

ENGINE_DESCRIBE(UpgradeSpot) {
  OPTIONAL(baseKitchen);
  OPTIONAL(baseSpace);
  OPTIONAL(baseSpace2);
  OPTIONAL(baseFood);
  OPTIONAL(baseFood2);
}

}  // namespace zaffrin
