#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "check/report.h"

namespace zaffrin {

/// The command line of zaffrin-check. Each check uses what concerns it.
struct CheckOptions {
  std::filesystem::path out;
  /// Folders whose files stand in for the assets' own, as a designer's edits do.
  std::vector<std::filesystem::path> assets;
  std::optional<int> world;
  std::optional<long> inputs;
  std::uint64_t seed = 1;
  /// Narrows the check to the cases whose names start with one of these.
  std::vector<std::string> only;

  bool Wants(std::string_view name) const;
};

/// The file that declares the first `<tag>`, such as "assets/tables/customers.xml", for a failure to name.
std::string FileOf(std::string_view tag);

/// A check announces itself with a static one of these in its own file.
struct Check {
  Check(const std::string& name, std::string purpose, void (*run)(const CheckOptions&, Report&));
  static std::map<std::string, const Check*>& All();

  std::string purpose;
  void (*run)(const CheckOptions&, Report&);
};

/// Likewise for a further rule of the `assets` check. It runs with the game at its start screen.
struct AssetRule {
  explicit AssetRule(void (*run)(Report&)) { All().push_back(run); }
  static std::vector<void (*)(Report&)>& All();
};

}  // namespace zaffrin
