/*
 * Gets a profile picture from a cache file or, failing that, from the social service. A downloaded
 * picture is turned into JPEG and written to the cache, then takes the same path as a cached one:
 * it is registered as a sprite and handed to the callback. Each failure to obtain a picture ends
 * the routine quietly.
 */
#include "services/pictures/profile_pictures.h"

#include "platform/files.h"
#include "platform/http.h"
#include "platform/picture.h"
#include "platform/settings.h"
#include "services/link/load_data_server.h"

namespace zaffrin {
namespace {

using platform::Setting;
using platform::Settings;

// 512 << 10 is 524,288 bytes, or 512 KiB.
constexpr size_t kLargestDownload = 512 << 10;

/// None without the service's address and the app's token.
std::optional<platform::HttpRequest> PictureRequest(const std::string& userId) {
  const std::string& service = Settings().Text(Setting::SocialPictureUrl);
  const std::string& token = LoadDataServer::instance->app_access_token.access_token;
  if (service.empty() || token.empty()) return std::nullopt;
  const std::string path = fmt::format("{}/picture?type=large&redirect=true&width=128&height=128&access_token={}",
                                       userId, platform::UrlEncode(token));
  return platform::HttpRequest{.url = platform::JoinUrl(service, path), .sizeLimit = kLargestDownload};
}

}  // namespace

engine::Routine LoadProfilePicture(std::string userId, std::function<void(const engine::Sprite&)> show) {
  // Replaced before the check below, so the id from the settings is checked too.
  if (userId == "me") userId = Settings().Text(Setting::SocialMeId);
  if (!platform::IsSafeId(userId)) co_return;
  const auto file = platform::DataDir() / (userId + "128.jpg");

  auto jpeg = platform::ReadFile(file);
  // A cached file that is not a picture counts as absent and is downloaded again.
  if (!jpeg || !platform::IsPicture(*jpeg)) {
    const auto request = PictureRequest(userId);
    if (!request) co_return;
    const platform::HttpCall call = platform::Http().Send(*request);
    while (call.InFlight()) co_await engine::NextFrame();
    jpeg = call.Response().Ok() ? platform::EncodeAsJpeg(call.Response().body) : std::nullopt;
    if (!jpeg) co_return;
    // A failed write costs only the cache entry; the picture is still shown.
    if (const auto error = platform::WriteFile(file, *jpeg)) engine::LogError("Cannot keep a picture: {}", *error);
  }
  const engine::Sprite sprite{"profile/" + userId};
  if (engine::AddPhoto(sprite, *jpeg)) show(sprite);
}

}  // namespace zaffrin
