/*
 * Stands in for a store: a purchase ends with a preset outcome, and the price is the word for
 * "free" in the player's language.
 */
#include "platform/desktop/services.h"

namespace platform {
namespace {

// A store words its own prices, so these are not among the game's texts.
constexpr std::pair<std::string_view, std::string_view> kFree[] = {
    {"fr", "Gratuit"}, {"ja", "無料"},   {"ko", "무료"},   {"vi", "Miễn phí"},  {"zh", "免费"},   {"nl", "Gratis"},
    {"de", "Gratis"},  {"it", "Gratis"}, {"pt", "Grátis"}, {"ru", "Бесплатно"}, {"es", "Gratis"},
};

class FreeCheckout final : public Checkout {
 public:
  // The answer comes before Buy returns, not in a later Poll, so the caller must be ready for it
  // first.
  void Buy(std::string_view, std::function<void(PurchaseResult)> done) override { done(outcome_); }

  std::string PriceText(std::string_view, std::string_view language) const override {
    for (const auto& [code, text] : kFree) {
      // The match is exact: "de" finds "Gratis", while "de_DE" falls through to "Free".
      if (code == language) return std::string(text);
    }
    return "Free";
  }

  void SetOutcome(PurchaseResult outcome) override { outcome_ = outcome; }

 private:
  PurchaseResult outcome_ = PurchaseResult::Success;
};

}  // namespace

std::unique_ptr<Checkout> MakeFreeCheckout() { return std::make_unique<FreeCheckout>(); }

}  // namespace platform
