#include "level/stations/automatic/mover.h"

namespace zaffrin {
namespace {

constexpr float kWalkSeconds = 0.3f;
/// At work it is drawn above this many of the siblings that follow it, which are the slots.
constexpr int kSlotsPassed = 3;

}  // namespace

ENGINE_DESCRIBE(MoveObject) {
  FIELD(anim);
  OPTIONAL(posStart);
  HANDLER(EndAnim);
  HANDLER(EndAnim2);
}

void MoveObject::Init(int level, float _timeMove) {
  if (level < std::ssize(posStart)) node().SetPosition(posStart[level]);
  pos0 = WorldPosition();
  restingIndex_ = node().SiblingIndex();
  timeMove = _timeMove;
}

void MoveObject::AddPos(PosandTimeCook _v) {
  if (IsBoosterOn(Booster::kInstantCook)) return;
  listPos.push_back(_v);
  if (listPos.size() == 1) Move();
}

void MoveObject::Move() {
  node().CancelTweens();
  if (listPos.empty()) {
    Animate(kWalkSeconds).MoveTo(pos0);
    return;
  }
  Animate(kWalkSeconds).MoveTo(listPos.front().pos).Then([this] {
    node().SetSiblingIndex(std::min(restingIndex_ + kSlotsPassed, node().parent()->ChildCount() - 1));
    anim->Play("anim0");
  });
}

// The longer the queue, the sooner it leaves a job, so that every slot gets a visit before its portion is done.
bool MoveObject::IsDue() const {
  const double thresholds[] = {kWalkSeconds, timeMove * 0.5 + 2 * kWalkSeconds, timeMove / 3 / 0.9};
  for (std::size_t job = 0; job < std::min(listPos.size(), std::size(thresholds)); ++job) {
    if (listPos[job].timeStart + timeMove - engine::SceneTime() <= thresholds[job]) return true;
  }
  return false;
}

void MoveObject::EndAnim() {
  if (IsBoosterOn(Booster::kInstantCook)) listPos.clear();
  if (listPos.empty() || IsDue()) anim->Play("anim1");
}

void MoveObject::EndAnim2() {
  if (!listPos.empty()) listPos.pop_front();
  node().SetSiblingIndex(restingIndex_);
  Move();
}

}  // namespace zaffrin
