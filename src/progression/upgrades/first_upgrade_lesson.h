#pragma once

namespace zaffrin {

/// In the very first restaurant's upgrade scene, leads a beginner through buying the stove and then the tray. It does
/// nothing for a player who has bought an upgrade before, or who cannot pay for the stove.
void OfferFirstUpgradeLesson();

}  // namespace zaffrin
