#pragma once

#include "engine/engine.h"

namespace zaffrin {

struct Avatar;
class AvatarView;

/// A map's settings: the player's avatar and account id, the sound and music switches, and the ways to the help pages,
/// the languages, the cloud save and the game's web pages.
class SettingControl : public engine::Component {
  ENGINE_COMPONENT(SettingControl);

  /// The current scene's, hidden or not.
  static inline engine::Ref<SettingControl> instance;

  void Init();
  /// Takes the avatar, and closes their list.
  void ChooseAvatar(const Avatar& avatar);

  // Each is named for the face of the switch that is pressed.
  void SoundOnBT();
  void SoundOffBT();
  void MusicOnBT();
  void MusicOffBT();

  /// Signing in is not offered, so these two only change places.
  void LoginFBBT();
  void LogoutFBBT();
  void HelpBT();
  void ChoiseHelp(int index);
  /// The cloud save.
  void FeedBackBT();
  void PolicyBT();
  /// Each tap leads to the next of the games that the settings file lists.
  void MoreGamesBT();
  void OpenAvatar();
  void ChooseLanguage();

 private:
  void OnBound() override { instance = this; }
  void Show();
  void SetMute(bool& flag, bool muted);

  engine::Ref<engine::Node> soundOn;
  engine::Ref<engine::Node> soundOff;
  engine::Ref<engine::Node> musicOn;
  engine::Ref<engine::Node> musicOff;
  engine::Ref<engine::Node> loginFB;
  engine::Ref<engine::Node> logoutFB;
  engine::Ref<engine::Node> moreGames_;
  engine::Ref<engine::Node> helpObj;
  engine::Ref<engine::Node> avatarObj;
  engine::Ref<engine::Node> popuplanguages;
  engine::Ref<engine::Text> txtId;
  engine::Ref<AvatarView> avatar_;
  std::vector<engine::Ref<engine::Node>> toggle;  // the lit face of each help page's tab
  std::vector<engine::Ref<engine::Node>> help;
  std::size_t gamesShown_ = 0;
};

}  // namespace zaffrin
