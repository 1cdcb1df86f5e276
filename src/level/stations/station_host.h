#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/gameplay_enums.h"
#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace zaffrin {

class FoodRender;

/// The boosters of a level, in the order of `listBoots`.
enum class Booster { kBurnProofer, kPriceDoubler, kCrazyCombo, kInstantCook, kAutoServing };

/// All that stations ask of the level they stand in. In the upgrade scene they have no host, and only show their looks.
class StationHost {
 public:
  virtual ~StationHost() = default;

  /// Offers a dish to the waiting customers. One who takes it also takes over its visual.
  virtual bool Eat(const std::string& id, FoodRender& foodRender, int value, bool isItem) = 0;
  /// Whether some customer at the counter still waits for this dish.
  virtual bool IsWanted(std::string_view id) const = 0;
  /// Reports what may break the level's rule; true when it does.
  virtual bool CheckType2(TypeLevel2 level2, engine::Node& trs) = 0;
  /// A dish was thrown away. A hint's throw has no place, is an item's, and counts 0.
  virtual void ChangeTrash(engine::Node* trs, bool isItem, int countTra) = 0;

  virtual bool IsBoosterOn(Booster booster) const = 0;
  virtual TypeLevel2 Rule() const = 0;
  /// False once the time or the customers have run out, and while the curtain, an offer or the results show.
  virtual bool IsPlaying() const = 0;
  /// Records that a station's highlight has been shown; true only the first time. Not asked in event levels.
  virtual bool MarkSeen(const std::string& id) = 0;
  /// The boards of the orders on show, on the canvas, which a hint's guide keeps clear of.
  virtual std::vector<engine::Rect> Orders() const = 0;
};

}  // namespace zaffrin
