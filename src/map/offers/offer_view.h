#pragma once

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// Replaces what `cells` shows by a copy of the hidden template `cell`, an `itemBox`, for each reward.
void ShowRewardCells(const Rewards& rewards, const engine::Node& cell, engine::Node& cells);

/// Shows what an offer holds, straight from its row of the table.
class OfferView : public engine::Component {
  ENGINE_COMPONENT(OfferView);

 private:
  void OnCreate() override;

  std::string offer_;
  engine::Ref<engine::Text> amount_;  // when set, takes the first reward's amount in place of a cell
  engine::Ref<engine::Text> gemPrice_;
  engine::Ref<engine::Node> cell_;
  engine::Ref<engine::Node> cells_;
};

}  // namespace zaffrin
