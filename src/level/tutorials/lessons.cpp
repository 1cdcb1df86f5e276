/*
 * Holds the tutorial scripts as constant tables of steps and picks the one a level should play.
 * LessonFor matches the level's tutorial name against a table whose rows pair a check on the saved
 * progress with a script; SecondLessonFor handles one further lesson that runs while customers
 * already arrive. The scripts' small functions place customers, lay out dishes and, at the end,
 * start the spawner and record progress. Tutor holds scripts by reference between steps, so they
 * must stay in static storage, as these tables do.
 */
#include "level/tutorials/lessons.h"

#include <algorithm>

#include "core/save/user_data.h"
#include "level/flow/spawner.h"
#include "level/stations/automatic/automatic_kitchen.h"
#include "level/stations/counters/fire_counter.h"
#include "level/stations/kitchen_manager.h"

namespace zaffrin {
namespace {

using enum Aim::At;
using enum Outside;
using enum Touch;
using Name = BaseMap::TutorialName;

constexpr int kRightmostSpot = 3;
constexpr float kFrettingPatience = 0.2f;
constexpr double kQuietAfterCandy = 5;
// The candy and cupcake lessons pass these delays to CallGenMap when they end; the other lessons
// that end with it pass none.
constexpr double kQuietAfterCupcake = 2;

Tutorial& Flags() { return Player().tutorial; }
Spawner& Arrivals() { return *LevelPart::game().spawner; }

// A step's deeds are plain function pointers, so this wrapper gives them a customer without any
// arguments.
void PlaceCustomer() { Arrivals().PlaceTutorialCustomer(); }

/// Opens the doors, and records how many of the two first lessons are done.
template <int kDone>
void EndFirstLessons() {
  Arrivals().CallGenMap();
  // The maximum keeps a replay from lowering progress: with 2 saved, ending the first lesson with
  // kDone 1 still stores 2. Both counters get the same value, and indexTur is the one the due
  // checks read.
  DataPlayScenes->indexTur = Flags().tutorial = std::max(Flags().tutorial, kDone);
}

// The flag is a template argument because a script's end is a bare function pointer and can carry
// no data of its own.
template <int Tutorial::*kFlag, int kValue = 1>
void EndWith() {
  Arrivals().CallGenMap();
  Flags().*kFlag = kValue;
}

// Fry a doughnut, plate it, serve it, and serve a drink.
constexpr Step kFirstLevel[] = {
    {.text = "tut_level1_donut2", .mode = TapMode::kAnywhere, .outside = kSkip},
    {.text = "tut_level1_donut1", .spot = {kIngredient, 0}, .touch = kPress, .outside = kSkip},
    {.spot = {kKitchenPlace, 0}, .lasts = 4.02f, .outside = kSkip},
    {.spot = {kKitchenPlace, 0}, .touch = kPress, .tap = PlaceCustomer, .outside = kSkip},
    {.spot = {kCounterPlace, 0}, .spot1 = OnCustomer(0), .touch = kPress, .tap = PlaceCustomer, .outside = kSkip},
    {.spot = {kAutomaticPlace, 0, {1.3f, 1.3f}},
     .spot1 = OnCustomer(Aim::kLast),
     .touch = kPress,
     .running = true,
     .outside = kSkip},
};

// The same with a topping. Skipped at once, it comes again.
constexpr Step kSecondLevel[] = {
    {.spot = {kIngredient, 0}, .touch = kPress, .running = true, .outside = kSkip, .skipped = EndFirstLessons<1>},
    {.lasts = 4, .hidden = true},
    {.spot = {kKitchenPlace, 0}, .touch = kPress, .running = true, .outside = kSkip},
    {.spot = {kTopping, 0}, .touch = kPress, .running = true, .outside = kSkip},
    {.spot = {kCounterPlace, 0}, .spot1 = OnCustomer(0), .touch = kPress, .running = true, .outside = kSkip},
};

// The customer is placed only after the 7.2 seconds of cooking, so the last step's aim at the
// latest customer has one to find.
constexpr Step kLoveEvent[] = {
    {.text = "tut2_2", .spot = {kIngredient, 1}, .touch = kPress, .outside = kSkip},
    {.text = "tut2_1", .spot = {kKitchenPlace, 3}, .lasts = 7.2f},
    {.before = PlaceCustomer, .spot = {kKitchenPlace, 3}, .touch = kPress, .outside = kSkip},
    {.text = "tut3",
     .spot = {kCounterPlace, 3},
     .spot1 = OnCustomer(Aim::kLast),
     .bubble = {-4.5f, -2.5f},
     .touch = kPress,
     .outside = kSkip},
};

/// Three dishes stand ready for one customer.
void LayOutCombo() {
  // The loop below stops at the smaller of this and the number of counters, so a kitchen with one
  // counter gets one dish and a kitchen with none is left alone.
  constexpr size_t kCounters = 2;
  const KitchenManager& kitchen = LevelPart::kitchen();
  PlaceCustomer();
  for (size_t i = 0; i < std::min(kCounters, kitchen.spaceKitchenFireToOders.size()); ++i) {
    kitchen.spaceKitchenFireToOders[i]->AddOn("", "");
  }
  // Presses the station as the player would; Tutor uses the same call for a kPress step.
  Aim{kTopping, 0}.Press();
  if (!kitchen.kitchenAutoControls.empty()) kitchen.kitchenAutoControls.front()->FinishCook(0);
}

// The due check asks for 0, so either way of ending the lesson, both of which store this value,
// keeps it from coming back.
constexpr int kComboDone = 2;

// Finishing also raises the count of first lessons to 2. A skip at the second step runs that
// step's own deed instead, which sets tut_combo and leaves the count as it was.
void EndCombo() {
  EndFirstLessons<2>();
  Flags().tut_combo = kComboDone;
}

// After each of the three presses comes a step with a length or, at the end, a tap anywhere. The
// short steps repeat the text before them, so the guide stays up while the game runs for 0.5 or
// 0.8 seconds and the press can play out.
constexpr Step kCombo[] = {
    {.before = LayOutCombo, .text = "tut_combo", .mode = TapMode::kAnywhereAlike},
    {.text = "tut_level2",
     .spot = {kAutomaticPlace, 0},
     .bubble = {0, 1},
     .touch = kPress,
     .outside = kSkip,
     .outsideTaps = 3,
     .skipped = EndWith<&Tutorial::tut_combo, kComboDone>},
    {.text = "tut_level2", .bubble = {0, 1}, .mode = TapMode::kAnywhereClear, .lasts = 0.8f},
    {.text = "tut2_3",
     .spot = {kCounterPlace, 0},
     .bubble = {0, 1},
     .touch = kPress,
     .outside = kSkip,
     .outsideTaps = 3},
    {.text = "tut2_3", .bubble = {0, 1}, .mode = TapMode::kAnywhereClear, .lasts = 0.8f},
    {.text = "tut_combo2",
     .spot = {kCounterPlace, 1},
     .bubble = {-1, 0},
     .touch = kPress,
     .outside = kSkip,
     .outsideTaps = 3},
    {.text = "tut_combo2", .bubble = {-1, 0}, .mode = TapMode::kAnywhereClear, .lasts = 0.5f},
    {.text = "tut_combo3", .spot = OnHud(HudPlace::kComboStep, 2, {1.85f, 0.75f}), .mode = TapMode::kAnywhere},
};

// The bun first, and then what is cooked onto it.
constexpr Step kBurger[] = {
    {.text = "tut2_2", .mode = TapMode::kAnywhereClear, .outside = kSkip},
    {.spot = {kTopping, 3}, .touch = kPress, .outside = kSkip},
    {.spot = {kIngredient, 0}, .touch = kPress, .outside = kSkip},
    {.text = "tut2_1", .spot = {kKitchenPlace, 0}, .lasts = 5.2f},
    {.before = PlaceCustomer, .spot = {kKitchenPlace, 0}, .touch = kPress, .outside = kSkip},
    {.text = "tut3",
     .spot = {kCounterPlace, 0},
     .spot1 = OnCustomer(Aim::kLast),
     .bubble = {-4.5f, -2.5f},
     .touch = kPress,
     .outside = kSkip},
};

// The flag is set as the first step begins, so the end has nothing to record and a level left
// halfway does not repeat the lesson. No step here skips: enough taps outside count as a tap on
// the spotlight.
constexpr Step kNewTopping[] = {
    {.before = [] { Flags().tutoriallevel5 = 1; }, .lasts = 1, .hidden = true},
    {.before = [] { Arrivals().PlaceTutorialCustomer(1, kRightmostSpot); },
     .text = "tut4",
     .spot = {kTopping, 3, {1.3f, 1.3f}},
     .spot1 = OnCustomer(Aim::kLast),
     .bubble = {-4, -1},
     .outside = kSameAsTap},
};

// Both customers are given the low patience, and the first step then lights up orders 0 and 1.
void LayOutCandy() {
  Arrivals().PlaceTutorialCustomer(kFrettingPatience, 0);
  Arrivals().PlaceTutorialCustomer(kFrettingPatience, 0);
  // Counting at the start moves the lesson on to the next world: a count of 1 is due in world 1,
  // becomes 2 here, and is due again in world 2.
  ++Flags().tut_candy;
}

// The last step calls the game's candy directly and not the HUD button's handler, so the lesson
// does not go through the code that takes one from the player's stock.
constexpr Step kCandy[] = {
    {.before = LayOutCandy,
     .text = "tut_candy2",
     .spot = {kOrder, 0, {1.8f, 2}, {0.2f, 0}},
     .spot1 = {kOrder, 1, {1.8f, 2}, {0.4f, 0}},
     .bubble = {-1.5f, 0.5f},
     .turned = true,
     .outside = kSameAsTap,
     .outsideTaps = 1},
    {.text = "tut_candy",
     .spot = OnHud(HudPlace::kCandy),
     .bubble = {-1.5f, 1},
     .touch = kHand,
     .tap = [] { LevelPart::game().Candy(); },
     .outside = kSameAsTap},
};

void LayOutCupcake() {
  Arrivals().PlaceTutorialCustomer(kFrettingPatience, kRightmostSpot);
  ++Flags().tut_cupcake;
}

// AutoCupCake is the entry without a stock check, so this step works for a player who owns no
// cupcakes.
constexpr Step kCupcake[] = {
    {.before = LayOutCupcake,
     .text = "tut_cupcake2",
     .spot = {kOrder, 0, {2, 2}},
     .bubble = {-3, 0.5f},
     .outside = kSameAsTap,
     .outsideTaps = 1},
    {.text = "tut_cupcake",
     .spot = OnHud(HudPlace::kCupcake),
     .touch = kHand,
     .tap = [] { LevelPart::hud().AutoCupCake(); },
     .outside = kSameAsTap},
};

// The search stops at the first row with the level's name, so a second row with the same name
// would never be reached. Each check must turn false through something its script writes, or the
// lesson would return every time.
constexpr Lesson kLessons[] = {
    {Name::Tut_Donut, [] { return DataPlayScenes->indexTur == 0; }, {kFirstLevel, EndFirstLessons<1>}},
    {Name::Tut_Event_love,
     [] { return Flags().tutorialevent1 == 0; },
     {kLoveEvent, EndWith<&Tutorial::tutorialevent1>}},
    {Name::Tut_Combo, [] { return Flags().tut_combo == 0; }, {kCombo, EndCombo}},
    {Name::Tut_Burger, [] { return Flags().tutorial2 == 0; }, {kBurger, EndWith<&Tutorial::tutorial2>}},
    {Name::Tut_Donut2, [] { return Flags().tutoriallevel5 == 0; }, {kNewTopping, [] { Arrivals().GenMapFirt(); }}},
    // These two come once in every world.
    {Name::Tut_Candy,
     [] { return Flags().tut_candy == Player().selectworld; },
     {kCandy, [] { Arrivals().CallGenMap(kQuietAfterCandy); }}},
    {Name::Tut_Cupcake,
     [] { return Flags().tut_cupcake == Player().selectworld; },
     {kCupcake, [] { Arrivals().CallGenMap(kQuietAfterCupcake); }}},
};

// With progress at 1, a skip at the first step stores max(1, 1) = 1 and the lesson stays due; a
// finish or a later skip stores 2.
constexpr Script kSecondLesson{kSecondLevel, EndFirstLessons<2>};

}  // namespace

const Script* LessonFor(const BaseMap& level) {
  const auto lesson = std::ranges::find(kLessons, level.tut_name, &Lesson::name);
  // A lesson that is found but no longer due gives null as well, and the level then starts like an
  // ordinary one.
  return lesson != std::end(kLessons) && lesson->due() ? &lesson->script : nullptr;
}

// Exactly 1 is wanted: at 0 the first lesson is not yet recorded, and at 2 this one is done.
const Script* SecondLessonFor(const BaseMap& level) {
  return level.tut_name == Name::Tut_Donut1 && DataPlayScenes->indexTur == 1 ? &kSecondLesson : nullptr;
}

}  // namespace zaffrin
