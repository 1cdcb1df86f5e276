// What the sales assume of the bundles of the months.

#include <set>

#include "check/check.h"
#include "engine/assets.h"
#include "engine/values.h"

namespace zaffrin {
namespace {

constexpr int kMonths = 12;
/// A bundle is bought with money and kept, so it holds nothing that runs out or that another offer sells alone.
constexpr std::string_view kNotInBundles[] = {"flower", "hearts", "piece"};

const engine::Element* FindOffer(std::string_view id) {
  for (const engine::Element* offer : engine::Declarations("offer")) {
    if ((*offer)["id"] == id) return offer;
  }
  return nullptr;
}

void CheckBundles(Report& report) {
  std::set<std::string> months;
  for (const engine::Element* sale : engine::Declarations("sale")) {
    const std::string_view month = (*sale)["month"];
    if (month.empty()) continue;
    const std::string where = fmt::format("{}:{}", sale->source.file, sale->source.line);
    report.Expect(months.emplace(month).second, "{}: month {} has a bundle already", where, month);
    const engine::Element* offer = FindOffer((*sale)["offer"]);
    report.Expect(offer != nullptr, "{}: the bundle \"{}\" is no offer", where, (*sale)["offer"]);
    if (!offer) continue;
    for (const std::string_view reward : engine::Split((*offer)["rewards"], " ")) {
      const std::string_view kind = reward.substr(0, reward.find_first_of(":@"));
      report.Expect(std::ranges::find(kNotInBundles, kind) == std::end(kNotInBundles),
                    "{}:{}: the bundle \"{}\" must hold no {}", offer->source.file, offer->source.line, (*offer)["id"],
                    kind);
    }
  }
  report.Expect(months.size() == kMonths, "{}: there must be a bundle for each of the {} months, not {}",
                FileOf("sale"), kMonths, months.size());
}

const AssetRule kOfferRules[] = {AssetRule(CheckBundles)};

}  // namespace
}  // namespace zaffrin
