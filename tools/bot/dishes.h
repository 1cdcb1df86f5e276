#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zaffrin::bot {

/// A dish id as a number, which is quick to compare.
using Dish = std::uint16_t;
inline constexpr Dish kNoDish = 0;

/// A set of foods, a bit for each.
using Parts = std::uint64_t;

/// Numbers the dishes and foods of one restaurant as they turn up.
class Dishes {
 public:
  Dishes() { Of(""); }

  Dish Of(const std::string& id);
  const std::string& Id(Dish dish) const { return ids_[dish]; }
  Parts PartsOf(Dish dish) const { return parts_[dish]; }
  Parts PartsOf(const std::string& id) { return PartsOf(Of(id)); }
  bool IsWithin(Dish piece, Dish whole) const { return (PartsOf(piece) & ~PartsOf(whole)) == 0; }

 private:
  std::map<std::string, Dish> numbers_;
  std::map<std::string, int> bits_;
  std::vector<std::string> ids_;
  std::vector<Parts> parts_;
};

}  // namespace zaffrin::bot
