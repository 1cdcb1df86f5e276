#pragma once

// An extra shift is a finished level that is offered again. A stage gets one once about half of its levels are
// finished, and keeps it until it is won. There is one slot fewer than there are stages: the first world's first two
// stages share a slot, and the other worlds' last stage has none.
namespace zaffrin {

/// Replaces the extra shift that has just been won or, with none, fills the slots that are due.
void ChooseExtraShifts();
bool IsExtraShift(int level);
/// The extra shift nearest to a level, the later slot of two; -1 when there is none.
int NearestExtraShift(int level);

}  // namespace zaffrin
