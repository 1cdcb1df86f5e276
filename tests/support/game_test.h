#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/engine.h"

namespace zaffrin {

/// Plays the real game by taps. A tap that cannot be made, or a fault in the assets, fails the test.
class GameTest : public testing::Test {
 protected:
  /// Starts the game, and waits for its Play button. The scenes of tests/assets are there too.
  void Launch(DriverOptions options = {});
  /// Quits normally, lets `seconds` pass and starts again.
  void Restart(double seconds = 0);

  /// Waits until the target can be tapped, and taps it.
  void Tap(std::string_view target);
  void Wait(double seconds) { driver.Wait(seconds); }
  void WaitUntil(const std::function<bool()>& done, double limit = 30);
  /// Waits until the scene is loaded and the curtain has opened.
  void WaitForScene(std::string_view name);

  /// Every text on the screen, trimmed.
  std::vector<std::string> Texts() const;
  /// The shown text whose path ends so, trimmed; empty if there is none.
  std::string TextAt(std::string_view path) const;
  std::vector<std::string> Popups() const { return driver.Look().popups; }
  /// Whether a node at this path, as Node::Find reads it, is active in the scene.
  bool IsShown(std::string_view path) const;

  void TearDown() override;

  Driver driver;
};

}  // namespace zaffrin
