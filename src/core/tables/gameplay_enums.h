#pragma once

#include <string_view>
#include <vector>

namespace zaffrin {

/// The enumerations that level data and stations share.
inline namespace StructManager {

enum class KitchenType { auto_, noAutoFire, noAutonoFire };
enum class FoodState { wait, cook, finish, fire, instacook, canclean, canServer };
enum class AddOnType { AddKitchen, AddSpace };
enum class TimerState { start, finish, endfinish, outS };

/// A level's goal.
enum class TypeLevelTarget { gold, like, food, combo };
/// A level's limit: seconds or customers.
enum class TypeLevel1 { time, countOder };
/// A level's extra rule.
enum class TypeLevel2 { none, notFire, notTrash, noAngry, all, notclickfail };

// The names that tables and scenes write.
std::vector<std::string_view> EnumNames(TypeLevelTarget);
std::vector<std::string_view> EnumNames(TypeLevel1);
std::vector<std::string_view> EnumNames(TypeLevel2);

}  // namespace StructManager

}  // namespace zaffrin
