#pragma once

#include <vector>

#include "engine/engine.h"

namespace zaffrin {

struct ListBaseMap;

/// A world level's three tiers: which are won, which is next, and what those still to win will give.
class TierStrip : public engine::Component {
  ENGINE_COMPONENT(TierStrip);

  /// With all three `won`, the level is an extra shift.
  void Show(const ListBaseMap& level, int won);
  engine::Node& Marker(int tier) const { return *milestones_.at(tier); }

 private:
  // One of each for a tier.
  std::vector<engine::Ref<engine::Node>> milestones_;
  std::vector<engine::Ref<engine::Animator>> hatAnim;
  std::vector<engine::Ref<engine::Node>> gem;
  std::vector<engine::Ref<engine::Text>> cuontGem;
  std::vector<engine::Ref<engine::Node>> key;
  std::vector<engine::Ref<engine::Node>> keyTicket;

  engine::Ref<engine::Node> extra;
};

}  // namespace zaffrin
