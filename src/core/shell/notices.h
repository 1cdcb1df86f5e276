#pragma once

#include <string>

#include "engine/engine.h"

// Small popups that belong to no one feature. Each takes the back key in a scene that has a popup stack.
namespace zaffrin {

/// Says that no ad is available.
class NoAdsControl : public engine::Component {
  ENGINE_COMPONENT(NoAdsControl);

  /// The current scene's, hidden or not.
  static inline engine::Ref<NoAdsControl> instance;

  void Init();
  void Close();
  void hidePopup() { SetActive(false); }

 private:
  void OnBound() override { instance = this; }

  engine::Ref<engine::Animator> anim;
};

/// Says that a newer version is in the store.
class UpdateControl : public engine::Component {
  ENGINE_COMPONENT(UpdateControl);

  void Init();
  void UpdateButton();
  void Close() { SetActive(false); }
};

/// Says that the player's account has been linked, and offers a way to reach us.
class PopupLoginSuccess : public engine::Component {
  ENGINE_COMPONENT(PopupLoginSuccess);

  void ClickClose();
  /// Opens the game's page in the social network's app or, without that app, in the browser.
  void ContactUs();
};

}  // namespace zaffrin
