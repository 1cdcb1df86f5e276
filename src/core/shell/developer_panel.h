#pragma once

#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/widgets/text_field.h"

namespace zaffrin {

/// Short cuts for developers, within the selected world. The setting `developer.panel` puts it on the start screen.
class TestButtonControl : public engine::Component {
  ENGINE_COMPONENT(TestButtonControl);

  /// Plays the tier typed as "12-2".
  void Play();
  /// Opens the upgrade scene of the typed level's restaurant, with plenty of money.
  void Upgrade();
  /// Counts the typed number of levels as won, and opens the map, with plenty of money.
  void Unlock();

 private:
  void OnCreate() override;
  /// Shows the complaint when there is no `level`.
  bool Accept(const std::optional<int>& level);

  engine::Ref<engine::TextField> ipf;
  engine::Ref<engine::TextField> ipf2;
  engine::Ref<engine::TextField> ipf3;
  engine::Ref<engine::Node> complaint_;
};

}  // namespace zaffrin
