// The results' share of the weekly events: the win counted as soon as it is paid, the badge that shows it or counts a
// loss, and the wheel or cake that it may bring.

#include "core/popups/popup_stack.h"
#include "events/weekly/event_gameplay_manager.h"
#include "events/weekly/weekly_icons.h"
#include "level_ui/results/end_game_control.h"

namespace zaffrin {

void EndGameControl::NoteWeeklyEvent() {
  weeklyEvent_ = EventGameplayManager::Kind();
  if (weeklyEvent_ == kRovuDelight && objBtnRovu) indexEventRovu = IconRovuEvent::PiecesHeld();
}

void EndGameControl::CountWeeklyWin() {
  switch (weeklyEvent_) {
    case kRovuDelight:
      if (objBtnRovu) objBtnRovu->CountWin();
      return;
    case kSugarDeluxe:
      if (objBtnSugar && game().isBonusEvent) IconSugarEvent::CountWin();
      return;
    case kJackpotSpin:
      if (!iconSpinEvent && objBtnSpin && game().isBonusEvent) IconSpinEvent::CountWin();
      return;
    default: return;
  }
}

void EndGameControl::ShowWeeklyIcon(bool won) {
  switch (weeklyEvent_) {
    case kRovuDelight:
      if (!objBtnRovu) return;
      iconRovuEvent = objBtnRovu;
      return iconRovuEvent->Init(won ? IconRovuEvent::kWin : IconRovuEvent::kLoss);
    case kSugarDeluxe:
      if (!objBtnSugar) return;
      iconSugarEvent = objBtnSugar;
      return iconSugarEvent->Init(!won                  ? IconSugarEvent::kLoss
                                  : game().isBonusEvent ? IconSugarEvent::kWin
                                                        : IconSugarEvent::kShow);
    case kJackpotSpin:
      if (iconSpinEvent) return iconSpinEvent->ActiveObj();
      if (!objBtnSpin) return;
      iconSpinEvent = objBtnSpin;
      return iconSpinEvent->Init(won && game().isBonusEvent);
    default: return;
  }
}

bool EndGameControl::OpenWeeklyPrize() {
  // Once the wheel or the box has opened, they lead on, and the results have no other way out.
  if (weeklyPrizeOpen_) return true;
  if (iconSpinEvent && iconSpinEvent->CheckOpenSpin()) {
    iconSpinEvent->DeActive();
  } else if (!iconSugarEvent || !iconSugarEvent->CheckOpenSugar()) {
    return false;
  }
  weeklyPrizeOpen_ = true;
  PopupStack::instance->Drop(node());
  Close();
  return true;
}

void EndGameControl::StepAside() {
  replay->SetActive(false);
  PopupStack::instance->Drop(node());
  win->SetActive(false);
  lose->SetActive(false);
}

void EndGameControl::ComeBack() {
  ShowPanel();
  PopupStack::instance->Push(node(), Guard([this] { Greate(); }));
}

void EndGameControl::ActiveSpinUI() {
  StepAside();
  if (iconSpinEvent) iconSpinEvent->DeActive();
}

void EndGameControl::ActiveSugarUI() { StepAside(); }

void EndGameControl::ActiveRovuUI() {
  StepAside();
  if (iconRovuEvent) iconRovuEvent->DeActive();
}

void EndGameControl::DeactiveSpinUI() {
  if (iconSpinEvent) iconSpinEvent->ActiveObj();
  ComeBack();
}

void EndGameControl::DeactiveSugarUI() {
  if (iconSugarEvent) iconSugarEvent->ActiveObj();
  ComeBack();
}

void EndGameControl::DeactiveRovuUI() {
  if (iconRovuEvent) iconRovuEvent->ActiveObj();
  ComeBack();
}

}  // namespace zaffrin
