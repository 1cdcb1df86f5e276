#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/runtime.h"

namespace engine {

/// Writes down all that happens to it.
class Probe : public Component {
  ENGINE_COMPONENT(Probe);

  static inline std::vector<std::string> heard;
  void Say(std::string what) { heard.push_back(node().name() + " " + what); }
  void Hide() { SetActive(false); }

  Ref<Node> other;
  std::vector<Ref<Probe>> probes;
  bool loud = false;

 private:
  void Callback(const char* name) {
    if (loud) Say(name);
  }
  void OnCreate() override { Callback("create"); }
  void OnEnable() override { Callback("enable"); }
  void OnStart() override { Callback("start"); }
  void OnUpdate() override { Callback("update"); }
  void OnDisable() override { Callback("disable"); }
  void OnDestroy() override { Callback("destroy"); }
};

/// Runs the engine alone, on scenes written in the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void WriteAsset(const std::string& path, const std::string& text);
  /// Starts the scene "first", whose content is `nodes`, with further declarations.
  void Start(const std::string& nodes, const std::string& declarations = "");
  void Step(int steps = 1);
  /// At a point of the canvas.
  void Tap(Vec2 point);
  Vec2 InWindow(Vec2 point) const;

  static Node& At(std::string_view path);
  template <class T = Probe>
  static T& Get(std::string_view path) {
    return *Ref<T>(At(path).Get<T>());
  }
  /// What the probes have said since the last call, joined by commas.
  static std::string Heard();

  std::filesystem::path assets;
  std::optional<Runtime> runtime;
};

}  // namespace engine
