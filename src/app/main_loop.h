#pragma once

namespace engine {
class Window;
}

namespace zaffrin {

class Game;

/// The steady clock, in seconds.
double SteadySeconds();

/// Steps the game sixty times a second, whatever the display's rate, until it is closed, and then saves it. The log
/// says how soon after `launched` (by the steady clock) the first frame came, and each scene's frame rate and memory.
/// False when a fault in the assets has stopped it.
bool RunInWindow(Game& game, engine::Window& window, double launched);

}  // namespace zaffrin
