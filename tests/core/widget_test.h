#pragma once

#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "support/game_test.h"

namespace zaffrin {

/// Starts in the scene "widgets", which holds each of the shared widgets.
class WidgetTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Enter("widgets");
  }
  void Enter(std::string scene) {
    LoadingControl::instance->Loading(scene);
    WaitForScene(scene);
  }
  static engine::Node& NodeAt(std::string_view path) { return *engine::SceneRoot().Find(path); }
};

}  // namespace zaffrin
