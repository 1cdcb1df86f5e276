/*
 * Picks the folders that assets and sounds are read from, by looking around the running program's
 * own path.
 */
#include "app/folders.h"

namespace zaffrin {
namespace {

namespace fs = std::filesystem;

fs::path InstalledOr(const char* name, const char* built) {
  std::error_code missing;
  // Two parents up from /opt/z/bin/zaffrin is /opt/z, which gives /opt/z/share/zaffrin/assets.
  const fs::path installed =
      fs::read_symlink("/proc/self/exe", missing).parent_path().parent_path() / "share/zaffrin" / name;
  return fs::is_directory(installed, missing) ? installed : built;
}

}  // namespace

fs::path AssetFolder() { return InstalledOr("assets", ZAFFRIN_ASSETS); }

fs::path SoundFolder() { return InstalledOr("sound", ZAFFRIN_SOUNDS); }

}  // namespace zaffrin
