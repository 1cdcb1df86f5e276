/*
 * Gives each engine test a temporary asset folder and a runtime that plays a library written from
 * the test's own text. Tests move time by whole steps and touch the canvas through window points,
 * while the probes collect what they were told in one shared list.
 */
#include "engine/engine_test.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/inspect.h"
#include "engine/internal/shown.h"

namespace engine {

ENGINE_DESCRIBE(Probe) {
  OPTIONAL(other);
  OPTIONAL(probes);
  OPTIONAL(loud);
  HANDLER(Say);
  HANDLER(Hide);
}

EngineTest::EngineTest() {
  // mkdtemp writes the final name over the X's, so the string must be modifiable.
  std::string folder = testing::TempDir() + "engine-XXXXXX";
  assets = mkdtemp(folder.data());
  // The probes' list is static and may still hold words from the test before.
  Heard();
}

EngineTest::~EngineTest() {
  // The runtime goes first, so problems raised while it shuts down are counted too. A test that
  // expects problems must take them itself.
  runtime.reset();
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
  std::filesystem::remove_all(assets);
}

void EngineTest::WriteAsset(const std::string& path, const std::string& text) {
  std::filesystem::create_directories((assets / path).parent_path());
  std::ofstream(assets / path) << text;
}

void EngineTest::Start(const std::string& nodes, const std::string& declarations) {
  WriteAsset("test.xml", fmt::format("<library><scene name='empty'/>\n<scene name='first'>{}</scene>\n{}</library>",
                                     nodes, declarations));
  // emplace ends a running runtime before it makes the new one, so a test may call Start
  // repeatedly.
  runtime.emplace(Runtime::Options{{assets}});
  runtime->Start("first");
}

void EngineTest::Step(int steps) {
  while (steps-- > 0) runtime->Step();
}

Vec2 EngineTest::InWindow(Vec2 point) const { return CanvasToWindow(ScreenSize())(point); }

void EngineTest::Tap(Vec2 point) {
  runtime->Press(InWindow(point));
  runtime->Release(InWindow(point));
  Step();
}

Node& EngineTest::At(std::string_view path) { return *Ref<Node>(StageRoot().Find(path)); }

std::string EngineTest::Heard() { return fmt::to_string(fmt::join(std::exchange(Probe::heard, {}), ", ")); }

}  // namespace engine
