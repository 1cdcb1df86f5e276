/*
 * Plays tutorial scripts one step at a time. Show prepares a step and hands the overlay an action
 * for going on and one for skipping; Advance carries out the step's press and deed and shows the
 * next, until Finish closes the overlay and runs the script's end. No current step is stored,
 * since each action carries its script and index.
 */
#include "level/tutorials/tutor.h"

#include "core/text/custom_localization.h"
#include "level/customers/crowd.h"
#include "level/flow/spawner.h"
#include "level/rules/referee.h"
#include "level/tutorials/lessons.h"

namespace zaffrin {
namespace {

constexpr double kBoosterHintDelay = 0.1;
constexpr double kLikeHintDelay = 0.35;
constexpr char kNextStep[] = "next step";

}  // namespace

ENGINE_DESCRIBE(Tutor) { FIELD(tutorialControl); }

void Tutor::Begin() {
  Offer(TimeHint());
  // Returns before the spawner is started, because the lesson's end does that. The rule hints are
  // passed over in such a level.
  if (const Script* lesson = LessonFor(level())) return Show(*lesson);
  Offer(RuleHints());
  if (const Script* lesson = SecondLessonFor(level())) {
    Show(*lesson);
    game().spawner->GenMapFirt1();
  } else {
    game().spawner->GenMapFirt();
  }
}

void Tutor::HintAtBoostersSoon() {
  CallAfter(kBoosterHintDelay, [this] { inittutorialBoost(); });
}

void Tutor::HintAtLikeSoon() {
  CallAfter(kLikeHintDelay, [this] { Offer(LikeHint()); });
}

void Tutor::HintAtTrash() {
  // This hint does not pass through Offer, so the same check is needed here, ahead of taking the
  // hint.
  if (game().referee->IsDecided()) return;
  if (const Script* hint = TakeTrashHint()) Show(*hint);
}

void Tutor::Offer(std::span<const Hint> hints) {
  // A hint's end resumes the game, which must stay stopped behind a warning or an offer.
  if (game().referee->IsDecided()) return;
  if (const Script* hint = TakeHint(hints, level())) Show(*hint);
}

void Tutor::Show(const Script& script, size_t index) {
  const Step& step = script.steps[index];
  // Must come before the spots are looked up below: a customer placed here may be the one that the
  // step points at.
  if (step.before) step.before();
  const engine::Action advance = Guard([this, &script, index] { Advance(script, index); });
  const bool timed = step.lasts > 0;
  // The name lets a skip cancel the call. Otherwise the timer would fire after Finish and bring
  // the next step up again.
  if (timed) CallAfter(step.lasts, advance, kNextStep);
  // A hidden step never reaches the overlay, so it needs a length; its timer is the one thing that
  // can move the script on.
  if (step.hidden) {
    // A script that begins with a wait leaves another's hint standing.
    if (index > 0) tutorialControl->Close();
    return;
  }

  const engine::Action skip = Guard([this, &script, &step] {
    CancelCall(kNextStep);
    Finish(script, step.skipped ? step.skipped : script.end);
  });
  // A timed step takes no action for the spotlight but keeps its outside action, so the 4.02
  // second wait in the first lesson can still be skipped.
  tutorialControl->Init({
      .action = timed ? nullptr : advance,
      .outside = step.outside == Outside::kSkip        ? skip
                 : step.outside == Outside::kSameAsTap ? advance
                                                       : nullptr,
      .timeScale = timed || step.running ? 1.f : 0.f,
      .txt = step.text.empty() ? "" : CustomLocalization::Get(step.text),
      .spot = step.spot.Find(),
      .spot1 = step.spot1.Find(),
      .posChar = step.bubble,
      // What a lesson speaks of is mostly an order, which its guide must not hide.
      .keepClear = game().crowd->Orders(),
      .isFull = step.mode,
      .isHand = step.touch != Touch::kLook,
      .rotationChar = step.turned,
      .countClick = step.outsideTaps,
  });
}

// The press and the deed come before the next step is shown, because that step may point at what
// they bring about, such as a customer placed by the deed.
void Tutor::Advance(const Script& script, size_t index) {
  const Step& step = script.steps[index];
  if (step.touch == Touch::kPress) step.spot.Press();
  if (step.tap) step.tap();
  index + 1 < script.steps.size() ? Show(script, index + 1) : Finish(script, script.end);
}

void Tutor::Finish(const Script& script, Deed end) {
  tutorialControl->Close();
  // Scripts that do not resume leave the time scale as their last step set it.
  if (script.resumes) engine::SetTimeScale(1);
  if (end) end();
}

}  // namespace zaffrin
