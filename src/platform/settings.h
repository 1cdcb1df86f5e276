#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Every address, id, key and switch. The table in settings.cpp gives each its key in the settings file.
enum class Setting {
  ServerUrl,
  ServerSalt,
  ServerBoards,
  NetworkOffline,
  DeveloperPanel,
  SocialGraphUrl,
  SocialPictureUrl,
  SocialAppId,
  SocialClientSecret,
  SocialMeId,
  SocialAppPackage,
  FanPageUrl,
  FanPageAppLink,
  StoreUrl,
  PrivacyUrl,
  MoreGamesUrl,
  MoreGamesReferrer,
  MoreGamesApps,
  TuningSource,
  AnalyticsEnabled,
  AdsSdkKey,
  AdsRewardedUnit,
  AdsInterstitialUnit,
  AdsSecondNetworkKey,
  Count,
};

/// The value of each setting. An address or key that is not set is empty, and whatever needs it is skipped.
class SettingValues {
 public:
  SettingValues();

  const std::string& Text(Setting setting) const { return values_[static_cast<size_t>(setting)]; }
  bool Flag(Setting setting) const { return Text(setting) == "true"; }

  /// Sets "server.url" and the like. Returns what is wrong, if anything; the text never repeats the value.
  [[nodiscard]] std::optional<std::string> Set(std::string_view key, std::string_view value);
  /// Reads a TOML file. Returns what is wrong, with the file and line, if anything.
  [[nodiscard]] std::optional<std::string> Load(const std::filesystem::path& file);

 private:
  std::array<std::string, static_cast<size_t>(Setting::Count)> values_;
};

SettingValues& Settings();

}  // namespace platform
