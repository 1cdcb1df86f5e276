#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The digest as 32 lower-case hexadecimal digits. Needs no platform.
std::string Md5(std::string_view bytes);

}  // namespace platform
