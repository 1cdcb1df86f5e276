// The character who speaks for the weekly event when the level is about to be lost or left.

#include "core/save/user_data.h"
#include "events/weekly/event_gameplay_manager.h"
#include "level_ui/hud/ui_control.h"

namespace zaffrin {
namespace {

constexpr int kSugarText = 0;
constexpr int kRovuText = 1;

// An index past either end gives the nearest picture: with five pictures, 7 becomes 4 and -1
// becomes 0. There must be at least one picture, since an empty list would put the upper bound
// below 0.
template <class Pictures>
const engine::Sprite& Clamped(const Pictures& pictures, int index) {
  return pictures.at(std::clamp(index, 0, static_cast<int>(std::ssize(pictures)) - 1));
}

}  // namespace

// The first call with something at stake only warns: it opens the text box and returns with the
// streak untouched. A call that finds the box open, or nothing at stake, goes on to
// LoseWeeklyStreak, so the open box is what tells the second step from the first.
void UIControl::ShowLoseEvent() {
  const int kind = EventGameplayManager::Kind();
  // Rovu speaks for the weekly events, and has nothing to say while none runs.
  if (kind == kNoWeeklyEvent) return;
  EventData& events = User().eventData;
  if (kind == kRovuDelight) {
    if (!CheckActiveObjText() && events.dataEventGameRovuDelight.index > 0) {
      ActiveText(kRovuText);
      ChangeImageCat(events.dataEventGameRovuDelight.index);
      return;
    }
  } else if (kind == kSugarDeluxe) {
    if (!CheckActiveObjText() && events.dataEventGameSugar.countWin > 0) {
      ActiveText(kSugarText);
      ChangeImageCake(events.dataEventGameSugar.indexCake);
      return;
    }
  }
  LoseWeeklyStreak();
  ChangeAnimChar("sad-idle");
}

void UIControl::LoseWeeklyStreak() {
  EventData& events = User().eventData;
  switch (EventGameplayManager::Kind()) {
    case kRovuDelight: events.dataEventGameRovuDelight.index = 0; return;
    case kSugarDeluxe: {
      // A cake that has been reached stays won, though its box opens only on a later win.
      DataEventGameSugar& sugar = events.dataEventGameSugar;
      const int cake = std::clamp(sugar.indexCake, 0, 4);
      const int base = cake == 0 ? 0 : EventGameplayManager::targetWinSugar[cake - 1];
      // The targets are totals, while countWin is measured from the previous one. With targets of
      // 3 and 8, cake 1 and countWin 4 make 7, short of 8, and the count drops to 0; countWin 5
      // makes 8 and is kept.
      if (base + sugar.countWin < EventGameplayManager::targetWinSugar[cake]) sugar.countWin = 0;
      return;
    }
    default: return;
  }
}

void UIControl::PutAwayCharacter() {
  DeactiveText();
  if (charEndGame->activeInScene()) charEndGame->Play("CharOut");
}

void UIControl::ActiveText(int index) {
  ChangeAnimChar("sad-idle");
  objTextBox->SetActive(true);
  for (int i = 0; i < std::ssize(textOfChar); ++i) textOfChar[i]->SetActive(i == index);
}

void UIControl::DeactiveText() {
  if (objTextBox->activeSelf()) objTextBox->SetActive(false);
}

void UIControl::DeactiveAllText() {
  for (const auto& text : textOfChar) text->SetActive(false);
}

bool UIControl::CheckActiveObjText() const { return objTextBox->activeSelf(); }

bool UIControl::IsCharacterOut() const { return charEndGame->activeInScene(); }

void UIControl::ChangeImageCake(int index) {
  imgUICake1->SetSprite(Clamped(sprCake, index));
  imgUICake2->SetSprite(Clamped(sprCake, index));
}

void UIControl::ChangeImageCat(int index) { imgUICat->SetSprite(Clamped(sprCat, index)); }

void UIControl::ChangeAnimChar(std::string_view nameAnim) {
  // The entrance plays only for a character that is hidden or leaving. One that is already out
  // just changes its pose, so repeated calls do not bring it in twice.
  if (!charEndGame->activeSelf() || charEndGame->Current() == "CharOut") {
    charEndGame->SetActive(true);
    charEndGame->Play("CharIn");
  }
  charPose_->Play(nameAnim);
}

}  // namespace zaffrin
