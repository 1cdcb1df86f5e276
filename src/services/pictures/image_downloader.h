#pragma once

#include <filesystem>

#include "engine/engine.h"

namespace zaffrin {

/// Downloads pictures into files, and reads them back. It tells nobody but the log how that went.
class ImageDownloader : public engine::Component {
  ENGINE_COMPONENT(ImageDownloader);

  static inline engine::Ref<ImageDownloader> instance;

  /// Into the data folder's "AvaFacebook/<userId>.png".
  void DownloadAva(std::string linkAva, std::string_view userId);
  void downloadImage(std::string address, std::filesystem::path pathToSaveImage);
  static void saveImage(const std::filesystem::path& path, std::string_view imageBytes);
  static std::optional<std::string> loadImage(const std::filesystem::path& path);

  std::string url;

 private:
  void OnCreate() override { instance = this; }
  engine::Routine Download(std::string address, std::filesystem::path path);
};

}  // namespace zaffrin
