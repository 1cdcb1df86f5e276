/*
 * Binds the counter's tap; placing and serving come from `ServingCounter`.
 */
#include "level/stations/ovens/warming_counter.h"

namespace zaffrin {

ENGINE_DESCRIBE(SpaceKitchenInstanceServe) {
  INHERIT(ServingCounter);
  HANDLER(ClickMe);
}

}  // namespace zaffrin
