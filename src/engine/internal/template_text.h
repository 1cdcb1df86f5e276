#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace engine {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Fills in each "{name}", and works out each "{sum}" of numbers and names with + - * / % and brackets. "{i:2}" pads
/// a whole number with zeros to two digits.
std::string Substitute(std::string_view text, const Variables& variables, Source source);

}  // namespace engine
