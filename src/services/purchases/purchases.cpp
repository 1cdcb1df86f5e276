/*
 * Wraps the platform's store for the game. A successful purchase is counted, then granted, then
 * saved; another result goes to the optional fallback and changes no counters. Prices are
 * requested with the code of the player's language.
 */
#include "services/purchases/purchases.h"

#include "core/save/user_data.h"
#include "core/text/custom_localization.h"
#include "core/text/languages.h"
#include "platform/purchases.h"
#include "services/analytics/mission_counter.h"

namespace zaffrin {

void Purchase(std::string_view product, engine::Action grant, engine::Action otherwise) {
  platform::Purchases().Buy(product, [grant, otherwise](platform::PurchaseResult result) {
    if (result != platform::PurchaseResult::Success) {
      if (otherwise) otherwise();
      return;
    }
    ++Player().used_iap;
    CountMission("purchase_iap", 1);
    // Runs before the save is requested, so that what it adds is part of it.
    grant();
    // What was paid for is kept at once.
    User().SaveSoon();
  });
}

std::string PriceText(std::string_view product) {
  const auto language = std::ranges::find(kLanguages, CustomLocalization::language(), &GameLanguage::name);
  // A language missing from the table falls back to English.
  return platform::Purchases().PriceText(product, language == kLanguages.end() ? "en" : language->code);
}

ENGINE_DESCRIBE(PriceLabel) {
  OPTIONAL(text_);
  OPTIONAL(product_);
}

void PriceLabel::OnEnable() {
  if (!text_) text_ = node().Get<engine::Text>();
  text_->SetText(PriceText(product_));
}

}  // namespace zaffrin
