/*
 * Fetches pictures over HTTP into files and reads such files back. A download runs as a routine of
 * the component: it waits frame by frame, checks that the body is a picture and then writes it, so
 * an error page does not replace a stored file. The caller of a download gets no result, while
 * loading returns the bytes or nothing.
 */
#include "services/pictures/image_downloader.h"

#include <cstring>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/picture.h"

namespace zaffrin {
namespace {

namespace fs = std::filesystem;

std::string ForLog(const fs::path& path) {
  std::string text = path.string();
  std::ranges::replace(text, '/', '\\');
  return text;
}

}  // namespace

ENGINE_DESCRIBE(ImageDownloader) {}

void ImageDownloader::DownloadAva(std::string linkAva, std::string_view userId) {
  url = linkAva;
  // The id becomes part of a file name, so it is checked before the path is built. A refused id
  // still leaves the link in url.
  if (!platform::IsSafeId(userId)) return engine::LogError("That user id cannot name a picture file");
  downloadImage(std::move(linkAva), platform::DataDir() / "AvaFacebook" / fmt::format("{}.png", userId));
}

void ImageDownloader::downloadImage(std::string address, fs::path pathToSaveImage) {
  StartRoutine(Download(std::move(address), std::move(pathToSaveImage)));
}

// Takes its arguments by value, because the routine outlives the call that started it.
engine::Routine ImageDownloader::Download(std::string address, fs::path path) {
  const platform::HttpCall call = platform::Http().Send({.url = address});
  while (call.InFlight()) co_await engine::NextFrame();
  const platform::HttpResponse& response = call.Response();
  if (!response.Ok() || !platform::IsPicture(response.body)) {
    engine::LogError("{}", response.Ok() ? "The download is no picture" : response.error);
    co_return;
  }
  engine::Log("Success");
  saveImage(path, response.body);
}

void ImageDownloader::saveImage(const fs::path& path, std::string_view imageBytes) {
  const auto error = platform::WriteFile(path, imageBytes);
  if (!error) return engine::Log("Saved Data to: {}", ForLog(path));
  engine::LogError("Failed To Save Data to: {}", ForLog(path));
  engine::LogError("Error: {}", *error);
}

std::optional<std::string> ImageDownloader::loadImage(const fs::path& path) {
  // With an error_code, exists answers false on trouble instead of throwing.
  std::error_code ignored;
  if (!fs::exists(path, ignored)) {
    engine::Log("{} does not exist", fs::exists(path.parent_path(), ignored) ? "File" : "Directory");
    return std::nullopt;
  }
  auto bytes = platform::ReadFile(path);
  if (bytes) {
    engine::Log("Loaded Data from: {}", ForLog(path));
  } else {
    // Copied before the log calls, which may change errno.
    const std::string reason = std::strerror(errno);
    engine::LogError("Failed To Load Data from: {}", ForLog(path));
    engine::LogError("Error: {}", reason);
  }
  return bytes;
}

}  // namespace zaffrin
