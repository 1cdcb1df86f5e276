#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zaffrin {

/// The ingredients gathered for one dish. They may come in any order, but the dish's id lists them in a fixed one.
class Collection {
 public:
  /// The id of the dish with `id` added. Nothing when `id` is not in `order`, or is a piece of the `current` dish's id.
  std::optional<std::string> With(const std::string& id, const std::string& current,
                                  const std::vector<std::string>& order) const;
  void Add(const std::string& id) { chosen_.insert(id); }
  void Clear() { chosen_.clear(); }

 private:
  std::set<std::string> chosen_;
};

/// Whether a collecting counter or a plate may build `dish`: when it is one of `listed`, or, where none are listed,
/// when it is a dish of the menu with some of the parts after the first still missing.
bool IsBuildable(const std::string& dish, const std::vector<std::string>& listed, const std::vector<std::string>& menu);

}  // namespace zaffrin
