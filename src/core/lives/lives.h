#pragma once

#include "core/save/time_strings.h"

/// The lives that a level costs: hearts, or stamina while an event's map is the open one. There are at most five, and
/// one comes back with each cooldown. Every query first adds those that have arrived.
namespace zaffrin::Lives {

int Count();
inline bool Any() { return Count() > 0; }
bool Full();
/// Only hearts can be unlimited. Meanwhile they count as full.
bool Unlimited();
/// Zero when the counter is full.
TimeSpan UntilNext();

/// Stops at a full counter.
void Add(int lives);
/// Takes one for a lost or abandoned level.
void Spend();

}  // namespace zaffrin::Lives
