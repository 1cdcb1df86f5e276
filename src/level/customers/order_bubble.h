#pragma once

#include <string>
#include <vector>

#include "level/level_part.h"

namespace zaffrin {

/// How a customer feels: calm down to half of full patience, impatient down to a fifth, and angry below.
enum class Mood { kCalm, kImpatient, kAngry };
Mood MoodAt(float patience);

/// The bubble beside a customer: a place for each dish of the order, the patience bar and the like still to be earned.
class OrderBubble : public LevelPart {
  ENGINE_COMPONENT(OrderBubble);

  int Places() const { return static_cast<int>(listFoodPos.size()); }
  /// Fills a place for each dish, and hides the others.
  void Write(const std::vector<std::string>& dishes);
  /// Where a dish's picture stands, and a served one flies to.
  engine::Node& Place(int place) const { return listFoodPos[place]->node().Child(0); }
  /// Ticks a dish off, and then takes it away. Its place stays, so that the others do not move.
  void MarkServed(int place) { listFoodPos[place]->Play("change"); }
  void Clear(int place);

  /// `patience` is the share left, from 0 to 1.
  void ShowPatience(float patience);
  void ShowLike(bool shown) { likeImg->SetActive(shown); }
  engine::Vec2 LikePosition() const { return likeImg->WorldPosition(); }
  /// The board's box on the canvas, as it stands when grown.
  engine::Rect OnCanvas() const;
  /// Wobbles, as when a dish lands in it.
  void Bump() { animOder->Play("orderboard-click"); }

 private:
  std::vector<engine::Ref<engine::Animator>> listFoodPos;
  engine::Ref<engine::Animator> animOder;
  engine::Ref<engine::Image> slide;
  std::vector<engine::Sprite> slideSPr;  // by Mood
  engine::Ref<engine::Node> bgFX;
  engine::Ref<engine::Node> likeImg;

  std::vector<engine::Ref<FoodRender>> pictures_;  // by place
};

}  // namespace zaffrin
