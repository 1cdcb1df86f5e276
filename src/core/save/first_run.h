#pragma once

#include "core/save/records/save_data_user.h"

namespace zaffrin {

/// Builds a save from the separate entries in which old versions of the game kept the player's progress. A new
/// installation has none, so this is also a new player's save. The old entries are only read.
SaveDataUser LoadDefautDataUser();

}  // namespace zaffrin
