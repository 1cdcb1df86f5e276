#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/frame.h"
#include "engine/node.h"

namespace engine {

struct World;

/// One run of the engine, as the app and the tools see it: they feed it input, step it and ask it for frames. One
/// exists at a time, and the engine's free functions work on that one.
class Runtime {
 public:
  struct Options {
    /// Earlier folders win.
    std::vector<std::filesystem::path> assets;
    std::filesystem::path sounds;
    bool audible = false;
  };

  explicit Runtime(const Options& options);
  ~Runtime();

  /// Adds the declarations of a `<library>` that is no file.
  void Declare(std::string_view xml);
  /// Loads a scene without a step, as the first one is.
  void Start(std::string_view scene);
  /// Advances by a sixtieth of a second, unless paused.
  void Step();
  const Frame& Draw();
  void Resize(Vec2 pixels);

  void Pause();
  void Resume(double seconds_paused);
  bool paused() const { return paused_; }
  /// Tells the components that the app is quitting.
  void Quit();
  bool quitRequested() const;

  // Input, in window pixels. It takes effect in the next step.
  void Press(Vec2 at);
  void Move(Vec2 at);
  void Release(Vec2 at);
  void Wheel(Vec2 at, float notches);
  void Type(std::string text);
  void Back();
  /// Whether a text field has the keyboard.
  bool typing() const;

 private:
  Vec2 OnCanvas(Vec2 at) const;
  void Queue(std::function<void()> event);

  std::unique_ptr<World> world_;
  Frame frame_;
  bool paused_ = false;
};

}  // namespace engine
