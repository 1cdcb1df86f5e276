#pragma once

#include "engine/engine.h"
#include "platform/settings.h"

namespace zaffrin {

/// Opens the address that the setting holds. One that is not set, or is no address, opens nothing and is logged.
void OpenAddress(platform::Setting setting, std::string_view what);

/// The map's requests to the player: to rate the game, to visit its fan page, to sign in and to leave feedback. Each is
/// made until it has been answered; the visit and the feedback pay gems the first time.
class MapPrompts : public engine::Component {
  ENGINE_COMPONENT(MapPrompts);

  static constexpr int kRate = 0;
  static constexpr int kFanPage = 1;
  static constexpr int kFeedback = 3;

  /// Asks nothing of a beginner.
  void OpenPopupRate(int index);
  void OpenLoopRate();

  void Rate5sao();
  /// Fewer than five stars, which leads to the feedback prompt.
  void Rate4sao();
  void LikeFanPage();
  void Feedback();
  /// Closes the top popup, and readies the server link for a sign-in.
  void LoginFB();
  /// Opens another game's page in the store.
  void OpenMoreGame(std::string packageName);

 private:
  void VisitFanPage(bool& rewarded, int gems, std::string_view placement, engine::Node& popup);
  engine::Routine Thank(engine::Ref<engine::Node> popup);

  engine::Ref<engine::Node> popupRate;
  engine::Ref<engine::Node> popupLikeFace;
  engine::Ref<engine::Node> popupFeedBack;
  engine::Ref<engine::Node> popupLoginFB;
};

}  // namespace zaffrin
