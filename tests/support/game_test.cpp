#include "support/game_test.h"

#include "app/folders.h"
#include "core/scenes/loading_control.h"
#include "engine/inspect.h"

namespace zaffrin {
namespace {

constexpr double kLongestWaitForTarget = 10;
constexpr std::string_view kPlay = "DataLevelControl::Play";

}  // namespace

void GameTest::Launch(DriverOptions options) {
  options.extraAssets.push_back(AssetFolder().parent_path() / "tests/assets");
  const Outcome launched = driver.Launch(options);
  ASSERT_TRUE(launched) << launched.error;
  WaitUntil([&] { return driver.CanTap(kPlay); });
}

void GameTest::Restart(double seconds) {
  const Outcome restarted = driver.Restart(seconds);
  ASSERT_TRUE(restarted) << restarted.error;
  WaitUntil([&] { return driver.CanTap(kPlay); });
}

void GameTest::Tap(std::string_view target) {
  driver.WaitUntil([&] { return driver.CanTap(target); }, kLongestWaitForTarget);
  const Outcome tapped = driver.Tap(target);
  EXPECT_TRUE(tapped) << tapped.error;
}

void GameTest::WaitUntil(const std::function<bool()>& done, double limit) {
  EXPECT_TRUE(driver.WaitUntil(done, limit)) << "still waiting after " << limit << " s";
}

void GameTest::WaitForScene(std::string_view name) {
  driver.WaitUntil([&] { return engine::SceneName() == name && !LoadingControl::IsShowing(); });
  EXPECT_EQ(engine::SceneName(), name);
}

std::vector<std::string> GameTest::Texts() const {
  std::vector<std::string> texts;
  for (const engine::Text* text : engine::ShownTexts()) texts.emplace_back(engine::Trim(text->text()));
  return texts;
}

std::string GameTest::TextAt(std::string_view path) const {
  for (const engine::Text* text : engine::ShownTexts()) {
    if (text->node().Path().ends_with("/" + std::string(path))) return std::string(engine::Trim(text->text()));
  }
  return {};
}

bool GameTest::IsShown(std::string_view path) const {
  const engine::Node* node = engine::StageRoot().Find(path);
  return node && node->activeInScene();
}

void GameTest::TearDown() {
  driver.Kill();
  EXPECT_EQ(TakeAssetProblems().error, "");
}

}  // namespace zaffrin
