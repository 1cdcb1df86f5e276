/*
 * Plays a customer's visit from door to door. CallStart prepares the figure once; Init or
 * InitTuotial then begins a visit, and ShowOrder puts it at the counter, where OnUpdate runs its
 * patience down. EatFood takes a dish off the order and EndMoveFood follows it until it is eaten.
 * A visit ends through EndHappy or OutEndTime, both of which go through WalkOut and hand the
 * figure back to the crowd. listFood_ holds dishes not yet served, while visit_.countIdFood counts
 * those not yet eaten.
 */
#include "level/customers/customer.h"

#include <algorithm>

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "engine/widgets/figure.h"
#include "events/calendar/event_manager.h"
#include "level/boosters/treats.h"
#include "level/customers/crowd.h"
#include "level/effects/level_effects.h"
#include "level/flow/level_clock.h"
#include "level/scoring/combo.h"
#include "level/scoring/goal.h"
#include "level/stations/dish/food_render.h"
#include "level/stations/kitchen_manager.h"
#include "level/tutorials/tutor.h"
#include "platform/random.h"
#include "services/analytics/mission_counter.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using engine::Vec2;

/// The distance that a customer walks in a level's `timeMove`: the screen, and two units to each side.
constexpr float sizeWidth = 4 + engine::kCanvas.x / engine::kPixelsPerUnit;
constexpr double kEatingSeconds = 1;
/// An auto-served dish is picked up before it flies.
constexpr double kAutoServingSeconds = 0.6;
constexpr float kCandySeconds = 0.2f;
// Shares of full patience.
constexpr float kPatiencePerDish = 0.25f;
constexpr float kLikesAbove = 0.5f;
constexpr int kBeginnerLevels = 3;
constexpr int kLastBattlePassLevel = 30;

/// Nobody walks out on a player who is new to a world, or on the first tier of its first levels.
bool IsBeginner() {
  const DataLevelSave& progress = User().levelSave;
  const int played = DataPlayScenes->level;
  // With three or more levels unlocked, level index 2 is still forgiving at indexChil 1, but not
  // at 2. The test of played also keeps the look into saveMap to the first three entries.
  return progress.levelUnlock < kBeginnerLevels || (played < kBeginnerLevels && progress.saveMap[played].indexChil < 2);
}

bool BringsFlower() {
  return EventManager::Runs(EventSpecialState::MotherDay) &&
         Player().datalevel.front().levelUnlock >= RemoteConfigController::instance->level_open_event_plaing;
}

bool EarnsExperience() {
  return User().eventData.dataBattlePass.level < kLastBattlePassLevel && EventManager::CheckBattlePass();
}

// One and two dishes have ranges of their own; any other count uses tip3.
int DrawTip(const BaseMap& level, size_t dishes) {
  const auto& range = dishes == 1 ? level.tip1 : dishes == 2 ? level.tip2 : level.tip3;
  return platform::RandomInt(range[0], range[1]);
}

Vec2 AnyDoor(const KitchenManager& kitchen) {
  // The upper bound is the size itself, so this relies on RandomInt leaving it out, and on there
  // being at least one door.
  return kitchen.posClamp[platform::RandomInt(0, kitchen.posClamp.size())]->WorldPosition();
}

}  // namespace

ENGINE_DESCRIBE(CharcterOder) {
  FIELD(anim);
  FIELD(objFood);
  FIELD(audiOder);
  FIELD(audioSayHi);
  FIELD(audioImpatient);
}

void CharcterOder::CallStart(const BaseCustomer& kind, int customerLevel) {
  id = kind.id;
  anim->node().Get<engine::Figure>()->SetSkin(kind.skin);
  // Full patience is the level's time plus the kind's own: 20 and 5 give 25. timeWaitOri keeps it
  // for later visits, while timeWait_ runs down.
  timeWait_ = timeWaitOri = level().timeWait + kind.WaittingTime.at(customerLevel);
  tipBonus_ = kind.MaxTip.at(customerLevel);
  node().SetWorldPosition(kitchen().posClamp.front()->WorldPosition());
  SetActive(false);
}

// Coming in.

void CharcterOder::BeginVisit(const std::vector<int>& idFood, engine::Node& pos, int tipBonus) {
  const std::vector<std::string>& menu = kitchen().idFoodOder;
  std::vector<std::string> dishes;
  listFood_.clear();
  // Dishes beyond the places on the board are dropped.
  for (int place = 0; place < std::min<int>(idFood.size(), objFood->Places()); ++place) {
    const int entry = idFood[place];
    // An entry outside the menu becomes its first dish, so the menu must not be empty.
    dishes.push_back(menu[entry >= 0 && entry < std::ssize(menu) ? entry : 0]);
    listFood_.push_back({dishes.back(), place});
  }
  // Replacing the whole record clears what the last visit left behind, such as thanked, leaving
  // and isDecrease.
  visit_ = {.posMove = &pos, .countIdFood = static_cast<int>(dishes.size())};
  // The bonus is a percentage and the division drops the remainder: a draw of 7 with a bonus of 10
  // gives 770 / 100, which is 7.
  if (Goal::Is(TypeLevelTarget::gold)) visit_.valueTip = DrawTip(level(), dishes.size()) * (100 + tipBonus) / 100;

  SetActive(true);
  objFood->Write(dishes);
  objFood->ShowLike(Goal::Is(TypeLevelTarget::like));
  SetTimeWait(timeWaitOri);
  game().crowd->SetOut(*this, pos);
}

void CharcterOder::Init(const std::vector<int>& idFood, engine::Node& pos) {
  BeginVisit(idFood, pos, tipBonus_);
  const Vec2 door = AnyDoor(kitchen());
  node().SetWorldPosition(door);
  WalkTo(pos.WorldPosition(), std::abs(pos.WorldPosition().x - door.x), "run", [this] { Arrive(); });
}

void CharcterOder::InitTuotial(const std::vector<int>& idFood, engine::Node& pos, float fillAmountChar) {
  // A tutorial customer brings no tip bonus and stands at the spot at once. Going straight to
  // ShowOrder skips the time check, the greeting and the auto-serving of Arrive.
  BeginVisit(idFood, pos, 0);
  node().SetWorldPosition(pos.WorldPosition());
  // Must follow BeginVisit, which fills the patience, and precede ShowOrder, which sorts by it.
  // With 25 seconds and a fill of 0.4, 10 are left.
  SetTimeWait(timeWaitOri * fillAmountChar);
  ShowOrder();
  objFood->Bump();
}

void CharcterOder::WalkTo(Vec2 target, float distance, std::string_view clip, engine::Action arrived) {
  // Whoever walks passes behind those who stand. The rig is drawn walking to the left.
  node().SetSiblingIndex(0);
  anim->node().SetScale({target.x > WorldPosition().x ? -1.f : 1.f, 1});
  anim->Play(clip);
  // Keeps the pace the same over any distance: half of sizeWidth takes half of timeMove.
  Animate(level().timeMove * distance / sizeWidth).MoveTo(target).Then(std::move(arrived));
}

void CharcterOder::Arrive() {
  // Too late to order: the customer turns round before joining the crowd's list, and still counts
  // as done.
  if (LevelClock::IsTimed() && game().countValueViewT1() <= 1) return OutEndTime();
  if (Goal::Is(TypeLevelTarget::like)) game().tutor->HintAtLikeSoon();
  // The remainder gives each kind a fixed voice: id 7 with 3 sounds uses number 1.
  engine::PlaySound(audioSayHi[id % audioSayHi.size()]);
  ShowOrder();
  if (game().IsBoosterOn(Booster::kAutoServing)) AskForAutoServing();
}

void CharcterOder::ShowOrder() {
  node().BringToFront();
  anim->node().SetScale(1);
  anim->Play("idle");
  objFood->SetActive(true);
  engine::PlaySound(audiOder);
  // Patience runs only from here, so the walk in costs none.
  visit_.isCoolDown = true;
  game().crowd->Arrive(*this);
}

void CharcterOder::AskForAutoServing() {
  const std::vector<ListIDFoodRenderChar> order = listFood_;  // serving shortens the list
  for (auto dish = order.rbegin(); dish != order.rend(); ++dish) kitchen().CheckFoodOnNewSyn(dish->id);
}

// Waiting.

void CharcterOder::SetTimeWait(float seconds) {
  timeWait_ = seconds;
  objFood->ShowPatience(Patience());
}

void CharcterOder::OnUpdate() {
  // Patience stands still during candy, and also while isCoolDown is off, as when a dish is being
  // eaten.
  if (!visit_.isCoolDown || game().treats->isCandy()) return;
  SetTimeWait(timeWait_ - engine::FrameTime());
  if (timeWait_ < 0) return RunOutOfPatience();

  const bool calm = MoodAt(Patience()) == Mood::kCalm;
  objFood->ShowLike(calm && Goal::Is(TypeLevelTarget::like) && !visit_.thanked);
  if (!calm) return Fret();
  // Patience has been raised again. Only the angry clip is replaced, so a happy one may play out.
  if (anim->Current() == "angry") anim->Play("idle");
}

void CharcterOder::Fret() {
  // The customers of a hint begin impatient while the game stands still. They ask once the game runs.
  if (!EatCupcake && engine::TimeScale() > 0) {
    // Keeps the following frames from asking again; EndEatCupcake lowers the flag.
    EatCupcake = true;
    game().treats->AutoCupcake();
  }
  // Starting only from idle plays the clip and the sound once, not on every frame, and leaves
  // other clips alone.
  if (anim->Current() != "idle") return;
  anim->Play("angry");
  engine::PlaySound(audioImpatient);
}

void CharcterOder::RunOutOfPatience() {
  // Stops the countdown first, or this would run on every frame. A beginner's customer then stays
  // and can still be served.
  visit_.isCoolDown = false;
  if (!game().CheckType2(TypeLevel2::noAngry, objFood->node()) && !IsBeginner()) OutEndTime();
}

void CharcterOder::EatCandy() {
  if (visit_.leaving) return;
  anim->Play("happy1");
  if (listFood_.empty()) return;
  // Treats sets its candy flag before calling this, so OnUpdate does not lower the patience while
  // the tween fills it.
  Animate(kCandySeconds).Value(timeWait_, timeWaitOri, [this](float seconds) { SetTimeWait(seconds); }).OnRealTime();
}

void CharcterOder::EndEatCupcake() {
  EatCupcake = false;
  SetTimeWait(timeWaitOri);
  // Once everything is served the countdown stays off. This also covers a customer on the way out,
  // since OutEndTime empties the list.
  if (listFood_.empty()) return;
  visit_.isCoolDown = true;
  anim->Play("happy1");
  game().crowd->Sort();
}

void CharcterOder::ChangeTimeWait() {
  if (visit_.leaving) return;
  SetTimeWait(timeWaitOri);
  visit_.isCoolDown = true;
}

// Eating.

bool CharcterOder::CheckListFood(std::string_view dish) const {
  return std::ranges::find(listFood_, dish, &ListIDFoodRenderChar::id) != listFood_.end();
}

void CharcterOder::EatFood(std::string_view idFood, FoodRender& foodRender, bool isItem) {
  // The dish must be on the order, or the iterator is the end; Crowd::Serve makes sure of it
  // through CheckListFood.
  const auto dish = std::ranges::find(listFood_, idFood, &ListIDFoodRenderChar::id);
  // Copied before the erase, which makes the iterator invalid.
  const int place = dish->place;
  listFood_.erase(dish);
  StartRoutine(EndMoveFood(place, isItem));
  visit_.isCoolDown = false;

  const auto landed = Guard([this] { objFood->Bump(); });
  isItem ? foodRender.MoveToOderItem(objFood->Place(place), landed)
         : foodRender.MoveToOder(objFood->Place(place), landed);
}

engine::Routine CharcterOder::EndMoveFood(int place, bool isItem) {
  if (isItem) co_await engine::Seconds(kAutoServingSeconds);
  objFood->MarkServed(place);
  if (listFood_.empty()) {
    Thank();
  } else {
    anim->Play("happy1");
    // Each dish but the last gives back a quarter of full patience, up to the full: of 20 seconds,
    // 8 left become 13, and 18 become 20.
    SetTimeWait(std::clamp(timeWait_ + timeWaitOri * kPatiencePerDish, 0.f, timeWaitOri));
    game().crowd->Sort();
  }
  game().combo->AddCombo(objFood->Place(place));
  co_await engine::Seconds(kEatingSeconds);

  if (Goal::Is(TypeLevelTarget::food)) game().effects->FlyDish(objFood->Place(place).WorldPosition());
  if (User().tournamentState == UserData::TournamentState::Dish) ++game().countDishTournament;
  objFood->Clear(place);
  // The countdown goes on if dishes remain. With two served close together, the first to be eaten
  // leaves a count of 1, and only the second ends the visit.
  visit_.isCoolDown = --visit_.countIdFood > 0;
  // Stays last, because WalkOut stops all of the figure's routines, this one included.
  if (visit_.countIdFood == 0) EndHappy();
}

void CharcterOder::Thank() {
  // Two auto-served dishes can both find the order empty once their delay is over; the second
  // stops here.
  if (std::exchange(visit_.thanked, true)) return;
  CountAsDone();
  anim->Play("happy2");
  // Exactly half of the patience earns no like; it must be more.
  if (Goal::Is(TypeLevelTarget::like) && Patience() > kLikesAbove) {
    game().goal->AddTarget(1, TypeLevelTarget::like);
    CountMission("get_like_level", 1);
    if (User().tournamentState == UserData::TournamentState::Like) ++game().countLikeTournament;
    game().effects->FlyLike(objFood->LikePosition());
    objFood->ShowLike(false);
  }
  if (BringsFlower()) game().effects->FlyFlower(objFood->LikePosition());
  if (Goal::Is(TypeLevelTarget::gold)) game().effects->DropTip(WorldPosition().x, visit_.countIdFood, visit_.valueTip);
}

void CharcterOder::CountAsDone() {
  // Thank counts the customer when the last dish is served, and OutEndTime may follow; the flag
  // keeps the order from being counted twice.
  if (!std::exchange(visit_.isDecrease, true)) game().clock->ChangeType1(-1, TypeLevel1::countOder);
}

// Leaving.

void CharcterOder::EndHappy() {
  if (visit_.leaving) return;
  if (visit_.countIdFood == 0) {
    CountMission("serve_customer_level", 1);
    if (EarnsExperience()) ++game().countCustomer;
    WalkOut("run");
  } else if (LevelClock::IsTimed() && game().countValueViewT1() <= 0) {
    OutEndTime();
  }
}

void CharcterOder::OutEndTime() {
  if (visit_.leaving) return;
  // The figure stays in the crowd's list until it is off screen, so the empty order keeps dishes
  // and cupcakes from going to it.
  listFood_.clear();
  CountAsDone();
  WalkOut(MoodAt(Patience()) == Mood::kCalm ? "run" : "runangry");
}

void CharcterOder::WalkOut(std::string_view clip) {
  visit_.leaving = true;
  visit_.isCoolDown = false;
  // Ends EndMoveFood for dishes still being eaten, which would otherwise go on clearing and
  // counting them during the walk.
  StopAllRoutines();
  objFood->SetActive(false);
  const Vec2 door = AnyDoor(kitchen());
  WalkTo(door, (door - WorldPosition()).Length(), clip, [this] {
    SetActive(false);
    // The spot is given back only now, so nobody is sent to it during the walk out.
    game().crowd->Leave(*this, *visit_.posMove);
  });
}

}  // namespace zaffrin
