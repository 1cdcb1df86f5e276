/*
 * Plays the tutorials and hints by tapping where they point, and checks that they speak at the
 * right moment, stop the clock, give the game back and do not return. The tests usually set flags
 * in Player().tutorial before a level opens, because those flags decide which lessons are due.
 * They then follow the hand or tap the spotlight, and ExpectFreeToPlay confirms the end. Further
 * helpers compare rectangles on the canvas to show that guide and ring cover nothing they should
 * leave in sight.
 */
#include <set>

#include "core/scenes/loading_control.h"
#include "core/tutorial/tutorial_control.h"
#include "level/level_test.h"
#include "level/stations/kitchen_manager.h"

namespace zaffrin {
namespace {

class Lessons : public LevelTest {
 protected:
  /// Waits for the hand, and taps where it points.
  void FollowHand(int times = 1) {
    for (int i = 0; i < times; ++i) {
      // The hand comes back when the next step is ready, so it is awaited before each tap.
      WaitUntil([&] { return IsShown("tutorial/hand"); });
      Tap(kSpotlight);
    }
  }
  void TapOutside(int times) {
    // A fixed point away from the spotlight, for tapping past a speech or skipping a lesson.
    for (int i = 0; i < times; ++i) driver.TapAt({1270, 710});
  }
  // Both halves matter: a lesson sets the time scale to 0, and one that closed without restoring
  // it would leave the level frozen.
  static void ExpectFreeToPlay() {
    EXPECT_FALSE(TutorialControl::IsShowing());
    EXPECT_EQ(engine::TimeScale(), 1);
  }
  static Tutorial& Flags() { return Player().tutorial; }
  /// The guide and its bubble hide no part of an order.
  static void ExpectOrdersInSight() {
    const engine::Node* guide = engine::SceneRoot().Find("tutorial/speech");
    ASSERT_TRUE(guide && guide->activeInScene());
    const engine::Rect spoken = guide->ToCanvas().Bounds(guide->Box());
    for (const engine::Rect& order : game().crowd->Orders()) {
      // Within gives the part of the bubble that lies inside the order, so an empty result means
      // that they do not overlap.
      EXPECT_TRUE(spoken.Within(order).Empty())
          << "the guide covers an order at " << order.min.x << ", " << order.min.y;
    }
  }
  /// The guide and its bubble hide nothing that the screen marks as what its lessons speak of.
  static void ExpectSubjectsInSight() {
    const engine::Node* guide = engine::SceneRoot().Find("tutorial/speech");
    ASSERT_TRUE(guide && guide->activeInScene());
    const engine::Rect spoken = guide->ToCanvas().Bounds(guide->Box());
    const std::vector<engine::Rect> subjects = LessonSubject::Shown();  // the popup has settled
    // Without a marked subject the loop below would pass having compared nothing.
    EXPECT_FALSE(subjects.empty());
    for (const engine::Rect& subject : subjects) {
      EXPECT_TRUE(spoken.Within(subject).Empty()) << "the guide covers " << subject.min.x << ", " << subject.min.y;
    }
  }
  /// The spotlight and the ring drawn round it stand wholly on screen.
  static void ExpectRingOnScreen() {
    const engine::Rect screen = engine::Rect::Around({}, engine::kCanvas);
    const engine::Node* spot = engine::SceneRoot().Find("tutorial/spot");
    ASSERT_TRUE(spot && spot->activeInScene() && spot->ChildCount() > 0);
    // The ring is the spot's first child, which is why the assertion above asks for a child.
    for (const engine::Node* part : std::initializer_list<const engine::Node*>{spot, &spot->Child(0)}) {
      const engine::Rect shown = part->ToCanvas().Bounds(part->Box());
      // A part that is cut by the screen's edge comes back smaller than it was, and the comparison
      // fails.
      EXPECT_EQ(shown.Within(screen), shown)
          << "the ring reaches " << shown.min.x << ", " << shown.min.y << " to " << shown.max.x << ", " << shown.max.y;
    }
  }
};

TEST_F(Lessons, ANewPlayerTapsPlayIsTaughtAndWins) {
  Launch();
  Tap("DataLevelControl::Play");
  // Catches the moment when the lesson has begun behind a curtain that is still closed. The
  // assertion that follows makes sure that the silence is tested in that state.
  WaitUntil([] { return engine::SceneName() == "Restaurent1" && TutorialControl::IsShowing(); });
  Wait(0.3);
  ASSERT_TRUE(LoadingControl::IsShowing()) << "the curtain has opened already";
  EXPECT_FALSE(Says("tut_level1_donut2")) << "the guide speaks between the drapes";
  WaitForScene("Restaurent1");
  WaitUntil([&] { return Says("tut_level1_donut2"); }, 1);
  EXPECT_EQ(engine::TimeScale(), 0);
  Tap(kSpotlight);
  FollowHand(4);
  ExpectFreeToPlay();
  EXPECT_EQ(game().countValueViewT1(), game().baseMap->valueType1 - 2) << "the lesson served two customers";
  EXPECT_EQ(Flags().tutorial, 1);
  PlayToWin();
}

TEST_F(Lessons, SkippingWhileTheDoughFriesEndsTheLessonForGood) {
  Launch();
  OpenLevel(1);
  Tap(kSpotlight);
  FollowHand();
  TapOutside(2);
  // Leaves time for a later step to show itself, had the skip ended only the current one.
  Wait(6);
  ExpectFreeToPlay();
  // Skipping sets the same flag as finishing, so the lesson counts as given.
  EXPECT_EQ(Flags().tutorial, 1);
  EXPECT_FALSE(Customers().empty());
}

TEST_F(Lessons, TheSecondLevelTeachesAToppingWithoutDoublingTheArrivals) {
  Launch({.progress = "0:1"});
  // Marks the first lesson as done, so that this level brings the second.
  Flags().tutorial = 1;
  OpenLevel(2);
  FollowHand(4);
  ExpectFreeToPlay();
  EXPECT_EQ(Flags().tutorial, 2);
  EXPECT_GT(game().curTarget(), 0);

  // The characters waiting off stage. Just before the next arrival is due there must be one more,
  // the served customer who left. A second round of arrivals started by the lesson would have
  // taken somebody out again.
  const size_t idle = game().crowd->character().size();
  Wait(game().baseMap->timeDelaySpawn - 0.1);
  EXPECT_EQ(game().crowd->character().size(), idle + 1) << "one has left, and nobody else has set out";
  PlayToWin();
}

TEST_F(Lessons, TheComboLessonMakesAComboAndComesOnce) {
  Launch({.progress = "0:2"});
  Flags().tut_combo = 0;
  OpenLevel(3);
  Tap(kSpotlight);
  FollowHand(3);
  WaitUntil([&] { return Says("tut_combo3"); });
  // The lesson ends exactly on the first combo step of the map.
  EXPECT_EQ(game().curValueCombo(), game().baseMap->combo[0]);
  Tap(kSpotlight);
  ExpectFreeToPlay();
  PlayToWin();
  User().levelSave.saveMap[2].indexChil = 1;
  // The flag set by the first run keeps the lesson away this time.
  OpenLevel(3);
  ExpectFreeToPlay();
}

TEST_F(Lessons, TheComboLessonsGuideLeavesTheOrderInSightWhereverItsCustomerStands) {
  Launch({.progress = "0:2"});
  std::set<float> spots;
  for (int start = 0; start < 4; ++start) {
    // Cleared on each pass, because a finished lesson marks itself as given.
    Flags().tut_combo = 0;
    OpenLevel(3);
    WaitUntil([&] { return Says("tut_combo"); });
    ASSERT_EQ(Customers().size(), 1u);
    spots.insert(Customers().front()->WorldPosition().x);
    ExpectOrdersInSight();
    Tap(kSpotlight);
    for (const char* text : {"tut_level2", "tut2_3", "tut_combo2"}) {
      WaitUntil([&] { return Says(text) && IsShown("tutorial/hand"); });
      ExpectOrdersInSight();
      Tap(kSpotlight);
    }
  }
  // The position varies between starts. Had it stayed the same, the four passes would have tested
  // a single layout.
  EXPECT_GE(spots.size(), 2u) << "the customer stood in one place only";
}

TEST_F(Lessons, TheFifthLevelShowsItsToppingAndThenOpens) {
  Launch({.progress = "0:4"});
  Flags().tutoriallevel5 = 0;
  OpenLevel(5);
  WaitUntil([&] { return Says("tut4"); });
  EXPECT_EQ(Customers().front()->listFood().front().id, "donut_sprinkles");
  Tap(kSpotlight);
  ExpectFreeToPlay();
  PlayToWin();
}

TEST_F(Lessons, TheDinerTeachesItsBunBeforeThePatty) {
  Launch({.progress = "0:35"});
  Flags().tutorial2 = 0;
  *DataPlayScenes = {.level = 35, .typeWorld = "Trials", .isTest = true, .levelname = "6-2"};
  EnterShop("Restaurent2");
  Tap(kSpotlight);
  FollowHand(4);
  ExpectFreeToPlay();
  EXPECT_EQ(game().curTarget(), 1);
  EXPECT_EQ(Flags().tutorial2, 1);
}

TEST_F(Lessons, TheLoveEventTeachesItsKitchenOnce) {
  LaunchVeteran();
  Flags().tutorialevent1 = 0;
  // Begins at the event's first level, where its lesson belongs.
  User().eventData.dataEventLove.level_index = 0;
  EnterShop("LoveEventRestaurent");
  ASSERT_EQ(game().nameEvent, kLoveEvent);
  FollowHand(3);
  ExpectFreeToPlay();
  EXPECT_EQ(Flags().tutorialevent1, 1);
  EXPECT_GT(game().curTarget(), 0) << "the lesson's customer was served";
  EnterShop("LoveEventRestaurent");
  // Waits for a normal order, so that a repeated lesson would have had its chance to appear.
  WaitForOrders(1);
  ExpectFreeToPlay();
}

TEST_F(Lessons, CandyAndCupcakeAreShownOnImpatientCustomersAndCostAtMostTheCupcake) {
  Launch({.progress = "0:30"});
  Flags().tut_candy = Flags().tut_cupcake = 0;
  Stock(StringData::ItemCandyRain) = Stock(StringData::ItemCupCake) = 3;
  // The trial and the number of customers its lesson begins with: two for the candy, one for the
  // cupcake.
  for (const auto& [tier, customers] : {std::pair("5-1", 2u), {"5-2", 1u}}) {
    SCOPED_TRACE(tier);
    OpenTrial(tier);
    ASSERT_EQ(Customers().size(), customers);
    // The lesson holds its customer at a fifth of the patience, and the item must bring it above
    // 0.9.
    EXPECT_NEAR(Customers().back()->Patience(), 0.2, 0.01);
    TapOutside(1);
    FollowHand();
    Wait(1);
    ExpectFreeToPlay();
    EXPECT_GT(Customers().front()->Patience(), 0.9);
    // One order more than the lesson had shows that customers go on arriving.
    WaitForOrders(customers + 1);
    OpenTrial(tier);
    ExpectFreeToPlay();
  }
  // The candy lesson takes nothing from the stock, while the cupcake lesson uses one, so 3 becomes
  // 2.
  EXPECT_EQ(Stock(StringData::ItemCandyRain), 3);
  EXPECT_EQ(Stock(StringData::ItemCupCake), 2);
}

TEST_F(Lessons, TheCandyHintsCustomersStillGetAnAutomaticCupcakeLater) {
  Launch({.progress = "0:30"});
  Flags().tut_candy = 0;
  Player().newCupcake.isAutoCupcake = true;
  Stock(StringData::ItemCupCake) = 1;
  OpenTrial("5-1");
  // Keeps hold of this one customer, whose patience the hint fills up and the test then watches
  // run down again.
  const auto customer = Customers().front();
  TapOutside(1);
  FollowHand();
  Wait(1);
  ASSERT_GT(customer->Patience(), 0.9);
  // The automatic cupcake is due below half patience. The stock of one dropping to 0 shows that it
  // was used.
  WaitUntil([&] { return customer->Patience() < 0.5f; }, 40);
  Wait(0.4);
  EXPECT_EQ(Stock(StringData::ItemCupCake), 0);
}

TEST_F(Lessons, EachHintComesOnceAndOneToAStart) {
  LaunchVeteran();
  // Assigning a fresh value clears the other flags too, which makes all the hints in the table due
  // again.
  Flags() = {.tutorial = 2};
  Player().newData1_46 = {};
  struct Case {
    const char* tier;
    std::vector<const char*> texts;
  };
  // The rows build on one another, as the flags last from start to start. Trial 5-3 has two hints
  // and gives one at each of two starts, then none at the third. The two texts of 2-3 belong to
  // one hint.
  const Case cases[] = {{"4-3", {"tut_timemode"}},
                        {"4-3", {}},
                        {"3-1", {"tut_notfire"}},
                        {"3-3", {"tut_notangry"}},
                        {"4-2", {"tut_click_fail"}},
                        {"5-3", {"tut_combo_mode"}},
                        {"5-3", {"tut_nottrash"}},
                        {"5-3", {}},
                        {"2-3", {"tut_like1", "tut_like2"}},
                        {"2-3", {}}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.tier);
    OpenTrial(row.tier);
    for (const char* text : row.texts) {
      WaitUntil([&] { return Says(text); }, 5);
      EXPECT_EQ(engine::TimeScale(), 0);
      Tap(kSpotlight);
    }
    // An order and a further second of play give an unwanted extra hint time to appear.
    WaitForOrders(1);
    Wait(1);
    ExpectFreeToPlay();
  }
}

TEST_F(Lessons, TheFirstLikeHintPointsAtTheLikeOfTheCustomerWhoHasJustComeIn) {
  LaunchVeteran();
  OpenTrial("2-3");
  WaitForOrders(1);
  const auto waiting = Customers().front();
  Wait(1);
  // Cleared once the first order is waiting, so that the next arrival sets off the hint.
  Flags().firstlike = 0;
  WaitForOrders(2);
  // Tells the two apart by identity and does not rely on the order of the list.
  const auto newcomer = Customers().front() == waiting ? Customers().back() : Customers().front();
  WaitUntil([&] { return Says("tut_like1"); }, 1);
  Tap(kSpotlight);
  ASSERT_TRUE(Says("tut_like2"));
  const engine::Node* spot = engine::SceneRoot().Find("tutorial/spot");
  ASSERT_NE(spot, nullptr);
  // Near the screen's edge the ring moves in, but it still circles the like.
  const float radius = spot->Size().x * spot->scale().x / 2 / engine::kPixelsPerUnit;
  EXPECT_LT((spot->WorldPosition() - newcomer->bubble().LikePosition()).Length(), radius * 0.75f);
}

TEST_F(Lessons, NewBoostersAreExplainedInTurnAndALessonOutlivesThem) {
  Launch();
  Stock(StringData::Itemx2Coin) = Stock(StringData::ItemCrazyCombo) = 1;
  *DataPlayScenes = {.typeWorld = "World1", .listBoots = {0, 1, 1}};
  EnterShop();
  Tap(kSpotlight);
  FollowHand();
  // The explanations cut into the running dough lesson, which then goes on for three more steps of
  // the hand.
  for (const char* text : {"tut_price_doubler", "tut_crazy_combo"}) {
    WaitUntil([&] { return Says(text); }, 1);
    Tap(kSpotlight);
  }
  FollowHand(3);
  ExpectFreeToPlay();
  EXPECT_EQ(Flags().tutorial, 1);
}

TEST_F(Lessons, ThePauseHintLeavesTheGameStoppedBehindTheMenu) {
  Launch({.progress = "0:22"});
  Flags().firstpause = 0;
  *DataPlayScenes = {.level = 22, .typeWorld = "Trials", .isTest = true, .levelname = "4-3"};
  EnterShop();
  WaitUntil([&] { return IsShown("tutorial/hand"); });
  Wait(0.5);
  ExpectRingOnScreen();
  Tap(kSpotlight);
  WaitUntil([&] { return Says("tut_pause2"); }, 1);
  Wait(0.5);
  ExpectSubjectsInSight();
  Tap(kSpotlight);
  EXPECT_THAT(Popups(), testing::ElementsAre("pause_menu"));
  // The lesson is over, and the time scale of 0 now belongs to the menu. Orders come in after Back
  // only if closing the menu starts the clock again.
  EXPECT_EQ(engine::TimeScale(), 0);
  Wait(0.5);
  driver.Back();
  WaitForOrders(1);
}

TEST_F(Lessons, TheClosingSignStepsOutOfABurnHintsRingsAndHangsBackAfter) {
  // Measures the sign's place anew at each call. The node is dereferenced unchecked, so the sign
  // must be in the scene.
  const auto board = [] {
    const engine::Node& look = *engine::SceneRoot().Find("closing_sign/board");
    return look.ToCanvas().Bounds(look.Box());
  };
  LaunchVeteran();
  OpenLevel(4);  // a timed level, whose sign comes out near the end
  // Put on so that it burns once the sign is out, and is reminded of before the time is up.
  const int lead = game().baseMap->timeDelaySpawn + 15;
  WaitUntil([&] { return game().countValueViewT1() <= lead; }, 120);
  Tap(kDough);
  WaitUntil([&] { return IsShown("closing_sign"); }, 30);
  Wait(2);  // it has swung to rest
  const engine::Rect home = board();
  WaitUntil([&] { return Says("tut_not_fire"); }, 30);
  Wait(0.5);
  EXPECT_TRUE(IsShown("closing_sign"));
  const engine::Rect aside = board();
  EXPECT_NE(aside, home);
  for (const std::string_view path : {"tutorial/spot", "tutorial/spot1", "tutorial/speech"}) {
    const engine::Node* shown = engine::SceneRoot().Find(path);
    ASSERT_TRUE(shown && shown->activeInScene()) << path;
    // Takes in the first child, such as a ring round a spot. A node without children is simply
    // compared twice.
    for (const engine::Node* part : {shown, shown->ChildCount() > 0 ? &shown->Child(0) : shown}) {
      EXPECT_TRUE(part->ToCanvas().Bounds(part->Box()).Within(aside).Empty()) << path << " covers the sign";
    }
  }
  DoubleTap("TutorialControl::DoubleClick");
  EXPECT_FALSE(TutorialControl::IsShowing());
  Wait(0.5);
  // Exact equality: the sign returns to the very place where it hung before the hint.
  EXPECT_EQ(board(), home);
}

TEST_F(Lessons, TheThirdDishThrownAwayBringsAHint) {
  LaunchVeteran();
  Flags().countnotfire = 2;
  OpenTrial("4-3");
  // The fourth dish is there to show that the hint does not come again.
  for (int thrown = 1; thrown <= 4; ++thrown) {
    PlateDoughnut();
    DoubleTap(kPlate);
    EXPECT_EQ(Says("tut_somuchtrash"), thrown == 3) << thrown;
    if (thrown == 3) TapOutside(3);
    ExpectFreeToPlay();
  }
  // Four dishes were thrown away but the count rose by one, from 2 to 3.
  EXPECT_EQ(Flags().countnotfire, 3);
}

}  // namespace
}  // namespace zaffrin
