#pragma once

#include "level/tutorials/script.h"

namespace zaffrin {

/// The lesson that a level asks for, if the player is due it. Null otherwise.
const Script* LessonFor(const BaseMap& level);
/// The second level's lesson, which runs beside the spawner and does not keep a hint from being used up.
const Script* SecondLessonFor(const BaseMap& level);

}  // namespace zaffrin
