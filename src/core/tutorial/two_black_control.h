#pragma once

#include <string>

#include "core/tutorial/spotlight.h"

namespace zaffrin {

/// The warning that a level's rule has been broken: two spotlights, the rule's icon and a line of text.
class TwoBlackControl : public engine::Component {
  ENGINE_COMPONENT(TwoBlackControl);

  /// `action` runs once, when the warning has played. It is for the action to hide the overlay.
  void Init(Spotlight first, Spotlight second, engine::Action action, std::string txt, const engine::Sprite& spr);
  void EndAnim();

 private:
  engine::Ref<engine::Node> trs;
  engine::Ref<engine::Node> trs1;
  engine::Ref<engine::Node> caption_;  // holds the icon and the text
  engine::Ref<engine::Text> t;
  engine::Ref<engine::Image> img;
  engine::Action actionEnd;
};

}  // namespace zaffrin
