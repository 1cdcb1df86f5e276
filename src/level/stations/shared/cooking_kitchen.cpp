/*
 * Describes a kitchen's fields; the click and burn sounds and the animator are optional.
 */
#include "level/stations/shared/cooking_kitchen.h"

namespace zaffrin {

ENGINE_DESCRIBE(CookingKitchen) {
  INHERIT(Station);
  FIELD(baseKitchen);
  FIELD(startCook);
  FIELD(endCook);
  OPTIONAL(clickCook);
  OPTIONAL(overCook);
  OPTIONAL(animKitchen);
}

}  // namespace zaffrin
