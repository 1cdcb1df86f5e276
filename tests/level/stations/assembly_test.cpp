/*
 * Checks how parts become a dish, from the joined name to the pictures and the plates. The first
 * test calls the naming function alone, and the rest open a named kitchen, tap its objects by path
 * and read back what lies there or was served. Cooking needs time to pass, so a Wait stands
 * between starting a portion and taking it. A dish leaves when it matches an entry in
 * bench->orders, so a test sets the orders before the tap or booster that serves.
 */
#include "engine/inspect.h"
#include "level/stations/dish/dish_id.h"
#include "level/stations/workshop.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using Assembly = Workshop;

TEST(DishId, ToppingsGoWhereTheirPositionSays) {
  // The position counts parts from the left: 1 puts the topping after the first part, while 0 or a
  // position past the end appends it. The bonus goes right behind the topping, even in the middle
  // of a name.
  const struct {
    const char* earlier;
    int position;
    const char* bonus;
    const char* result;
  } cases[] = {{"", 2, "_1", "t_1"},        {"a_b_c", 0, "", "a_b_c_t"}, {"a_b_c", 1, "", "a_t_b_c"},
               {"a_b_c", 3, "", "a_b_c_t"}, {"a_b", 0, "_2", "a_b_t_2"}, {"a_b_c", 1, "_2", "a_t_b_2_c"}};
  for (const auto& c : cases) EXPECT_EQ(WithTopping(c.earlier, "t", c.position, c.bonus), c.result);
}

TEST_F(Assembly, ADishIsStackedFromItsPartsAtTheirLooks) {
  Open("grill", {{"bun", 2}});
  const auto stack = [&](std::string_view dish, std::string_view state) {
    std::vector<std::string> layers;
    for (const DishLayer& layer : kitchen->art.Stack(dish, state, kitchen->equipment(), kitchen->rise)) {
      // The shared food prefix is cut off, and the lift loses its fraction, to keep the expected
      // layers short.
      layers.push_back(fmt::format("{}@{}", layer.picture.name.substr(kitchen->art.food.size()), int(layer.lift)));
    }
    return layers;
  };
  // The upgraded bun is drawn twice, below and as a cover over the rest, and the closing "_1" adds
  // no layer. Only the patty has a raw picture, and ham with egg shares one picture, so nothing
  // lifts the cheese there.
  EXPECT_THAT(stack("bun_patty_cheese_1", ""), ElementsAre("bun-2@0", "patty@0", "cheese@10", "bun-over@10"));
  EXPECT_THAT(stack("patty_egg", "raw"), ElementsAre("patty-raw@0", "egg@10"));
  EXPECT_THAT(stack("ham_egg_cheese", ""), ElementsAre("ham_egg@0", "cheese@0"));
}

TEST_F(Assembly, ACollectingCounterTakesEachIngredientOnceInAnyOrderAfterTheBase) {
  Open("bowls");
  // No bun lies on the tray yet, so none of these may start a dish.
  Taps({"tomato", "grill/slot0", "press/body"});
  EXPECT_EQ(DishAt("tray/slot0"), "");
  Wait(2.1);
  // The second tomato and the second cheese are refused. The name lists the patty first although
  // it was tapped last, so the order of taps does not matter.
  Taps({"bun", "tomato", "tomato", "press/body", "press/body", "grill/slot0"});
  bench->orders = {"bun_patty_cheese_tomato"};
  Taps({"tray/slot0"});
  EXPECT_THAT(bench->served, ElementsAre("bun_patty_cheese_tomato:1102"));
  EXPECT_EQ(DishAt("press/counter1/place0"), "cheese") << "the refused portion stays";

  Taps({"bun", "press/body"});
  EXPECT_EQ(DishAt("tray/slot0"), "bun_cheese");
  EXPECT_EQ(StateAt("press/slot0"), FoodState::wait) << "a limit-mode kitchen cooks only at a tap on empty counters";
  // The bun took the last portion, which left the counters empty, and only this further tap starts
  // the cooking.
  Taps({"press/body"});
  EXPECT_EQ(StateAt("press/slot1"), FoodState::cook);
}

TEST_F(Assembly, HalloweenAllowsOneColourAndItsDecorations) {
  Open("colours");
  // Ham and egg are two colours, and cheese decorates only the egg. With ham on the bun both
  // others are refused, and throwing the dish away frees the choice.
  Taps({"bun", "ham", "egg", "cheese"});
  EXPECT_EQ(DishAt("tray/slot0"), "bun_ham");
  DoubleTap("tray/slot0");
  Taps({"bun", "egg", "cheese"});
  EXPECT_EQ(DishAt("tray/slot0"), "bun_egg_cheese");
  DoubleTap("tray/slot0");

  SwitchOn(Booster::kAutoServing);
  bench->orders = {"bun", "bun_ham"};
  // The first bun fills the plain order at once. The second finds no such order left and waits for
  // its ham. If that colour stayed behind, the egg would be refused on the third.
  Taps({"bun", "bun", "ham", "bun", "egg"});
  EXPECT_THAT(bench->served, ElementsAre("bun:1!", "bun_ham:21!"));
  EXPECT_EQ(DishAt("tray/slot0"), "bun_egg") << "colours leave with their dish";
}

TEST_F(Assembly, AutoServingBoughtLateServesWhatWaitsOnACounterThatNoKitchenFills) {
  Open("colours");
  Taps({"bun"});
  bench->orders = {"bun"};
  // The bun was laid down before the booster came, so switching it on must itself look for waiting
  // dishes.
  SwitchOn(Booster::kAutoServing);
  EXPECT_THAT(bench->served, ElementsAre("bun:1!"));
}

TEST_F(Assembly, PlatesAreFilledByEveryKindOfSource) {
  Open("plates");
  EXPECT_FALSE(IsShown("plate1"));
  // Empties the list of sounds, so that the counts below cover only the second opening.
  engine::TakeSounds();
  Open("plates", {{"tray", 1}});
  const std::vector<std::string> sounds = engine::TakeSounds();
  EXPECT_EQ(std::ranges::count(sounds, "upgrade"), 1) << "the topping button's highlight";
  EXPECT_EQ(std::ranges::count(sounds, "new_food"), 1) << "one fanfare for the kitchens and the plates";
  Taps({"grill/slot0"});
  Wait(2.1);
  EXPECT_EQ(DishAt("cooker/place1"), "bun");
  EXPECT_EQ(DishAt("cooker/place2"), "") << "one cook gives as many portions as the kitchen has slots";

  // Two portions put a bun on each plate and two cheeses top them, so the third cheese has no
  // place. The patty then goes to plate0, which leaves plate1 as it was.
  Taps({"cooker/body", "cooker/body", "cheese", "cheese", "cheese", "grill/slot0"});
  EXPECT_EQ(DishAt("plate1"), "bun_cheese");
  bench->orders = {"bun_patty_cheese"};
  Taps({"plate0", "cooker/body"});
  EXPECT_THAT(bench->served, ElementsAre("bun_patty_cheese:111"));
  // Both portions had been taken, so the last tap on the cooker found its counters empty and
  // started a new round.
  EXPECT_EQ(StateAt("cooker/slot0"), FoodState::cook);
  DoubleTap("plate1", 27);
  EXPECT_EQ(bench->trashed, 1);
}

}  // namespace
}  // namespace zaffrin
