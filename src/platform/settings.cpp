/*
 * Keeps one text for each setting and fills it from three sources: the defaults in a table, a TOML
 * file and single key-value pairs. Load parses the whole file, then ReadTable walks it and hands
 * each plain value to Set, the one place where keys and flag values are checked. A later write to
 * the same key replaces the earlier one, so the order of calls decides which source wins. Problems
 * come back as text and no text means success; values stored before a problem was found stay
 * stored.
 */
#include "platform/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>

#include "platform/files.h"

namespace platform {
namespace {

enum class Kind { Text, Flag };

struct Row {
  Setting setting;
  std::string_view key;
  Kind kind = Kind::Text;
  std::string_view initial;
};

// Rows may stand in any order, because both the constructor and Set find the slot through
// `setting`, not through the row's position. A row without an initial text starts empty.
constexpr Row kSettings[] = {
    {Setting::ServerUrl, "server.url"},
    {Setting::ServerSalt, "server.salt"},
    {Setting::ServerBoards, "server.boards", Kind::Flag, "false"},
    {Setting::NetworkOffline, "network.offline", Kind::Flag, "false"},
    {Setting::DeveloperPanel, "developer.panel", Kind::Flag, "false"},
    {Setting::SocialGraphUrl, "social.graph_url"},
    {Setting::SocialPictureUrl, "social.picture_url"},
    {Setting::SocialAppId, "social.app_id"},
    {Setting::SocialClientSecret, "social.client_secret"},
    {Setting::SocialMeId, "social.me_id"},
    {Setting::SocialAppPackage, "social.app_package", Kind::Text, "com.facebook.katana"},
    {Setting::FanPageUrl, "links.fan_page"},
    {Setting::FanPageAppLink, "links.fan_page_app"},
    {Setting::StoreUrl, "links.store"},
    {Setting::PrivacyUrl, "links.privacy"},
    {Setting::MoreGamesUrl, "more_games.url"},
    {Setting::MoreGamesReferrer, "more_games.referrer", Kind::Text, "utm_source=zaffrin&utm_campaign=moregame"},
    {Setting::MoreGamesApps, "more_games.apps"},
    {Setting::TuningSource, "tuning.source"},
    {Setting::AnalyticsEnabled, "analytics.enabled", Kind::Flag, "true"},
    {Setting::AdsSdkKey, "ads.sdk_key"},
    {Setting::AdsRewardedUnit, "ads.rewarded_unit"},
    {Setting::AdsInterstitialUnit, "ads.interstitial_unit"},
    {Setting::AdsSecondNetworkKey, "ads.second_network_key"},
};
// Compares the number of rows only, so a new Setting needs its own row and must not be listed
// twice.
static_assert(std::size(kSettings) == static_cast<size_t>(Setting::Count));

// Booleans and integers become the text that Set expects, so `1` passes for a flag and a numeric
// id may be written without quotes. Other types, such as floats and arrays, give none, which
// ReadTable reports.
std::optional<std::string> ValueText(const toml::node& node) {
  if (node.is_boolean()) return node.value_or(false) ? "true" : "false";
  if (node.is_integer()) return std::to_string(node.value_or(std::int64_t{0}));
  return node.value<std::string>();
}

/// Returns the first problem as "line: what".
std::optional<std::string> ReadTable(const toml::table& table, const std::string& prefix, SettingValues& values) {
  // Nested tables build dotted keys: `url` under `[server]` is reached with the prefix "server."
  // and set as "server.url". The library iterates in key order, so the first problem reported need
  // not be the topmost in the file.
  for (const auto& [name, node] : table) {
    const std::string key = prefix + std::string(name.str());
    if (const toml::table* section = node.as_table()) {
      if (auto error = ReadTable(*section, key + ".", values)) return error;
      continue;
    }
    const auto text = ValueText(node);
    const auto error = text ? values.Set(key, *text) : fmt::format("the setting {} must be a text, true or false", key);
    if (error) return fmt::format("{}: {}", node.source().begin.line, *error);
  }
  return std::nullopt;
}

}  // namespace

SettingValues::SettingValues() {
  for (const Row& row : kSettings) values_[static_cast<size_t>(row.setting)] = row.initial;
}

std::optional<std::string> SettingValues::Set(std::string_view key, std::string_view value) {
  const auto row = std::ranges::find(kSettings, key, &Row::key);
  if (row == std::end(kSettings)) return fmt::format("unknown setting {}", key);
  // Flag compares with "true" exactly, so the short forms are turned into it before storing. "on"
  // becomes "true", while "True" is refused and the old value stays.
  if (row->kind == Kind::Flag) {
    if (value == "1" || value == "on") value = "true";
    if (value == "0" || value == "off") value = "false";
    if (value != "true" && value != "false") return fmt::format("the setting {} must be true or false", key);
  }
  values_[static_cast<size_t>(row->setting)] = value;
  return std::nullopt;
}

std::optional<std::string> SettingValues::Load(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) return fmt::format("{}: cannot read the settings file", file.string());
  try {
    // Parsing ends before the first Set, so a syntax error changes no setting, whereas a bad key
    // or value may come after others were applied.
    if (auto error = ReadTable(toml::parse(*text), "", *this)) return fmt::format("{}:{}", file.string(), *error);
  } catch (const toml::parse_error& error) {
    // The parser goes on to quote what it saw, which may be a secret without its quotes.
    const std::string_view what = error.description();
    return fmt::format("{}:{}: {}", file.string(), error.source().begin.line, what.substr(0, what.find(':')));
  }
  return std::nullopt;
}

}  // namespace platform
