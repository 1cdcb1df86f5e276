#pragma once

namespace engine {
class Window;
}

namespace zaffrin {

class Game;

/// Steps the game sixty times a second, whatever the display's rate, until it is closed, and then saves it.
/// False when a fault in the assets has stopped it.
bool RunInWindow(Game& game, engine::Window& window);

}  // namespace zaffrin
