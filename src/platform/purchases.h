#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class PurchaseResult { Success, Failure, Cancelled };

/// Sells the real-money offers. On a desktop a purchase succeeds at once and charges nothing.
class Checkout {
 public:
  virtual ~Checkout() = default;

  /// `done` runs exactly once, inside this call or later.
  virtual void Buy(std::string_view product, std::function<void(PurchaseResult)> done) = 0;
  /// The price to show on the product's button, in the given language ("de").
  virtual std::string PriceText(std::string_view product, std::string_view language) const = 0;
  /// Makes purchases end this way from now on, as a real store's may.
  virtual void SetOutcome(PurchaseResult outcome) = 0;
};

Checkout& Purchases();

}  // namespace platform
