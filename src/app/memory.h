#pragma once

#include <cstddef>

namespace zaffrin {

/// How much of the game's memory is in RAM now, and the most it has been; 0 where the system does not say.
std::size_t ResidentBytes();
std::size_t PeakResidentBytes();

}  // namespace zaffrin
