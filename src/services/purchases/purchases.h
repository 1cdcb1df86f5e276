#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// Buys a real-money offer; something priced in gems is no purchase. `grant` runs only on success, which also counts
/// the purchase in the save and for the daily mission. `otherwise` runs on a failure or a cancel. Either may run inside
/// this call or later, so guard them.
void Purchase(std::string_view product, engine::Action grant, engine::Action otherwise = {});

/// What the store asks for the product, in the player's language.
std::string PriceText(std::string_view product);

/// Shows a product's price in its node's text.
class PriceLabel : public engine::Component {
  ENGINE_COMPONENT(PriceLabel);

 private:
  void OnEnable() override;

  engine::Ref<engine::Text> text_;
  std::string product_;
};

}  // namespace zaffrin
