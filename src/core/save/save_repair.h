#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "core/save/record_json.h"
#include "core/save/records/save_data_user.h"

namespace zaffrin {

inline constexpr char kShopVersion[] = "ver1.1";
inline constexpr std::chrono::hours kNewPlayerWindow{72};

/// Readies a save that has just been read: adds the customers and members that its version lacked, recounts `star` and
/// `levelMax`, and repairs it.
void BringUpToDate(SaveDataUser& save, const AbsentMembers& absent);

/// Makes a save fit the designer's tables, keeping all of it that does. Afterwards every item slot, coin, customer and
/// entered world has its entry; `value[k]` of a world's levels is level k; and no balance is negative, and none of the
/// player's or the customers' indexes out of range. The events' own indexes are for each event to check.
void RepairSave(SaveDataUser& save);

/// Gives the first `count` worlds every level, gate, restaurant and item that the tables have.
void CompleteWorlds(PublicData& player, int count);

/// A save from the server, brought up to date; nothing unless the text holds all four records and a world.
std::optional<SaveDataUser> ReadCloudSave(std::string_view json);

}  // namespace zaffrin
