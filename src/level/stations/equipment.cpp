/*
 * Answers questions about a restaurant's foods, kitchens and spaces by joining their fixed records
 * with the player's levels and unlocks. Most figures go through Info, which finds the record with
 * FromRecord and reads it at the current level. Slot shares are the one thing that changes after
 * construction, through TakeSlots.
 */
#include "level/stations/equipment.h"

#include "core/tables/restaurant_tables.h"

namespace zaffrin {
namespace {

template <class T>
T EntryOrZero(const std::vector<T>& values, int index) {
  return index < std::ssize(values) ? values[index] : T{};
}

}  // namespace

// Only the address of `records` is kept, so the record must outlive this object.
Equipment::Equipment(const ListBaseUpgrade& records, StationTables tables, engine::Source source)
    : records_(&records), tables_(std::move(tables)), source_(source) {}

template <class Read>
int Equipment::FromRecord(std::string_view id, Read read) const {
  // The kinds are tried in this order and the first match is read. An unknown id is reported and
  // counts as 0.
  if (const auto* food = records_->Food(id)) return read(*food);
  if (const auto* kitchen = records_->Kitchen(id)) return read(*kitchen);
  if (const auto* space = records_->Space(id)) return read(*space);
  engine::ReportProblem(source_, fmt::format("restaurant \"{}\" has nothing named \"{}\"", records_->id, id));
  return 0;
}

int Equipment::Info(std::string_view id, UpgradeInfo stat) const {
  return FromRecord(id, [&](const auto& record) { return EntryOrZero(record.item.at(Level(id)).infos, stat); });
}

bool Equipment::IsUnlocked(std::string_view id) const {
  const int opens_at = FromRecord(id, [](const auto& record) { return record.levelUnlock; });
  // Outside events the world's level decides. In an event the unlock level is ignored, and an id
  // that is absent or at 0 is locked.
  if (!IsEvent()) return tables_.levelUnlock >= opens_at;
  const auto entry = tables_.dataUnlock->find(std::string(id));
  return entry != tables_.dataUnlock->end() && entry->second > 0;
}

int Equipment::Level(std::string_view id) const { return WithinUpgradeLevels(tables_.levels[id]); }

const BaseKitchen& Equipment::Kitchen(std::string_view id) const {
  if (const BaseKitchen* kitchen = records_->Kitchen(id)) return *kitchen;
  engine::ReportProblem(source_, fmt::format("restaurant \"{}\" has no kitchen \"{}\"", records_->id, id));
  // Static, so that the returned reference stays valid after the call.
  static const BaseKitchen kBlank;
  return kBlank;
}

float Equipment::CookTime(std::string_view kitchen) const { return Info(kitchen, kInfoCookTime); }

float Equipment::HoldTime(std::string_view kitchen) const {
  return EntryOrZero(Kitchen(kitchen).timeCanServer, Level(kitchen));
}

float Equipment::DishesPerCleaning(std::string_view kitchen) const {
  return EntryOrZero(Kitchen(kitchen).countClean, Level(kitchen));
}

int Equipment::LimitCounters(std::string_view kitchen) const { return Info(kitchen, kInfoValue); }

int Equipment::Slots(std::string_view id) const { return Info(id, kInfoSlots); }

int Equipment::Gold(std::string_view food) const { return Info(food, kInfoValue); }

int Equipment::TakeSlots(const std::string& id, int wanted) {
  // With 3 left and 2 wanted, this grants 2 and stores 1; the next station that wants 2 gets 1.
  // `wanted` must not be negative, or the clamp has no valid range.
  const int left = SlotsLeft(id);
  listCountSlots[id] = std::max(0, left - wanted);
  return std::clamp(left, 0, wanted);
}

int Equipment::SlotsLeft(std::string_view id) const {
  const auto entry = listCountSlots.find(id);
  // Until the first TakeSlots for an id there is no entry, and its whole share is still left.
  return entry == listCountSlots.end() ? Slots(id) : entry->second;
}

}  // namespace zaffrin
