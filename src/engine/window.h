#pragma once

#include <memory>
#include <string>

#include "engine/draw/frame.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Runtime;

/// The desktop window. It draws through OpenGL where it can, and on the processor where it cannot. Textures live in
/// the runtime's cache, so the window must outlive the runtime.
class Window {
 public:
  /// What the player, or the system, wants of the app.
  struct State {
    bool in_front = true;
    bool closing = false;
  };

  /// Null, with the reason in `error`, when there is no display to open it on.
  static std::unique_ptr<Window> Open(const std::string& title, Vec2 size, bool fullscreen, std::string& error);
  Window(SDL_Window* window, SDL_Renderer* renderer);
  ~Window();

  /// Hands the waiting events to the runtime, after waiting up to `seconds` for the first. Closing the window,
  /// SIGINT and SIGTERM all count as closing.
  State Pump(Runtime& runtime, double seconds);
  void Present(const Frame& frame);
  void SetIcon(Bitmap icon);

 private:
  void Handle(const SDL_Event& event, Runtime& runtime);
  void HandleKey(const SDL_Event& event, Runtime& runtime);
  Vec2 PixelSize() const;
  Vec2 InPixels(int x, int y) const;
  SDL_Texture* TextureOf(Bitmap& bitmap);
  void DrawQuad(const Quad& quad);
  void PresentPainted(const Frame& frame);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  State state_;
};

}  // namespace engine
