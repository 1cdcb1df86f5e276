#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whether downloaded bytes decode as a PNG or JPEG of a sensible size.
bool IsPicture(std::string_view bytes);
/// The same picture as a JPEG; none when the bytes are no picture.
std::optional<std::string> EncodeAsJpeg(std::string_view bytes);

}  // namespace platform
