/*
 * Reads and writes whole files and checks ids that are to become part of a path. Problems come
 * back as values: no text from ReadFile, a reason from WriteFile.
 */
#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code ignored;
  std::ifstream stream(file, std::ios::binary);
  // A directory can be opened as a stream on Linux, so it is ruled out separately. An empty file
  // still gives empty text.
  if (!stream || fs::is_directory(file, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::optional<std::string> WriteFile(const fs::path& file, std::string_view bytes) {
  std::error_code failure;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), failure);
  if (failure) return failure.message();

  // The draft lies in the target's folder, so the rename stays on one file system and readers see
  // the old file or the new one.
  const fs::path draft = file.string() + ".part";
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  stream.close();
  // Buffered bytes may fail to reach the disk only on close, so the stream is tested after it.
  if (stream) {
    fs::rename(draft, file, failure);
    if (!failure) return std::nullopt;
  }
  const std::string reason = failure ? failure.message() : std::strerror(errno);
  fs::remove(draft, failure);
  return reason;
}

bool IsSafeId(std::string_view id) {
  constexpr size_t kLongestId = 64;
  // The unsigned parameter matters: std::isalnum is undefined for negative values.
  const auto safe = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '_' || c == '-'); };
  return !id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, safe);
}

}  // namespace platform
