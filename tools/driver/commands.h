#pragma once

#include <string>
#include <string_view>

namespace zaffrin {

class Driver;

/// Carries out one line of zaffrin-drive's input, and answers with one line of JSON.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace zaffrin
