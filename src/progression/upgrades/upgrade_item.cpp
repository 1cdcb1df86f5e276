/*
 * Gives kitchens, spaces and foods one common form, built from their table records. The level is
 * not kept in the item but read from the player's save on each call, so separate UpgradeItems for
 * the same id agree at once.
 */
#include "progression/upgrades/upgrade_item.h"

#include "core/save/user_data.h"

namespace zaffrin {

template <class Record>
UpgradeItem::UpgradeItem(Kind kind, const Record& record, int restaurant)
    : kind_(kind), record_(&record), restaurant_(restaurant) {
  // The steps are copied, but record_ points into the tables, which must outlive the item.
  for (const auto& [price, levelUpgrade, infos] : record.item) steps_.push_back({price, levelUpgrade, infos});
}

std::optional<UpgradeItem> UpgradeItem::Find(const ListBaseUpgrade& tables, int restaurant, std::string_view id) {
  if (const BaseKitchen* kitchen = tables.Kitchen(id)) return UpgradeItem(Kind::kKitchen, *kitchen, restaurant);
  if (const BaseSpace* space = tables.Space(id)) return UpgradeItem(Kind::kSpace, *space, restaurant);
  if (const BaseFood* food = tables.Food(id)) return UpgradeItem(Kind::kFood, *food, restaurant);
  return {};
}

bool UpgradeItem::IsOpen() const { return User().levelSave.levelUnlock >= record_->levelUnlock; }

int UpgradeItem::Level() const {
  const UpgradeLevels& levels = User().dataUpgrade.dataUpgrades.at(restaurant_).info;
  return WithinUpgradeLevels(levels[record_->id]);
}

// Const because it writes to the save data in memory and not to the item.
void UpgradeItem::SetLevel(int level) const {
  User().dataUpgrade.dataUpgrades.at(restaurant_).info[record_->id] = level;
}

// The index stops at kTopUpgrade, so steps_ needs kTopUpgrade + 1 entries.
const ItemStep& UpgradeItem::NextStep() const { return steps_.at(std::min(Level() + 1, kTopUpgrade)); }

}  // namespace zaffrin
