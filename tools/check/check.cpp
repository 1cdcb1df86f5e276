#include "check/check.h"

#include <algorithm>

namespace zaffrin {

bool CheckOptions::Wants(std::string_view name) const {
  return only.empty() ||
         std::ranges::any_of(only, [name](const std::string& start) { return name.starts_with(start); });
}

Check::Check(const std::string& name, std::string purpose, void (*run)(const CheckOptions&, Report&))
    : purpose(std::move(purpose)), run(run) {
  All()[name] = this;
}

std::map<std::string, const Check*>& Check::All() {
  static std::map<std::string, const Check*> checks;
  return checks;
}

std::vector<void (*)(Report&)>& AssetRule::All() {
  static std::vector<void (*)(Report&)> rules;
  return rules;
}

}  // namespace zaffrin
