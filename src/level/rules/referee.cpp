/*
 * Turns reports from the kitchen and the departure of customers into a warning, a rescue offer or
 * a win. A breach freezes the game and shows the warning, whose callback makes the offer;
 * SeconChance then repairs the cause and lets time run again. The end of the level is judged apart
 * from that, by weighing the goal against the time or customers left.
 */
#include "level/rules/referee.h"

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/event_tables.h"
#include "core/text/custom_localization.h"
#include "core/tutorial/two_black_control.h"
#include "level/customers/crowd.h"
#include "level/flow/level_clock.h"
#include "level/flow/spawner.h"
#include "level/scoring/goal.h"
#include "level/stations/kitchen_manager.h"
#include "level/stations/widgets/trash_bin.h"
#include "level/tutorials/tutor.h"

namespace zaffrin {
namespace {

constexpr int kTooMuchTrash = 3;

// Under `all` each deed is a breach except notclickfail, which is forbidden only where it is the
// level's own rule.
bool Forbids(TypeLevel2 rule, TypeLevel2 deed) {
  return rule == deed || (rule == TypeLevel2::all && deed != TypeLevel2::notclickfail);
}

std::string_view WarningKey(TypeLevel2 deed) {
  switch (deed) {
    case TypeLevel2::notFire: return "dont_food";
    case TypeLevel2::notTrash: return "dont_trash";
    case TypeLevel2::noAngry: return "dont_customer";
    default: return "des_type_9";
  }
}

}  // namespace

ENGINE_DESCRIBE(Referee) { FIELD(twoBlack); }

bool Referee::IsDecided() const { return won_ || twoBlack->activeSelf() || hud().IsEnding(); }

bool Referee::IsPlaying() const {
  return game().countValueViewT1() >= 1 && !LoadingControl::IsShowing() && !won_ && !hud().IsEnding();
}

bool Referee::CheckType2(TypeLevel2 level2, const engine::Node& trs) {
  if (!IsPlaying() || !Forbids(level().typeLevel2, level2)) return false;
  engine::SetTimeScale(0);
  const auto offer = [this] {
    twoBlack->SetActive(false);
    Offer(FailReason::kRuleBroken);
  };
  // A trash breach lights the bin as well as the thing at `trs`; for other breaches the second
  // spotlight stays empty.
  const Spotlight bin = level2 == TypeLevel2::notTrash ? Spotlight::On(kitchen().trash->node(), 1) : Spotlight();
  twoBlack->Init(Spotlight::On(trs, 1), bin, Guard(offer), CustomLocalization::Get(WarningKey(level2)),
                 hud().RuleIcon());
  return true;
}

void Referee::ChangeTrash(const engine::Node* trs, bool isItem, int countTra) {
  kitchen().trash->Throw();
  AudioController::instance->ClickTrash();
  if (!isItem && trs) CheckType2(TypeLevel2::notTrash, *trs);
  countTrash += countTra;
  // Testing for equality shows the hint once: with throws that add 1, it comes at the third and
  // not at the fourth. A throw that adds 0 while the count stands at 3 must not repeat it.
  if (countTra > 0 && countTrash == kTooMuchTrash) game().tutor->HintAtTrash();
}

void Referee::SeconChance(TypeLevel2 rule) {
  if (Forbids(rule, TypeLevel2::notFire)) kitchen().ClearBurnt();
  if (Forbids(rule, TypeLevel2::noAngry)) game().crowd->RestorePatience();
  engine::SetTimeScale(1);
}

void Referee::CheckEndOfLevel() {
  if (IsDecided() || !game().crowd->IsCounterEmpty()) return;
  const int left = game().countValueViewT1();
  if (game().goal->IsReached()) {
    // With the goal reached, a timed level ends as soon as no more than one spawn delay is left:
    // with a delay of 5, at 5 seconds. A level limited by customers waits for 0.
    if (left <= (LevelClock::IsTimed() ? level().timeDelaySpawn : 0)) Win();
  } else if (LevelClock::IsTimed()) {
    if (left <= 1) Offer(FailReason::kOutOfTime);
  } else if (left <= 0) {
    Offer(FailReason::kOutOfCustomers);
  }
}

void Referee::Offer(FailReason reason) {
  indexEndGame_ = reason;
  hud().OfferRescue(reason);
}

void Referee::Win() {
  // Set first, because IsDecided then turns away later checks, so the food court's level index
  // advances once for each win.
  won_ = true;
  game().clock->Stop();
  game().spawner->Stop();
  if (game().nameEvent == kFoodCourt) {
    ++User().eventData.dataEventFoodCourt.levelIndex[(*DataBaseFoodCourt::instance)->indexSelect];
  }
  hud().ShowWin();
}

}  // namespace zaffrin
