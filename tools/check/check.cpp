/*
 * Keeps the registries that static Check and AssetRule objects fill as they are constructed, and
 * gives checks a filter on case names and a file to blame in failures.
 */
#include "check/check.h"

#include <algorithm>

#include "engine/assets.h"

namespace zaffrin {

bool CheckOptions::Wants(std::string_view name) const {
  return only.empty() ||
         std::ranges::any_of(only, [name](const std::string& start) { return name.starts_with(start); });
}

std::string FileOf(std::string_view tag) {
  const auto& declared = engine::Declarations(tag);
  return declared.empty() ? fmt::format("no file (<{}>)", tag) : std::string(declared.front()->source.file);
}

Check::Check(const std::string& name, std::string purpose, void (*run)(const CheckOptions&, Report&))
    : purpose(std::move(purpose)), run(run) {
  All()[name] = this;
}

std::map<std::string, const Check*>& Check::All() {
  // Built on first use, so a static Check in another file can register whatever order the files
  // initialize in.
  static std::map<std::string, const Check*> checks;
  return checks;
}

std::vector<void (*)(Report&)>& AssetRule::All() {
  static std::vector<void (*)(Report&)> rules;
  return rules;
}

}  // namespace zaffrin
