#pragma once

#include "engine/engine.h"
#include "platform/ads.h"

namespace zaffrin {

/// What an ad is on a desktop: a cooking tip, in front of a game that stands still. An interstitial closes at a tap. A
/// rewarded card earns its reward when its bar is full, and can be closed early for nothing.
class AdCard : public engine::Component {
  ENGINE_COMPONENT(AdCard);

  void Show(platform::AdFormat format);
  /// The player has had enough.
  void Close() { Leave(false); }

 private:
  struct Tip {
    ENGINE_RECORD(Tip);

    std::string key;
    engine::Sprite art;
  };

  void OnDisable() override;
  engine::Routine FillBar();
  void Leave(bool watchedToEnd);

  std::vector<Tip> tip_;
  engine::Ref<engine::Text> text_;
  engine::Ref<engine::Image> picture_;
  engine::Ref<engine::Image> bar_;
  std::vector<engine::Ref<engine::Node>> whenRewarded_;
  std::vector<engine::Ref<engine::Node>> whenInterstitial_;
  bool leaving_ = false;
};

}  // namespace zaffrin
