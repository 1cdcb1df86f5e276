#include "levels/draft.h"

#include "level/stations/dish/dish_id.h"
#include "levels/dice.h"

namespace zaffrin {
namespace {

/// What each step of hardness adds to a curve's figures.
constexpr float kSecondsPerTier = 10;
constexpr float kCustomersPerTier = 2;
constexpr float kDishesPerTier = 0.22f;
constexpr float kSpawnPerTier = -0.5f;
constexpr float kWaitPerTier = -2;

constexpr float kDishesPerRelief = -0.12f;
constexpr float kSpawnPerRelief = 0.5f;
constexpr int kMostDishesOrdered = 3;
/// Runs of three need orders of some size.
constexpr float kLeastComboDishes = 2.2f;

constexpr int kShortestSeconds = 58;
constexpr float kLongestTimedSpawn = 5;
constexpr int kMostTimedRelief = 6;
constexpr float kWalkSeconds = 4;
/// A timed level draws its queue again and again. A short one keeps the luck of the draw small.
constexpr int kTimedQueue = 8;

/// A level features some of the dishes that are open, and always those that have just opened.
constexpr int kFeaturedDishes = 4;
constexpr int kFeaturedSides = 2;
constexpr int kFeaturedNew = 2;
constexpr int kLevelsNew = 2;
constexpr int kNewWeight = 4;
constexpr int kSideWeight = 3;
constexpr int kUsualWeight = 2;

/// Every tenth level pays more gems on its last tier.
constexpr int kMilestone = 10;

/// How often each dish of the menu is ordered.
std::vector<int> Featured(const RestaurantSurvey& restaurant, const Outline& outline, int relief, Dice& dice) {
  std::vector<int> weights(restaurant.menu.size());
  std::vector<int> mains = weights;
  std::vector<int> sides = weights;
  std::vector<int> fresh = weights;
  for (int dish = 0; dish < std::ssize(weights); ++dish) {
    const int age = outline.asAt - restaurant.OpensAt(dish);
    if (age < 0) continue;
    // A side is a dish of one food on which nothing else is built, such as a drink.
    const auto builds_on_it = [&](const std::string& other) { return other.starts_with(restaurant.menu[dish] + "_"); };
    const bool side =
        DishParts(restaurant.menu[dish]).size() == 1 && std::ranges::none_of(restaurant.menu, builds_on_it);
    (side ? sides : mains)[dish] = 1;
    fresh[dish] = age < kLevelsNew;
  }
  const auto feature = [&](std::vector<int>& pool, int count, int weight) {
    for (; count > 0 && std::ranges::max(pool) > 0; --count) {
      const int dish = dice.Pick(pool);
      pool[dish] = 0;
      weights[dish] = std::max(weights[dish], weight);
    }
  };
  feature(fresh, kFeaturedNew, kNewWeight);
  feature(sides, kFeaturedSides, kSideWeight + relief);
  feature(mains, kFeaturedDishes + outline.hardness, kUsualWeight);
  return weights;
}

/// Deals the dishes out by their weights, so that even a short queue holds what it should.
std::vector<ListOderChar> DealOrders(const std::vector<int>& weights, int customers, float dishes, Dice& dice) {
  std::vector<int> sizes(customers, 1);
  for (long more = std::lround(customers * (dishes - 1)); more > 0; --more) {
    std::vector<int> room;
    for (int size : sizes) room.push_back(kMostDishesOrdered - size);
    ++sizes[dice.Pick(room)];
  }
  std::vector<ListOderChar> orders;
  std::vector<int> deck = weights;
  for (int size : sizes) {
    std::vector<int>& order = orders.emplace_back().value;
    while (std::ssize(order) < size) {
      if (std::ranges::max(deck) == 0) deck = weights;
      std::vector<int> others = deck;
      for (int dish : order) others[dish] = 0;
      order.push_back(dice.Pick(std::ranges::max(others) > 0 ? others : deck));
      --deck[order.back()];
    }
    std::ranges::sort(order);
  }
  return orders;
}

/// What an ordered dish pays, on average.
float AverageWorth(const std::vector<ListOderChar>& orders, const RestaurantSurvey& restaurant, int level) {
  const UpgradeLevels upgrades = restaurant.UpgradesAt(level);
  float worth = 0;
  int dishes = 0;
  for (const ListOderChar& order : orders) {
    for (int dish : order.value) {
      ++dishes;
      for (const std::string& part : DishParts(restaurant.menu[dish])) {
        if (const BaseFood* food = restaurant.tables->Food(part)) worth += food->item[upgrades[part]].infos[kInfoValue];
      }
    }
  }
  return worth / dishes;
}

/// Every kind of goal pays about what its dishes are worth.
void SetPay(BaseMap& level, float worth, float dishes) {
  const auto coins = [worth](float share, int least) { return std::max<int>(std::lround(worth * share), least); };
  level.tip1 = {coins(0.1f, 1), coins(0.3f, 3)};
  level.tip2 = {coins(0.2f, 2), coins(0.45f, 4)};
  level.tip3 = {coins(0.35f, 3), coins(0.65f, 6)};
  level.combo = {coins(0.25f, 2), coins(0.4f, 3), coins(0.6f, 5)};
  switch (level.levelTarget) {
    case TypeLevelTarget::gold: break;
    case TypeLevelTarget::like: level.scaleGold = coins(dishes * 1.1f, 2); break;
    case TypeLevelTarget::food: level.scaleGold = coins(1.1f, 2); break;
    case TypeLevelTarget::combo: level.combo = {coins(2.5f, 10), coins(3, 12), coins(3.5f, 15)}; break;
  }
}

}  // namespace

BaseMap DraftTier(const FolderCurves& folder, const Curve& curve, const RestaurantSurvey& restaurant,
                  const Outline& outline, int relief) {
  using enum BaseMap::TutorialName;
  Dice dice(fmt::format("{} {}-{}", folder.name, outline.index, outline.tier));
  const auto figure = [&](const Ramp& ramp, float per_tier) {
    return ramp.At(outline.along) + per_tier * outline.hardness;
  };
  const bool last_tier = outline.tier == kTiers - 1;
  BaseMap level{.typeWorld = folder.name,
                .level = outline.index + 1,
                .isKey = outline.key,
                .isTicket = last_tier,
                .countItemBonus = last_tier ? 1 + ((outline.index + 1) % kMilestone == 0) : 0,
                .levelTarget = outline.goal,
                .valueTarget = 1,
                .typeLevel1 = outline.limit,
                .typeLevel2 = outline.rule,
                .timeFirtDelaySpawn = 1,
                .timeMove = kWalkSeconds,
                .timeWait = std::round(figure(curve.wait, kWaitPerTier)),
                .tut_name = outline.lesson};

  const float spawn = figure(curve.spawn, kSpawnPerTier) + kSpawnPerRelief * relief;
  int queue = kTimedQueue;
  // A kitchen that cannot keep the slowest pace of a timed level gets a number of customers instead.
  if (relief >= kMostTimedRelief) level.typeLevel1 = TypeLevel1::countOder;
  if (level.typeLevel1 == TypeLevel1::time) {
    level.timeDelaySpawn = std::min(std::round(spawn), kLongestTimedSpawn);
    level.valueType1 = 5 * (std::lround(figure(curve.seconds, kSecondsPerTier) / 5) + dice.Below(3));
  } else {
    level.timeDelaySpawn = std::round(2 * spawn) / 2;
    const int customers = std::lround(figure(curve.customers, kCustomersPerTier)) + dice.Below(3) - relief / 2;
    level.valueType1 = queue = std::max<int>(customers, kShortestSeconds / level.timeDelaySpawn);
  }

  float dishes = figure(curve.dishes, kDishesPerTier);
  if (outline.goal == TypeLevelTarget::combo) dishes = std::max(dishes, kLeastComboDishes);
  dishes = std::clamp<float>(dishes + kDishesPerRelief * relief, 1, kMostDishesOrdered);
  level.listOderChars = DealOrders(Featured(restaurant, outline, relief, dice), queue, dishes, dice);
  if (outline.lesson == Tut_Burger || outline.lesson == Tut_Event_love) {
    level.listOderChars.front().value = {
        std::max(restaurant.MenuIndex(restaurant.LessonRecipe(outline.lesson).dish), 0)};
  }
  SetPay(level, AverageWorth(level.listOderChars, restaurant, outline.asAt), dishes);
  return level;
}

}  // namespace zaffrin
