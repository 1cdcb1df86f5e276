/*
 * Lists the texts for three enumerations. Each name stands at its enumerator's value, so a change
 * of order must be made in both places.
 */
#include "core/tables/gameplay_enums.h"

namespace zaffrin {

inline namespace StructManager {

std::vector<std::string_view> EnumNames(TypeLevelTarget) { return {"gold", "like", "food", "combo"}; }

std::vector<std::string_view> EnumNames(TypeLevel1) { return {"time", "countOder"}; }

std::vector<std::string_view> EnumNames(TypeLevel2) {
  return {"none", "notFire", "notTrash", "noAngry", "all", "notclickfail"};
}

}  // namespace StructManager

}  // namespace zaffrin
