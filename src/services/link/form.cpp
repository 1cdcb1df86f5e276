/*
 * Builds the form that carries the player's identity, scores and save to the web server. DataPush
 * reads the current user data at each call, so every request sends the state of that moment. It
 * also fills in a missing device id, which changes the player's data.
 */
#include "services/link/form.h"

#include "core/save/record_json.h"
#include "core/save/user_data.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/md5.h"
#include "platform/settings.h"
#include "services/link/tournament_rule.h"

namespace zaffrin {

using platform::Setting;
using platform::Settings;

bool HasServer() { return !Settings().Text(Setting::ServerUrl).empty(); }

std::string ServerEndpoint() { return platform::JoinUrl(Settings().Text(Setting::ServerUrl), "index.php?"); }

platform::FormFields DataPush() {
  UserData& user = User();
  PublicData& player = user.publicData;
  const std::string save = ToJson<SaveDataUser>(user);
  const auto now = std::chrono::floor<std::chrono::seconds>(platform::UtcNow());
  // Seconds since 1970, made into text once because the form sends it and the hash below includes
  // it. Both must hold the same digits.
  const std::string timeClient = std::to_string(static_cast<std::int32_t>(now.time_since_epoch().count()));
  if (player.idDevice.empty()) player.idDevice = platform::Device().UniqueId();

  platform::FormFields form;
  const auto add = [&form](std::string_view name, const auto& value) {
    form.emplace_back(name, fmt::to_string(value));
  };
  // An empty text is left out of the form altogether and not sent as an empty field.
  const auto addIfSet = [&add](std::string_view name, const std::string& value) {
    if (!value.empty()) add(name, value);
  };
  addIfSet("idUser", player.userID);
  addIfSet("idApple", player.idApple);
  add("idDevice", player.idDevice);
  add("levelMax", player.levelMax);
  add("dataSaveToServer", save);
  addIfSet("userName", player.playerName);
  add("spendGem", player.GemEarn);
  add("star", player.star);
  add("timeClient", timeClient);
  add("validateClient", platform::Md5(player.userID + Settings().Text(Setting::ServerSalt) + timeClient));
  add("index_ava", player.indexavatar);
  add("icon", player.newAvatar.icon);
  add("board", player.newAvatar.board);
  addIfSet("name", player.newAvatar.name);
  addIfSet("type", player.newAvatar.type);
  // While one kind runs, only its count is sent and the others are left out. With no tournament,
  // each kind is sent as 0.
  for (const auto& [name, state] : kTournamentKinds) {
    if (user.tournamentState == state) add(name, user.eventData.dataTournament.count_item);
    if (user.tournamentState == UserData::TournamentState::None) add(name, 0);
  }
  return form;
}

}  // namespace zaffrin
