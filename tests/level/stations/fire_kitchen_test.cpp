/*
 * Tests cooking by tap on a grill, an iron, a pot and a crepe pan: unlocking, burning, throwing
 * away, serving, boosters and the burn hints. A test opens a scene, may set the bench's orders or
 * rule, then mixes taps with waits that end just before or after a cooking or burning moment. What
 * the kitchen reports is read from the bench, and what lies where from the slots. Reopening a
 * scene brings a new bench, so earlier settings and counts do not carry over.
 */
#include "core/save/user_data.h"
#include "core/text/custom_localization.h"
#include "core/tutorial/tutorial_control.h"
#include "engine/inspect.h"
#include "level/stations/workshop.h"

namespace zaffrin {
namespace {

using testing::Contains;
using testing::ElementsAre;

class FireKitchen : public Workshop {
 protected:
  /// Leaves a patty on the grill until it has burnt.
  void BurnOne() {
    // The patty has to land in near/slot0, so that slot must be free before the call. A failed
    // ASSERT leaves only this helper, not the test.
    Taps({"patty"});
    Wait(5.1);
    ASSERT_EQ(StateAt("near/slot0"), FoodState::fire);
  }
  // Without it the first burn would bring the hint, whose throw is not counted as trash. Both
  // callers run it after Open and before anything burns.
  void SkipBurnHint() { Player().tutorial.tutorialfire = 1; }
  /// How often the new-food fanfare has sounded since the last call.
  static long Fanfares() {
    const auto sounds = engine::TakeSounds();
    return std::ranges::count(sounds, std::string("new_food"));
  }
};

TEST_F(FireKitchen, SharesSlotsInOrderAndLocksWhatIsLeftOver) {
  Open("grill", {}, /*levelUnlock=*/4);
  EXPECT_TRUE(IsShown("near/slot1"));
  EXPECT_FALSE(IsShown("far"));
  EXPECT_FALSE(IsShown("tomato"));
  EXPECT_FALSE(IsShown("tray/slot2"));
  // seen is a sorted set, so the names stand in alphabetical order, not in the order the stations
  // came up.
  EXPECT_THAT(bench->seen, ElementsAre("bun", "cheese", "patty", "tray"));
  EXPECT_EQ(Fanfares(), 1) << "one fanfare for the four new stations";

  Open("grill", {{"grill", 1}}, /*levelUnlock=*/5);
  EXPECT_TRUE(IsShown("tomato"));
  // near takes the first two patties and far/slot0 the third; the fourth finds no open slot.
  Taps({"patty", "patty", "patty", "patty"});
  EXPECT_EQ(StateAt("far/slot0"), FoodState::cook);
  EXPECT_EQ(StateAt("far/slot1"), FoodState::wait);
}

TEST_F(FireKitchen, AnEventLevelFollowsItsOwnUnlockTableAndHighlightsNothing) {
  Open("grill", StationTables{.dataUnlock = {{{"grill", 1}, {"tray", 1}, {"tomato", 1}, {"cheese", 0}}}});
  EXPECT_TRUE(IsShown("tomato"));
  EXPECT_FALSE(IsShown("cheese"));
  EXPECT_TRUE(bench->seen.empty());
  EXPECT_EQ(Fanfares(), 0);
}

TEST_F(FireKitchen, CookedFoodGoesOntoItsBaseAndToppingsComeInAnyOrder) {
  Open("grill", {{"bun", 1}});
  Taps({"patty"});
  Wait(1.9);
  Taps({"near/slot0"});
  EXPECT_EQ(StateAt("near/slot0"), FoodState::cook);
  Wait(0.2);
  Taps({"near/slot0"});
  EXPECT_EQ(StateAt("near/slot0"), FoodState::finish) << "there is no bun to put it on";

  // The first cheese has no bun to lie on and the last one is a duplicate, so neither counts. The
  // dish's name puts cheese before tomato although tomato was tapped first.
  Taps({"cheese", "bun", "near/slot0", "tomato", "cheese", "cheese"});
  bench->orders = {"bun_patty_cheese_tomato"};
  Taps({"tray/slot0"});
  // The upgraded bun is worth 2 and the patty as much again, cheese adds 100 and tomato 1000: 2 +
  // 2 + 100 + 1000 = 1104.
  EXPECT_THAT(bench->served, ElementsAre("bun_patty_cheese_tomato:1104")) << "the patty pays the bun's 2";
  EXPECT_EQ(DishAt("tray/slot0"), "");
  Wait(0.5);
  EXPECT_EQ(bench->arrived, 1);
}

TEST_F(FireKitchen, BurntFoodTakesTwoTapsWithinHalfASecond) {
  Open("grill");
  SkipBurnHint();
  BurnOne();
  DoubleTap("near/slot0", 31);
  EXPECT_EQ(StateAt("near/slot0"), FoodState::fire);
  // Lets the late second tap expire, or it would pair with the first tap of the next attempt.
  Wait(1);
  DoubleTap("near/slot0", 30);
  EXPECT_EQ(StateAt("near/slot0"), FoodState::wait);
  EXPECT_EQ(bench->trashed, 1);
}

TEST_F(FireKitchen, AWrongTapCountsUnlessASecondThrowsTheDishAway) {
  Open("grill");
  bench->rule = TypeLevel2::notclickfail;
  Taps({"bun"});
  DoubleTap("tray/slot0", 29);
  Wait(1);
  EXPECT_EQ(bench->trashed, 1);
  EXPECT_EQ(bench->breaches, 0);

  Taps({"bun"});
  DoubleTap("tray/slot0", 30);
  Wait(1);
  EXPECT_EQ(DishAt("tray/slot0"), "bun");
  EXPECT_EQ(bench->breaches, 1);
}

TEST_F(FireKitchen, TheFirstBurnEverIsABreachUnderBothRulesThatForbidIt) {
  for (TypeLevel2 rule : {TypeLevel2::notFire, TypeLevel2::all}) {
    Open("grill");
    bench->rule = rule;
    BurnOne();
    EXPECT_EQ(bench->breaches, 1);

    // This patty lands in near/slot1, since the burnt one still lies in slot0. It would burn about
    // 5 seconds after the tap; clearing at 4.5 restarts the delay, so it is still good at 7.
    Taps({"patty"});
    Wait(4.5);
    kitchen->ClearBurnt();
    EXPECT_EQ(StateAt("near/slot0"), FoodState::wait);
    Wait(2.5);
    EXPECT_EQ(StateAt("near/slot1"), FoodState::finish) << "the second chance restarts its burn delay";
  }
}

TEST_F(FireKitchen, TheFirstBurnIsTaughtAndALaterOneRemindedOfOnce) {
  Open("grill");
  bench->rule = TypeLevel2::notTrash;
  BurnOne();
  Wait(0.5);
  EXPECT_EQ(engine::TimeScale(), 0);
  EXPECT_THAT(Texts(), Contains(CustomLocalization::Localize("tut_not_fire")));
  DoubleTap("near/slot0");
  EXPECT_EQ(StateAt("near/slot0"), FoodState::wait);
  EXPECT_EQ(engine::TimeScale(), 1);
  EXPECT_EQ(bench->trashed, 0) << "the hint's throw is free";

  bench->rule = TypeLevel2::none;
  BurnOne();
  // The reminder comes between 6.5 and 7.5 seconds after BurnOne returns, so the two checks stand
  // on either side of it.
  Wait(6.5);
  EXPECT_FALSE(TutorialControl::IsShowing());
  Wait(1);
  EXPECT_TRUE(TutorialControl::IsShowing());
  DoubleTap("near/slot0");
  BurnOne();
  Wait(8);
  EXPECT_FALSE(TutorialControl::IsShowing());
}

TEST_F(FireKitchen, BoostersCookAtOnceKeepFromBurningAndServe) {
  Open("grill");
  SwitchOn(Booster::kInstantCook);
  Taps({"patty", "patty"});
  Wait(0.05);
  EXPECT_EQ(StateAt("near/slot1"), FoodState::finish);
  SwitchOn(Booster::kBurnProofer);
  Wait(10);
  EXPECT_EQ(StateAt("near/slot0"), FoodState::finish);

  Taps({"bun", "near/slot0"});
  bench->orders = {"bun_patty", "bun_patty_cheese"};
  SwitchOn(Booster::kAutoServing);
  Taps({"bun", "near/slot1", "cheese", "bun"});
  // The bun was put down while nobody wanted it, and changing the orders tells the kitchen
  // nothing; CheckFoodOnNewSyn makes it look again.
  bench->orders = {"bun"};
  EXPECT_TRUE(kitchen->CheckFoodOnNewSyn("bun"));
  EXPECT_THAT(bench->served, ElementsAre("bun_patty:2!", "bun_patty_cheese:102!", "bun:1!"));
  Wait(0.9);
  EXPECT_EQ(bench->arrived, 0) << "the carrier waits before it flies";
  Wait(0.3);
  EXPECT_EQ(bench->arrived, 3);
}

TEST_F(FireKitchen, AMustCleanKitchenFillsTheChosenGroupAndThenNeedsScrubbing) {
  Open("iron", {{"tray", 2}});
  Taps({"egg"});
  Wait(0.3);
  EXPECT_FALSE(IsShown("stations/egg")) << "the tool is in use";
  Wait(0.8);
  Taps({"iron/slot0"});
  EXPECT_EQ(DishAt("eggs2/slot0"), "egg");
  EXPECT_EQ(DishAt("hams0/slot0"), "");

  Taps({"ham"});
  Wait(1.1);
  Taps({"iron/slot0", "egg"});
  EXPECT_EQ(DishAt("hams2/slot0"), "ham");
  EXPECT_EQ(StateAt("iron/slot0"), FoodState::canclean);
  Taps({"iron/slot0"});
  Wait(1.3);
  Taps({"ham"});
  EXPECT_EQ(StateAt("iron/slot0"), FoodState::cook);
}

TEST_F(FireKitchen, AChosenFoodGoesOnlyToItsOwnCountersAlsoSlotBySlot) {
  Open("iron_slot", {{"tray", 2}});
  Taps({"egg"});
  Wait(1.1);
  Taps({"iron/slot0"});
  EXPECT_EQ(DishAt("eggs0/slot0"), "egg");
  EXPECT_EQ(DishAt("eggs1/slot0"), "") << "one dish, to the first counter that takes it";
  EXPECT_EQ(DishAt("hams0/slot0"), "");
}

TEST_F(FireKitchen, AReplayPotFillsDishesOnlyWhileItHolds) {
  Open("pot", {{"tray", 1}});
  Taps({"bun", "tray/slot0"});
  EXPECT_EQ(DishAt("shelf/slot0"), "bun") << "an empty counter has nothing to pass on";

  Taps({"pot/slot0"});
  Wait(1.1);
  Taps({"pot/slot0", "pot/slot0", "tray/slot0"});
  EXPECT_EQ(DishAt("shelf/slot0"), "bun_egg");
  EXPECT_EQ(DishAt("tray/slot0"), "egg");
  Wait(2);
  // The pot has stopped holding after 2 seconds, so this tap starts a new cook instead of filling
  // tray/slot1.
  Taps({"pot/slot0"});
  EXPECT_EQ(DishAt("tray/slot1"), "");
  EXPECT_EQ(StateAt("pot/slot0"), FoodState::cook);
}

TEST_F(FireKitchen, ASecondFoodWaitsForItsBaseAlsoAfterABurn) {
  Open("crepe");
  SkipBurnHint();
  // The first egg has no base yet and the second comes while the patty still cooks, so both are
  // refused.
  Taps({"egg", "patty", "egg"});
  Wait(10);
  EXPECT_EQ(DishAt("pan/slot0"), "patty") << "a prepared base never burns";
  Taps({"egg"});
  Wait(5.1);
  DoubleTap("pan/slot0");
  Taps({"egg"});
  EXPECT_EQ(DishAt("pan/slot0"), "");

  Taps({"patty"});
  Wait(1.1);
  Taps({"egg", "bun"});
  Wait(2.1);
  Taps({"pan/slot0"});
  EXPECT_EQ(DishAt("tray/slot0"), "bun_patty_egg");
}

TEST_F(FireKitchen, AOneTapKitchenLeavesAPreparedBaseForItsSecondFood) {
  Open("crepe_one_tap");
  Taps({"pan/slot0"});
  Wait(1.1);
  Taps({"pan/slot0"});
  EXPECT_EQ(StateAt("pan/slot0"), FoodState::wait) << "the base is not cooked afresh";
  Taps({"egg"});
  Wait(2.1);
  Taps({"bun", "pan/slot0"});
  EXPECT_EQ(DishAt("tray/slot0"), "bun_patty_egg");
}

}  // namespace
}  // namespace zaffrin
