#pragma once

#include <string_view>

#include "engine/engine.h"

namespace zaffrin {

/// Logs the link that the game was started with, and the campaign that it names.
class DeepLink : public engine::Component {
  ENGINE_COMPONENT(DeepLink);

  /// What stands between "?" and "#".
  static std::string_view QueryOf(std::string_view link);
  /// The value of the parameter "camp"; empty for none.
  static std::string_view CampaignOf(std::string_view link);

 private:
  void OnStart() override;
};

}  // namespace zaffrin
