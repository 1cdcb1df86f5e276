/*
 * Drives the settings popup. Init opens it and fills it from the save, and each button handler
 * then changes one setting or leads on to another popup, a link or the server. The sound and music
 * buttons share SetMute, which writes the save, applies it and redraws the pairs through Show. The
 * avatar list reports back through ChooseAvatar.
 */
#include "map/settings/settings_popup.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "map/hub/select_level_control.h"
#include "map/prompts/prompts.h"
#include "map/settings/avatar_view.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/link/load_data_server.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

// The userID comes first and idApple stands in for it. The result is empty when the player has
// neither, which callers use as the test for having no account.
const std::string& AccountId() { return Player().userID.empty() ? Player().idApple : Player().userID; }

/// Tells whoever answers a support request which tuning group the player is in.
std::string_view IdPrefix() {
  const TuningValues& tuning = *RemoteConfigController::instance;
  // The spend group is tested first, so a player in both groups gets "IDi:".
  return tuning.spend == "true" ? "IDi:" : tuning.user_love_reward_ads_gem == "true" ? "IDa:" : "ID:";
}

std::vector<std::string> OtherGames() {
  std::vector<std::string> games;
  engine::Parse(platform::Settings().Text(platform::Setting::MoreGamesApps), games, {});
  return games;
}

}  // namespace

ENGINE_DESCRIBE(SettingControl) {
  FIELD(soundOn);
  FIELD(soundOff);
  FIELD(musicOn);
  FIELD(musicOff);
  FIELD(loginFB);
  FIELD(logoutFB);
  FIELD(moreGames_);
  FIELD(helpObj);
  FIELD(avatarObj);
  FIELD(popuplanguages);
  FIELD(txtId);
  FIELD(avatar_);
  FIELD(toggle);
  FIELD(help);
  HANDLER(Init);
  HANDLER(SoundOnBT);
  HANDLER(SoundOffBT);
  HANDLER(MusicOnBT);
  HANDLER(MusicOffBT);
  HANDLER(LoginFBBT);
  HANDLER(LogoutFBBT);
  HANDLER(HelpBT);
  HANDLER(ChoiseHelp);
  HANDLER(FeedBackBT);
  HANDLER(PolicyBT);
  HANDLER(MoreGamesBT);
  HANDLER(OpenAvatar);
  HANDLER(ChooseLanguage);
}

void SettingControl::Init() {
  PopupStack::instance->Open(node());
  loginFB->SetActive(false);
  logoutFB->SetActive(!Player().userID.empty());
  moreGames_->SetActive(!OtherGames().empty());
  // Without an account the text keeps what it had.
  if (!AccountId().empty()) txtId->SetText(fmt::format("{}{}", IdPrefix(), AccountId()));
  avatar_->Show(Player().newAvatar, Player().userID);
  Show();
}

void SettingControl::Show() {
  // Each pair shows the present state: the "on" button is visible while the sound is not muted.
  soundOn->SetActive(!Player().muteSound);
  soundOff->SetActive(Player().muteSound);
  musicOn->SetActive(!Player().muteMusic);
  musicOff->SetActive(Player().muteMusic);
}

void SettingControl::ChooseAvatar(const Avatar& avatar) {
  Player().newAvatar = avatar;
  PopupStack::instance->Close(*avatarObj);
  // Closing the list does not run Init again, so the picture in the settings has to be changed
  // here.
  avatar_->Show(avatar, Player().userID);
}

void SettingControl::SetMute(bool& flag, bool muted) {
  // The flag is a reference into the save. It is written first because ApplyMutes is given no
  // value, and the click comes after both, so that it follows the new setting.
  flag = muted;
  AudioController::instance->ApplyMutes();
  AudioController::instance->ClickButton();
  Show();
}

// Named for the button that is pressed, not for the result: a tap on the visible "on" button
// mutes.
void SettingControl::SoundOnBT() { SetMute(Player().muteSound, true); }

void SettingControl::SoundOffBT() { SetMute(Player().muteSound, false); }

void SettingControl::MusicOnBT() { SetMute(Player().muteMusic, true); }

void SettingControl::MusicOffBT() { SetMute(Player().muteMusic, false); }

void SettingControl::LoginFBBT() { AudioController::instance->ClickButton(); }

void SettingControl::LogoutFBBT() {
  AudioController::instance->ClickButton();
  loginFB->SetActive(true);
  logoutFB->SetActive(false);
}

void SettingControl::HelpBT() { PopupStack::instance->Open(*helpObj); }

void SettingControl::ChoiseHelp(int index) {
  AudioController::instance->ClickButton();
  // The pages and their toggles run in parallel, so there must be a toggle for every page; a
  // shorter list makes at() throw. An index outside the pages hides them all.
  for (int i = 0; i < std::ssize(help); ++i) {
    help[i]->SetActive(i == index);
    toggle.at(i)->SetActive(i == index);
  }
}

void SettingControl::FeedBackBT() {
  AudioController::instance->ClickButton();
  // This branch leaves the closing to LoginFB, which closes the top popup itself.
  if (AccountId().empty()) return Hub().prompts->LoginFB();
  PopupStack::instance->Close(node());
  LoadDataServer::instance->PushNewData();
}

void SettingControl::PolicyBT() {
  AudioController::instance->ClickButton();
  OpenAddress(platform::Setting::PrivacyUrl, "the privacy policy");
}

void SettingControl::MoreGamesBT() {
  AudioController::instance->ClickButton();
  const std::vector<std::string> games = OtherGames();
  // Each tap moves on to the next game and wraps round: with three games, a count of 4 opens
  // games[1] and becomes 5. The check for an empty list also guards the remainder against a
  // division by zero.
  if (!games.empty()) Hub().prompts->OpenMoreGame(games[gamesShown_++ % games.size()]);
}

void SettingControl::OpenAvatar() { PopupStack::instance->Open(*avatarObj); }

void SettingControl::ChooseLanguage() { PopupStack::instance->Open(*popuplanguages); }

}  // namespace zaffrin
