/*
 * Tests kitchens whose portions pass from cooking slots or stores to places on counters. A test
 * opens a scene, lets time pass, then taps and compares the dishes, the slot states and the
 * bench's tallies of served and thrown-away food. The orders belong to the bench that Open
 * fetches, so they are set after it.
 */
#include "level/stations/workshop.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using AutomaticKitchen = Workshop;

TEST_F(AutomaticKitchen, CooksByItselfAndAgainForEachPortionServed) {
  Open("urn", {{"urn", 1}});
  EXPECT_FALSE(IsShown("urn/counter2"));
  Wait(2.2);
  bench->orders = {"cola", "cola_cheese"};
  Taps({"cheese", "counter1/place0"});
  EXPECT_EQ(StateAt("urn/slot0"), FoodState::wait);
  EXPECT_EQ(StateAt("urn/slot1"), FoodState::cook);
  Taps({"counter0/place0"});
  // Cheese adds 100 to the cola's 7. It went onto the cola on counter0, so the tap on counter1
  // served the plain one first.
  EXPECT_THAT(bench->served, ElementsAre("cola:7", "cola_cheese:107"));
}

TEST_F(AutomaticKitchen, APortionIsThrownAwayWithinFourTenthsOfASecond) {
  Open("urn");
  Wait(2.2);
  // The limit itself is too late: taps 24 steps apart count as two single taps, 23 apart as a
  // throw.
  DoubleTap("counter0/place0", 24);
  EXPECT_EQ(bench->trashed, 0);
  Wait(1);
  DoubleTap("counter0/place0", 23);
  EXPECT_EQ(bench->trashed, 1);
  Taps({"urn/body"});
  EXPECT_EQ(StateAt("urn/slot0"), FoodState::cook);
}

TEST_F(AutomaticKitchen, AutoServingKeepsItCooking) {
  Open("urn");
  bench->orders = {"cola", "cola"};
  SwitchOn(Booster::kAutoServing);
  Wait(6.3);
  EXPECT_THAT(bench->served, ElementsAre("cola:7!", "cola:7!"));
  EXPECT_EQ(DishAt("counter0/place0"), "cola");
}

TEST_F(AutomaticKitchen, TheMoverVisitsEverySlotAndGoesHome) {
  Open("urn", {{"urn", 2}});
  const engine::Node& mover = *engine::SceneRoot().Find("mover");
  // mover refers to the live node, so each check reads its present position.
  const auto reaches = [&](float x) { WaitUntil([&] { return std::abs(mover.position().x - x) < 0.01f; }, 3); };
  const float home = mover.position().x;
  for (float slot : {-70, 0, 70}) reaches(slot);
  reaches(home);
}

TEST_F(AutomaticKitchen, AFeedingCounterTopsDishesAndNeverServes) {
  Open("feeder");
  Wait(3);
  EXPECT_EQ(DishAt("urn/place0"), "");
  Taps({"patty"});
  Wait(2.1);
  bench->orders = {"patty"};
  Taps({"urn/place0"});
  EXPECT_EQ(DishAt("urn/place0"), "patty");
  Taps({"bun", "urn/place0"});
  EXPECT_EQ(DishAt("tray/slot0"), "bun_patty");
  EXPECT_EQ(DishAt("urn/place0"), "");
  EXPECT_EQ(StateAt("urn/slot0"), FoodState::wait);
}

TEST_F(AutomaticKitchen, StoresGiveUpAPortionOnlyWhenItIsTaken) {
  Open("stores");
  Taps({"press/body"});
  Wait(1.2);
  Taps({"eggs/place0", "press/counter0/place0", "dough/place0"});
  EXPECT_EQ(StateAt("pan/slot0"), FoodState::cook);
  EXPECT_EQ(DishAt("press/counter0/place0"), "");
  EXPECT_EQ(DishAt("dough/place0"), "bun") << "the pan was full";

  Wait(1.1);
  // The pan is emptied first, so the tap on the dough that was refused above now takes its
  // portion.
  Taps({"pan/slot0", "dough/place0"});
  EXPECT_EQ(DishAt("dough/place0"), "");
  Wait(1.1);
  Taps({"pan/slot0", "eggs/place0"});
  EXPECT_EQ(StateAt("pan/slot0"), FoodState::finish) << "one cook had filled both trays";
  EXPECT_EQ(DishAt("tray0/slot0"), "bun_egg");
  EXPECT_EQ(DishAt("tray1/slot0"), "bun");
}

}  // namespace
}  // namespace zaffrin
