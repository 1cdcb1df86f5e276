/*
 * Shares out what a restaurant's levels earn among its upgrade steps, and patches the resulting
 * prices into the text of its file. PricesOf goes through the steps in their order and keeps count
 * of the coins already spent. Repriced replaces only the values of price attributes, so the rest
 * of the file stays as it was.
 */
#include "levels/prices.h"

#include <fmt/ranges.h>

#include <limits>

namespace zaffrin {
namespace {

/// A player who wins makes at least this much of what the bot does.
constexpr float kPlayersShare = 0.7f;
constexpr float kEquipmentWeight = 1.3f;
constexpr float kSecondStepWeight = 1.5f;

float WeightOf(const UpgradeStep& step, const ListBaseUpgrade& tables) {
  return (tables.Food(step.items.front()) ? 1 : kEquipmentWeight) * (step.toLevel > 1 ? kSecondStepWeight : 1);
}

// The level itself does not count: with 100, 200 and 300 earned at levels 0, 1 and 2, the budget
// before level 2 is 300 * 0.7 = 210.
float BudgetBefore(int level, const std::map<int, int>& earned) {
  int coins = 0;
  for (auto entry = earned.begin(); entry != earned.lower_bound(level); ++entry) coins += entry->second;
  return coins * kPlayersShare;
}

// 1234 becomes 1200, 137 becomes 130, and anything below one unit still costs 5.
int RoundedDown(float price) {
  const int unit = price >= 1000 ? 50 : price >= 100 ? 10 : 5;
  return std::max(static_cast<int>(price) / unit, 1) * unit;
}

/// Each step costs as much as it can without a later one having to cost less for its weight.
std::map<std::string, std::array<int, kTopUpgrade>> PricesOf(const RestaurantSurvey& restaurant,
                                                             const std::map<int, int>& earned) {
  std::map<std::string, std::array<int, kTopUpgrade>> prices;
  int spent = 0;
  for (auto step = restaurant.steps.begin(); step != restaurant.steps.end(); ++step) {
    float rate = std::numeric_limits<float>::max();
    float weights = 0;
    for (auto later = step; later != restaurant.steps.end(); ++later) {
      weights += WeightOf(*later, *restaurant.tables);
      // The tightest later deadline sets the rate. With equal weights and budgets of 100 and then
      // 120, the first step gets min(100 / 1, 120 / 2) = 60, which leaves 60 for the second.
      rate = std::min(rate, (BudgetBefore(later->wantedAt, earned) - spent) / weights);
    }
    const int price = RoundedDown(rate * WeightOf(*step, *restaurant.tables));
    spent += price;
    // toLevel counts from 1. A new entry of the map starts with zeros, so an upgrade without a
    // step is priced 0.
    for (const std::string& item : step->items) prices[item][step->toLevel - 1] = price;
  }
  return prices;
}

}  // namespace

std::string Repriced(std::string file, const RestaurantSurvey& restaurant, const std::map<int, int>& earned) {
  constexpr std::string_view kPrice = " price=\"";
  for (const auto& [item, prices] : PricesOf(restaurant, earned)) {
    for (const char* tag : {"kitchen", "space", "food"}) {
      const size_t element = file.find(fmt::format("<{} id=\"{}\"", tag, item));
      const size_t price = file.find(kPrice, element);
      // Skips a price that belongs to a later element. When the tag is not there, both searches
      // give npos, and that ends here too.
      if (price >= file.find('>', element)) continue;
      const size_t value = price + kPrice.size();
      file.replace(value, file.find('"', value) - value, fmt::to_string(fmt::join(prices, " ")));
    }
  }
  return file;
}

}  // namespace zaffrin
