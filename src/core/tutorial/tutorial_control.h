#pragma once

#include <string>
#include <vector>

#include "core/tutorial/spotlight.h"

namespace zaffrin {

/// Which tap completes a tutorial step. The "clear" modes do not darken the screen.
enum class TapMode {
  kAnywhereClear = 0,
  kSpotlight = 1,
  kAnywhere = 2,
  kAnywhereAlike = 3,  ///< The same as kAnywhere.
  kDoubleTap = 4,
  kOutsideClear = 5,  ///< None: only taps outside count.
  kSpotlightClear = 6,
  kSpotlightThrough = 7,  ///< Clear, and other taps reach the game.
};

/// One step of a lesson or hint.
struct TutorialStep {
  engine::Action action;   ///< Runs on the tap that the mode asks for.
  engine::Action outside;  ///< Runs on the `countClick`th tap elsewhere, and on each one after.
  float timeScale = 0;
  std::string txt;  ///< Already translated. Empty hides the guide and the bubble.
  Spotlight spot;   ///< The one with the tap target and the hand.
  Spotlight spot1;
  engine::Vec2 posChar;                 ///< Where the bubble would stand; it makes way for the spotlights,
                                        ///< the orders and what a screen marks as its lessons' subject.
  std::vector<engine::Rect> keepClear;  ///< On the canvas: what else the bubble makes way for, such as orders.
  TapMode isFull = TapMode::kSpotlight;
  bool isHand = false;
  bool rotationChar = false;
  int countClick = 2;
  bool rotationHand = false;
};

/// Marks what a screen shows that its lessons speak of, such as a popup's goal or its boosters. While it shows, a
/// lesson's guide and bubble keep clear of it as they keep clear of the spotlights.
class LessonSubject : public engine::Component {
  ENGINE_COMPONENT(LessonSubject);

 public:
  /// The boxes on the canvas of those shown now.
  static std::vector<engine::Rect> Shown();
};

/// Moves its node along its row while a lesson's lit spotlight or its guide's bubble would cover `look`, to the nearest
/// place where none does, and back once none would; so a sign on the counter stays readable beside the stove that a
/// hint lights.
class MakesWayForSpotlights : public engine::Component {
  ENGINE_COMPONENT(MakesWayForSpotlights);

 private:
  void OnUpdate() override;
  /// How far along its row it stands clear, in pixels.
  float ClearShift() const;

  engine::Ref<engine::Node> look;
  std::optional<engine::Vec2> home_;
  float shift_ = 0;
};

/// A scene's tutorial overlay: spotlights, a guide who speaks and a pointing hand. It knows nothing of progress. The
/// caller's actions show the next step, or close it and restore the time scale.
class TutorialControl : public engine::Component {
  ENGINE_COMPONENT(TutorialControl);

  /// The current scene's, hidden or not.
  static inline engine::Ref<TutorialControl> instance;
  static bool IsShowing() { return instance && instance->activeSelf(); }

  void Init(TutorialStep step);
  void Close() { SetActive(false); }
  /// The canvas boxes of the rings and of the guide's bubble shown now, if any.
  static std::vector<engine::Rect> Shown();

  void ClickButton();
  void ClickButtonOutSide();
  void DoubleClick();

 private:
  void OnBound() override { instance = this; }
  void ShowBubble(const TutorialStep& step);
  void ShowHand(const TutorialStep& step, std::string_view clip);
  /// Plays the overlay in, once nothing covers it.
  void Enter();
  engine::Routine EnterOnceOpen();

  engine::Ref<engine::Text> txtTu;
  engine::Ref<engine::Node> bubble_;
  engine::Ref<engine::Node> trs;  // each spotlight's hole, which holds its ring
  engine::Ref<engine::Node> trs1;
  engine::Ref<engine::Node> trsChar;
  engine::Ref<engine::Node> handObj;
  engine::Ref<engine::Node> fullren;
  engine::Ref<engine::Node> fullsize;
  engine::Ref<engine::Node> outside;
  engine::Ref<engine::Node> btnFullnoRender;
  engine::Ref<engine::Node> btn;
  engine::Ref<engine::Node> doubleClick;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Animator> handAnim;
  engine::Ref<engine::Animator> animChar;

  engine::Action actionT;
  engine::Action actionOutSide;
  int countClickOutSide = 0;
  std::optional<double> timeDouble;  // the game time of a double tap's first tap
};

}  // namespace zaffrin
