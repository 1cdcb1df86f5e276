#include "events/slot_machine/list_spin.h"

#include <cmath>

#include "events/slot_machine/daily_spin.h"

namespace zaffrin {
namespace {

constexpr float kPassSeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

ENGINE_DESCRIBE(ListSpin) {
  FIELD(line1);
  FIELD(listPos);
  FIELD(dailyspin);
  OPTIONAL(timeChange);
}

void ListSpin::OnEnable() {
  Place(0);
  ChangeIcon();
}

void ListSpin::SwapIcon(int indexChange2) {
  indexChange = indexChange2 + kPayLine;
  CallAfter(
      timeChange, [this] { ChangeIcon(); }, "ChangeIcon");
}

void ListSpin::ChangeIcon() {
  for (int i = 0; i < std::ssize(line1); ++i) line1[i]->SetSprite(dailyspin->Symbol((i + indexChange) % kSymbols));
}

void ListSpin::Move(int countLoop, engine::Action settled) {
  // Each pass runs every image once round the reel. The last step back to its own place overshoots and settles.
  const float turned = static_cast<float>(countLoop * kSymbols);
  Animate(kPassSeconds * countLoop).Value(0, turned - 1, [this](float offset) { Place(offset); }).Then([=, this] {
    Animate(kSettleSeconds)
        .Value(turned - 1, turned, [this](float offset) { Place(offset); })
        .Eased(engine::Ease::kOutBack)
        .Then(settled);
  });
}

void ListSpin::Place(float offset) {
  for (int k = 0; k < std::ssize(line1); ++k) {
    const float at = static_cast<float>(k) + offset;
    const float whole = std::floor(at);
    const int from = static_cast<int>(whole) % kSymbols;
    const engine::Vec2 a = listPos[from]->position();
    // Below the last place an image runs on out of the window, and comes back in above the first.
    const engine::Vec2 b =
        from == kSymbols - 1 ? a + (a - listPos[from - 1]->position()) : listPos[from + 1]->position();
    line1[k]->node().SetPosition(a + (b - a) * (at - whole));
  }
}

}  // namespace zaffrin
