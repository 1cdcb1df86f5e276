/*
 * Tests dishes that are put together on a board and then baked, and where a baked dish goes when
 * its slot is tapped or auto-serving is on. Orders are set late, so that a dish first has no
 * customer and then finds one.
 */
#include "level/stations/workshop.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Oven = Workshop;

const std::string kPizza = "tomatosauceres3food_pepperonifood";

TEST_F(Oven, ABakedDishGoesToACustomerElseToTheWarmerElseStays) {
  Open("oven");
  Taps({"board", "pepperoni", "sauce", "pepperoni", "board", "pepperoni", "board"});
  EXPECT_EQ(DishAt("oven/slot0"), kPizza);
  EXPECT_EQ(DishAt("board"), "pepperonifood") << "the oven is full";
  Wait(2.1);
  Taps({"oven/slot0", "board"});
  EXPECT_EQ(DishAt("tray/slot0"), kPizza);
  Wait(2.1);
  Taps({"oven/slot0"});
  EXPECT_EQ(StateAt("oven/slot0"), FoodState::finish);

  bench->orders = {kPizza, "pepperonifood"};
  Taps({"oven/slot0", "tray/slot0"});
  EXPECT_THAT(bench->served, ElementsAre("pepperonifood:5", kPizza + ":9"));
}

TEST_F(Oven, AutoServingTakesOnlyBakedDishes) {
  Open("oven", {{"oven", 1}});
  bench->rule = TypeLevel2::notFire;
  Taps({"pepperoni", "board"});
  Wait(5.1);
  EXPECT_EQ(bench->breaches, 1);
  Taps({"pepperoni", "board"});

  bench->orders = {"pepperonifood"};
  SwitchOn(Booster::kAutoServing);
  // The wanted dish is still baking beside the burnt one, so it is refused now and served once its
  // 2 seconds are over.
  EXPECT_FALSE(kitchen->CheckFoodOnNewSyn("pepperonifood"));
  EXPECT_THAT(bench->served, IsEmpty());
  Wait(2.1);
  EXPECT_THAT(bench->served, ElementsAre("pepperonifood:5!"));
  EXPECT_EQ(StateAt("oven/slot0"), FoodState::fire);
  kitchen->ClearBurnt();
  EXPECT_EQ(StateAt("oven/slot0"), FoodState::wait);
}

}  // namespace
}  // namespace zaffrin
