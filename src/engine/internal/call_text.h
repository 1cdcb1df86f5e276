/*
 * Splits "Buy(2)" into the name "Buy" and the argument "2", as views into the caller's text;
 * without both brackets it all stays name.
 */
#pragma once

#include <string_view>

namespace engine {

/// "Method(argument)", taken apart.
struct CallText {
  explicit CallText(std::string_view text) : name(text) {
    const std::size_t open = text.find('(');
    if (open == text.npos || !text.ends_with(')')) return;
    name = text.substr(0, open);
    argument = text.substr(open + 1, text.size() - open - 2);
  }

  std::string_view name;
  std::string_view argument;
};

}  // namespace engine
