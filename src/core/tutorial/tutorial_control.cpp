#include "core/tutorial/tutorial_control.h"

#include "core/scenes/loading_control.h"

namespace zaffrin {
namespace {

constexpr double kDoubleTapSeconds = 0.35;
constexpr char kEntrance[] = "entrance";
/// The darkening fades in behind a curtain that has just opened.
constexpr float kFadeInSeconds = 0.2f;
/// How far the hand's clips carry it, in pixels.
constexpr float kHandSway = 24;
/// A sign that makes way for a ring keeps this far from it, in pixels, and looks this far along its row each way.
constexpr float kWayMargin = 8;
constexpr float kWayStep = 10;
constexpr int kWaySteps = 60;
constexpr float kWaySeconds = 0.25f;
/// The rescue offer says this itself.
constexpr char kUnspoken[] = "You can use the item to continue playing.";

enum class Target { kNone, kSpotlight, kAnywhere, kDoubleTap };

struct ModeLook {
  Target target;
  bool darkens;
  bool catchesOutside = true;
};

/// By TapMode.
constexpr ModeLook kModes[] = {
    {Target::kAnywhere, false},  {Target::kSpotlight, true},         {Target::kAnywhere, true},
    {Target::kAnywhere, true},   {Target::kDoubleTap, true},         {Target::kNone, false},
    {Target::kSpotlight, false}, {Target::kSpotlight, false, false},
};

const ModeLook& LookOf(TapMode mode) {
  const auto index = static_cast<size_t>(mode);
  return kModes[index < std::size(kModes) ? index : static_cast<size_t>(TapMode::kDoubleTap)];
}

/// Takes a copy, because the action usually arms the next step.
void Run(engine::Action action) {
  if (action) action();
}

}  // namespace

ENGINE_DESCRIBE(LessonSubject) {}

std::vector<engine::Rect> LessonSubject::Shown() {
  std::vector<engine::Rect> boxes;
  for (const LessonSubject* subject : engine::SceneRoot().GetAllInChildren<LessonSubject>()) {
    const engine::Node& node = subject->node();
    // A popup that is still opening is measured where it will stand.
    if (node.activeInScene()) boxes.push_back(node.ToCanvasAtRest().Bounds(node.Box()));
  }
  return boxes;
}

ENGINE_DESCRIBE(MakesWayForSpotlights) { FIELD(look); }

void MakesWayForSpotlights::OnUpdate() {
  if (!home_) home_ = node().position();
  const float shift = ClearShift();
  if (shift == shift_) return;
  shift_ = shift;
  node().CancelTweens();
  Animate(kWaySeconds).MoveLocalTo(*home_ + engine::Vec2{shift, 0}).Eased(engine::Ease::kOutQuad).OnRealTime();
}

float MakesWayForSpotlights::ClearShift() const {
  const std::vector<engine::Rect> rings = TutorialControl::Shown();
  if (rings.empty()) return 0;
  // Measured as it would stand at home, whatever its clips and its last step aside are doing to it.
  engine::Rect at = look->ToCanvasAtRest().Bounds(look->Box()).Grown(kWayMargin);
  const float away = node().position().x - home_->x;
  at = {at.min - engine::Vec2{away, 0}, at.max - engine::Vec2{away, 0}};
  const engine::Vec2 edge = engine::kCanvas / 2;
  const auto clear = [&](float shift) {
    const engine::Rect moved{at.min + engine::Vec2{shift, 0}, at.max + engine::Vec2{shift, 0}};
    if (moved.min.x < -edge.x || moved.max.x > edge.x) return false;
    return std::ranges::none_of(rings, [&](const engine::Rect& ring) { return !ring.Within(moved).Empty(); });
  };
  for (int step = 0; step <= kWaySteps; ++step) {
    for (const float shift : {step * kWayStep, -step * kWayStep}) {
      if (clear(shift)) return shift;
    }
  }
  return 0;
}

std::vector<engine::Rect> TutorialControl::Shown() {
  std::vector<engine::Rect> rings;
  if (!IsShowing()) return rings;
  for (const engine::Node* hole : {instance->trs.get(), instance->trs1.get()}) {
    if (hole->activeSelf()) rings.push_back(RingOnCanvas(*hole));
  }
  if (const engine::Node& bubble = *instance->bubble_; bubble.activeSelf()) {
    rings.push_back(engine::Rect::Around(bubble.WorldPosition() * engine::kPixelsPerUnit, bubble.Size()));
  }
  return rings;
}

ENGINE_DESCRIBE(TutorialControl) {
  FIELD(txtTu);
  FIELD(bubble_);
  FIELD(trs);
  FIELD(trs1);
  FIELD(trsChar);
  FIELD(handObj);
  FIELD(fullren);
  FIELD(fullsize);
  FIELD(outside);
  FIELD(btnFullnoRender);
  FIELD(btn);
  FIELD(doubleClick);
  FIELD(anim);
  FIELD(handAnim);
  FIELD(animChar);
  HANDLER(ClickButton);
  HANDLER(ClickButtonOutSide);
  HANDLER(DoubleClick);
}

void TutorialControl::Init(TutorialStep step) {
  SetActive(true);
  actionT = std::move(step.action);
  actionOutSide = std::move(step.outside);
  countClickOutSide = step.countClick;
  engine::SetTimeScale(step.timeScale);

  const ModeLook& mode = LookOf(step.isFull);
  step.spot.Ring(*trs);
  step.spot1.Ring(*trs1);
  (mode.target == Target::kSpotlight ? step.spot : Spotlight()).Fit(*btn);
  (mode.target == Target::kDoubleTap ? step.spot : Spotlight()).Fit(*doubleClick);
  btnFullnoRender->SetActive(mode.target == Target::kAnywhere);
  outside->SetActive(mode.catchesOutside);
  if (mode.target != Target::kDoubleTap) fullsize->SetBlocks(mode.catchesOutside);
  fullren->SetActive(mode.darkens);

  ShowBubble(step);
  ShowHand(step, mode.target == Target::kDoubleTap ? "handdouble" : "handTur");
  Enter();
}

void TutorialControl::Enter() {
  StopRoutine(kEntrance);
  node().CancelTweens();
  // A step armed as a scene opens waits unseen for the curtain, so that its guide does not speak from between the
  // drapes.
  node().SetAlpha(LoadingControl::IsShowing() ? 0 : 1);
  if (LoadingControl::IsShowing()) return StartRoutine(EnterOnceOpen(), kEntrance);
  anim->Play("initTur");
}

engine::Routine TutorialControl::EnterOnceOpen() {
  co_await engine::Until([] { return !LoadingControl::IsShowing(); });
  Animate(kFadeInSeconds).FadeTo(1).OnRealTime();
  anim->Play("initTur");
}

void TutorialControl::ShowBubble(const TutorialStep& step) {
  bubble_->SetActive(!step.txt.empty() && step.txt != kUnspoken);
  if (!bubble_->activeSelf()) return;
  txtTu->SetText(step.txt);
  std::vector<engine::Rect> clear = LessonSubject::Shown();
  clear.insert(clear.end(), step.keepClear.begin(), step.keepClear.end());
  PlaceClearOf(*bubble_, step.posChar, {trs.get(), trs1.get()}, clear);
  trsChar->SetScale({step.rotationChar ? -1.f : 1.f, 1});
  animChar->Play("tutorialCharr");
}

void TutorialControl::ShowHand(const TutorialStep& step, std::string_view clip) {
  handObj->SetActive(step.isHand);
  if (!step.isHand) return;
  handObj->SetWorldPosition(step.spot.pos);
  // The hand comes from below and to the right of its spot, or from the other side where the screen ends first.
  handObj->SetScale({step.rotationHand ? -1.f : 1.f, 1});
  if (const engine::Node* hand = handObj->Find("hand")) {
    const engine::Rect shown = hand->ToCanvas().Bounds(hand->Box()).Grown(kHandSway);
    const engine::Vec2 edge = engine::kCanvas / 2;
    const engine::Vec2 facing = handObj->scale();
    handObj->SetScale({shown.min.x < -edge.x || shown.max.x > edge.x ? -facing.x : facing.x,
                       shown.min.y < -edge.y ? -facing.y : facing.y});
  }
  handAnim->Play(clip);
}

void TutorialControl::ClickButton() { Run(actionT); }

void TutorialControl::ClickButtonOutSide() {
  if (--countClickOutSide <= 0) Run(actionOutSide);
}

void TutorialControl::DoubleClick() {
  if (!timeDouble || *timeDouble < engine::GameTime() - kDoubleTapSeconds) {
    timeDouble = engine::GameTime();
    return;
  }
  timeDouble.reset();
  Run(actionT);
}

}  // namespace zaffrin
