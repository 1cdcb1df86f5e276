#pragma once

#include <string_view>

#include "core/rewards/reward.h"
#include "engine/engine.h"

namespace zaffrin {

/// The popup for a player with no life left, on a map or in a level. It counts down to the next life, and offers one
/// for an ad, a full counter for gems, and a bundle with unlimited hearts.
class GetmoreHeart : public engine::Component {
  ENGINE_COMPONENT(GetmoreHeart);

  /// The current scene's, hidden or not.
  static inline engine::Ref<GetmoreHeart> instance;

  void Open();
  void Close();
  void videoAds();
  void Buy();
  void BuyBundle();

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;
  engine::Routine CheckTimeRestore();
  void Show();
  std::string_view Place() const { return isGamePlay ? "play_level" : "world_map"; }

  bool isGamePlay = false;
  engine::Sprite sprHeart_;
  engine::Sprite sprStamina_;
  std::vector<engine::Ref<engine::Image>> lifeIcons_;
  std::vector<engine::Ref<engine::Node>> held_;  // one for each life, grey while it is missing
  engine::Ref<engine::Text> txtTimeRestore;
  engine::Ref<engine::Image> imgHeart;
  Rewards bundle_;
};

/// Whether the player has a life to start a level with. If not, the scene's out-of-hearts popup opens.
[[nodiscard]] bool HasLifeOrOffer();

}  // namespace zaffrin
