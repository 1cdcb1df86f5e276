#pragma once

#include "core/tutorial/tutorial_control.h"
#include "engine/engine.h"

namespace zaffrin {

/// The hints that a world's map gives a new player: hearts, the next level, replaying a level for its key, and the
/// slot machine. A tap on what a hint points at does what a tap on the real thing would.
class MapLessons : public engine::Component {
  ENGINE_COMPONENT(MapLessons);

  static inline engine::Ref<MapLessons> instance;

  /// Starts the first hint that is due, and says whether there was one.
  bool CheckShowtutorial();
  /// The hint for the first level whose key is on its second tier, if it is due.
  bool OfferReplay(engine::Vec2 posChar = {});
  /// The slot machine's hint, a second after the map opens, once; it comes after the hints of the first world.
  bool PointAtSlotMachine();

 private:
  void OnBound() override { instance = this; }

  bool ExplainHearts();
  bool PointAtThirdLevel();
  bool PointAtSecondLevel();
  void InitTutorial1();
  void InitTutorialReplay();
  void InitTutSlotmachine();
  /// Brings the level into view first.
  void PointAtLevel(int level, float scale, TutorialStep step);

  engine::Ref<engine::Node> txtLife;
  engine::Ref<engine::Node> txtTime;
};

}  // namespace zaffrin
