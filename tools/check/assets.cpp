/*
 * Launches the game with the extra assets, then goes through scenes, pictures and table rules in
 * turn. Problems are checked after each item rather than once at the end.
 */
#include "check/check.h"
#include "driver/driver.h"
#include "engine/inspect.h"

namespace zaffrin {
namespace {

/// Big enough to make the renderer read every shape, and small enough to be quick.
constexpr engine::Vec2 kThumbnail{24, 24};

void CheckAssets(const CheckOptions& options, Report& report) {
  Driver driver;
  const Outcome launched = driver.Launch({.extraAssets = options.assets});
  report.Expect(static_cast<bool>(launched), "{}", launched.error);
  if (!launched) return;

  for (const engine::Element* scene : engine::Declarations("scene")) {
    if (!options.Wants((*scene)["name"])) continue;
    // The callback does nothing, because loading the scene is the whole test.
    engine::Examine((*scene)["name"], [](engine::Node&) {});
    report.ExpectNoProblems();
    ++report.figures["scenes"];
  }
  for (const std::string& picture : engine::AllPictures()) {
    if (!options.Wants(picture)) continue;
    // The bitmap is dropped: only problems met while drawing count here.
    engine::RasterisePicture({picture}, kThumbnail);
    report.ExpectNoProblems();
    ++report.figures["pictures"];
  }
  // The name filter does not apply to the rules, so they run even when it leaves out every scene
  // and picture.
  for (const auto rule : AssetRule::All()) {
    rule(report);
    report.ExpectNoProblems();
  }
}

const Check kAssets("assets", "Every scene loads, every name resolves and the tables keep their rules", CheckAssets);

}  // namespace
}  // namespace zaffrin
