#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The player's data folder.
const std::filesystem::path& DataDir();

/// The file's bytes; none when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Replaces the file whole or not at all, making its folder first. Returns what went wrong, if anything.
[[nodiscard]] std::optional<std::string> WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Whether an id from outside may go into a path or an address: a short run of letters, digits, "_" and "-".
bool IsSafeId(std::string_view id);

}  // namespace platform
