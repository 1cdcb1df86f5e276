#pragma once

#include <string>
#include <vector>

#include "engine/widgets/slider.h"
#include "level/level_part.h"

namespace zaffrin {

/// What an event's level shows in place of the results. A win moves the event on, and a loss costs one stamina.
class EventEndPanel : public LevelPart {
  ENGINE_COMPONENT(EventEndPanel);

  /// Counts a win at once, and shows the result after an interstitial if one is due, counting a loss then. Only the
  /// first call counts.
  void Init(bool isWin);
  /// The map button, and the back key.
  void BackFoodCourt();

  std::string nameEvent;

 protected:
  /// The event's saved count of levels won.
  virtual int& Progress() const = 0;
  virtual void ShowProgress() {}

 private:
  void Show(bool isWin);

  engine::Ref<engine::Node> popupWin;
  engine::Ref<engine::Node> popupLose;
  bool decided_ = false;
};

/// The food court's end panel, with its track of fifteen levels and three gifts.
class UIFoodCourtEndGame : public EventEndPanel {
  ENGINE_COMPONENT(UIFoodCourtEndGame);

 private:
  int& Progress() const override;
  void ShowProgress() override;

  engine::Ref<engine::Text> txtCountFlag;
  engine::Ref<engine::Slider> slider;
  std::vector<engine::Ref<engine::Node>> selected;
  std::vector<engine::Ref<engine::Node>> gift;
};

/// The halloween event's end panel, which offers another try after a loss.
class UIHalloweenEndGame : public EventEndPanel {
  ENGINE_COMPONENT(UIHalloweenEndGame);

  void Replay();

 private:
  int& Progress() const override;
};

/// The love event's end panel.
class UILoveEventEndGame : public EventEndPanel {
  ENGINE_COMPONENT(UILoveEventEndGame);

 private:
  int& Progress() const override;
};

}  // namespace zaffrin
