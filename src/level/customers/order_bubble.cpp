/*
 * Draws an order and the patience left for it. Write has to come before Clear, because it sizes
 * pictures_ to the number of places; after that a place holds at most one pooled picture.
 */
#include "level/customers/order_bubble.h"

#include "level/stations/dish/food_render.h"
#include "level/stations/kitchen_manager.h"

namespace zaffrin {

// Each bound belongs to the calmer mood: 0.5 is calm, 0.49 and 0.2 are impatient, 0.19 is angry.
Mood MoodAt(float patience) {
  constexpr float kLeastCalm = 0.5f;
  constexpr float kLeastImpatient = 0.2f;
  return patience >= kLeastCalm ? Mood::kCalm : patience >= kLeastImpatient ? Mood::kImpatient : Mood::kAngry;
}

ENGINE_DESCRIBE(OrderBubble) {
  FIELD(listFoodPos);
  FIELD(animOder);
  FIELD(slide);
  FIELD(slideSPr);
  FIELD(bgFX);
  FIELD(likeImg);
}

void OrderBubble::Write(const std::vector<std::string>& dishes) {
  pictures_.resize(listFoodPos.size());
  for (int place = 0; place < Places(); ++place) {
    // The bubble is reused, so a picture left from the last order goes back to the pool before a
    // new one takes its place.
    Clear(place);
    const bool used = place < std::ssize(dishes);
    listFoodPos[place]->SetActive(used);
    if (used) pictures_[place] = &kitchen().MakeDish(dishes[place], Place(place));
  }
}

engine::Rect OrderBubble::OnCanvas() const { return node().ToCanvas().Bounds(node().Box()); }

void OrderBubble::Clear(int place) {
  // The place is emptied as the picture is taken out, so clearing it twice returns the picture
  // only once.
  if (const auto picture = std::exchange(pictures_[place], nullptr)) picture->DePool();
}

void OrderBubble::ShowPatience(float patience) {
  const Mood mood = MoodAt(patience);
  const engine::Sprite& bar = slideSPr.at(static_cast<int>(mood));
  if (slide->sprite() != bar) slide->SetSprite(bar);
  slide->SetFill(patience);
  bgFX->SetActive(mood == Mood::kAngry);
}

}  // namespace zaffrin
