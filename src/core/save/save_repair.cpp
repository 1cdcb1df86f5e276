/*
 * Makes a save that has just been read fit the designer's tables, so that the rest of the program
 * can index it by them. Text from the server enters through `ReadCloudSave`, which refuses
 * incomplete saves and passes the others to `BringUpToDate`; that derives what older saves lacked
 * and hands over to `RepairSave`. The repair takes customers, then the player, then the offers.
 * The order matters: progress is counted before any world is added, and list entries must exist
 * before they are indexed.
 */
#include "core/save/save_repair.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <span>

#include "core/tables/base_data_all.h"
#include "core/tables/string_data.h"

namespace zaffrin {

namespace {

/// Leaves room for any reward to be added without overflow.
constexpr int kLargestCount = 999'999'999;
constexpr int kLanguages = 12;
constexpr int kLargestLineUp = 6;
constexpr int kDailyBonusDays = 7;
constexpr int kGemLadderSteps = 7;

void Clamp(int& value, int low, int high) { value = std::clamp(value, low, high); }
void ClampCount(int& value) { Clamp(value, 0, kLargestCount); }

void Pad(auto& list, size_t size) { list.resize(std::max(list.size(), size)); }

// Walks the table from the list's current length: with 10 saved customers and 12 in the table,
// entries 10 and 11 are appended. One with a `piece_unlock` of 0 arrives unlocked at level 1, the
// others locked at level 0.
void CheckAddCustomer(ListCustomerData& customers) {
  auto& list = customers.listCustomerDatas;
  for (size_t i = list.size(); i < Tables().listBaseCustomer.size(); ++i) {
    const BaseCustomer& customer = Tables().listBaseCustomer[i];
    const bool owned = customer.piece_unlock == 0;
    list.push_back({.id = customer.id, .unlocked = owned, .level = owned ? 1 : 0});
  }
}

void RepairCustomers(ListCustomerData& customers) {
  CheckAddCustomer(customers);
  Clamp(customers.maxCustomer, ListCustomerData().maxCustomer, kLargestLineUp);
  // The span stops at the table's size, which `CheckAddCustomer` has just made sure the list
  // reaches. Saved customers beyond it are left as they are.
  const std::span known(customers.listCustomerDatas.data(), Tables().listBaseCustomer.size());
  for (int id = 0; CustomerData & customer : known) {
    customer.id = id++;
    ClampCount(customer.process);
    Clamp(customer.level, 0, kTopCustomerLevel);
  }

  // With an empty line-up nobody would walk into a level.
  if (std::ranges::any_of(known, &CustomerData::selected)) return;
  // `places` drops just for customers with a `piece_unlock` of 0, because the first test
  // short-circuits. With `maxCustomer` 3 and such customers at 0, 1, 4 and 6, the line-up becomes
  // 0, 1 and 4.
  for (int places = customers.maxCustomer; CustomerData & customer : known) {
    if (Tables().listBaseCustomer[customer.id].piece_unlock != 0 || places-- <= 0) continue;
    customer.unlocked = customer.selected = true;
    customer.level = std::max(customer.level, 1);
  }
}

// Counts each world's levels up to its first closed one. With three tiers, `indexChil` values 4,
// 3, 1, 0 give 3 + 2 + 0 stars and 3 levels reached. Stars are rebuilt from zero, while `levelMax`
// can only rise. The values are not clamped yet, so the `min` stops an oversized one from adding
// extra stars.
void RecountProgress(PublicData& player) {
  player.star = 0;
  int reached = 0;
  for (const DataLevelSaveString& world : player.datalevel) {
    for (const DataLevel& level : world.value) {
      if (level.indexChil <= DataLevel::kClosed) break;
      player.star += std::min(level.indexChil - 1, kTiers);
      ++reached;
    }
  }
  player.levelMax = std::max(player.levelMax, reached);
}

void CheckNewData(SaveDataUser& save, const AbsentMembers& absent) {
  using std::chrono::days;
  PublicData& player = save.publicData;
  RecountProgress(player);
  // A save without this member still has the older flags, so their state is carried over: 2 if the
  // Tokyo flag is set, else 1 for Rome, else 0. A member that is present stays untouched, even if
  // it holds zeros.
  if (absent.contains("newData1_46")) {
    const DataWelcomeSale& sale = save.eventData.dataWelcomeSale;
    player.newData1_46.welcome = player.tutorial.welcomeTokyo == 1 ? 2 : player.tutorial.welcomeRome == 1 ? 1 : 0;
    player.newData1_46.buyWelcomeSale = sale.buyWelcomeSaleTokyo ? 2 : sale.buyWelcomeSaleRome ? 1 : 0;
  }
  if (absent.contains("checkNewUser")) player.checkNewUser.timeEnd3Days = TimeStringIn(kNewPlayerWindow);
  if (absent.contains("staminaEvent")) player.staminaEvent.time_unheart = TimeToString(Now());
  if (absent.contains("checkDayUserLogin")) {
    player.checkDayUserLogin = {.timeFirstPlayGame = TimeToString(Now()),
                                .time3DayLogin = TimeStringIn(days(3)),
                                .time7DayLogin = TimeStringIn(days(7)),
                                .time14DayLogin = TimeStringIn(days(14)),
                                .time30DayLogin = TimeStringIn(days(30))};
  }
  if (player.timeLogin.empty() && IsAhead(player.timedailybonus)) player.timeLogin = player.timedailybonus;

  // A save with no shop version has its customer levels reset to 1 or 0. The lookup by `known.id`
  // relies on `BringUpToDate` having filled the list first. Stamping the version keeps later loads
  // from resetting the levels again.
  if (save.dataCustomer.VersionShop.empty()) {
    for (const BaseCustomer& known : Tables().listBaseCustomer) {
      CustomerData& customer = save.dataCustomer.listCustomerDatas[known.id];
      customer.level = customer.unlocked || customer.selected ? 1 : 0;
    }
    save.dataCustomer.VersionShop = kShopVersion;
  }
}

/// Puts each level's record at the level's index. If the ids make no sense, the records keep their order.
void CompleteLevels(DataLevelSaveString& saved, const DataBaseWorldMap& world) {
  const int levels = world.listBaseMap.size();
  std::vector<DataLevel> ordered(std::max<size_t>(levels, saved.value.size()));
  const std::set<int> ids(saved.id.begin(), saved.id.end());
  // The ids count just when they are distinct, in range and as many as the values. Ids {2, 0, 1}
  // with values {a, b, c} give {b, c, a}; ids {0, 0, 1} shrink to two in the set, so the values
  // keep their order.
  const bool by_id = !ids.empty() && ids.size() == saved.id.size() && ids.size() == saved.value.size() &&
                     *ids.begin() >= 0 && *ids.rbegin() < std::ssize(ordered);
  for (size_t k = 0; k < saved.value.size(); ++k) ordered[by_id ? saved.id[k] : k] = saved.value[k];
  saved.value = std::move(ordered);
  saved.id.resize(saved.value.size());
  std::iota(saved.id.begin(), saved.id.end(), 0);

  Clamp(saved.indexLimit, 0, static_cast<int>(world.structMap.size()) - 1);
  Clamp(saved.levelUnlock, 0, levels - 1);
  Clamp(saved.lastLevel, 0, levels - 1);
  ClampCount(saved.curKey);
  for (DataLevel& level : saved.value) {
    Clamp(level.indexChil, DataLevel::kClosed, DataLevel::kFinished);
    std::ranges::for_each(level.lose_number, ClampCount);
  }
  // Comes after the clamp of `levelUnlock`, which is used as an index here. A closed first or
  // highest open level is opened at tier 1.
  for (const int open : {0, saved.levelUnlock}) Clamp(saved.value[open].indexChil, 1, DataLevel::kFinished);
}

void CompleteExtras(StructListLevelExtra& saved, const DataBaseWorldMap& world) {
  saved.listLevelExtra.resize(1);
  std::vector<int>& extras = saved.listLevelExtra[0].levelExtra;
  extras.resize(world.structMap.size() - 1, -1);
  for (int& level : extras) {
    if (level < 0 || level >= world.listBaseMap.size()) level = -1;
  }
}

/// Adds a restaurant's new items to a saved pair of `id` and `value` lists.
void CompleteItems(auto& saved, const ListBaseUpgrade& restaurant) {
  // Trims or pads the values to the ids before new ids are added. With ids {a, b} and values {1,
  // 2, 2}, a new item c would otherwise take over the stray 2 instead of starting at zero.
  saved.value.resize(saved.id.size());
  for (const Upgradable* item : restaurant.Items()) {
    if (std::ranges::count(saved.id, item->id) == 0) saved.id.push_back(item->id);
  }
  saved.value.resize(saved.id.size());
}

void RepairPlayer(PublicData& player) {
  const int worlds = static_cast<int>(Tables().listBaseDataWorldMap.size());
  Pad(player.Item, StringData::kItemSlots);
  Pad(player.firstcollect, StringData::kItemSlots);
  Pad(player.Coin, worlds);
  std::ranges::for_each(player.Item, ClampCount);
  std::ranges::for_each(player.Coin, ClampCount);
  for (int* count : {&player.levelMax, &player.Gem, &player.GemEarn, &player.countAdsSpin, &player.countAdsGemWatched,
                     &player.countAdsForce, &player.countAdsx2Coin, &player.countAdsItemGamePlay, &player.spin,
                     &player.spin_no_reset, &player.used_iap}) {
    ClampCount(*count);
  }
  NewCupcake& factory = player.newCupcake;
  for (auto* figures : {&factory.list_claim_amount, &factory.list_price, &factory.list_store_limit}) {
    std::ranges::for_each(*figures, ClampCount);
  }
  Clamp(player.levelcupcake, 0, static_cast<int>(factory.list_price.size()) - 1);
  Clamp(player.heart, 0, kMaxHearts);
  Clamp(player.staminaEvent.stamina, 0, kMaxHearts);
  Clamp(player.countAdsGem, 0, kGemLadderSteps);
  Clamp(player.day, 0, kDailyBonusDays - 1);
  if (player.currentLanguage < 0 || player.currentLanguage >= kLanguages) player.currentLanguage = 0;
  // Must be settled before the call below, which completes at least `selectworld + 1` worlds: with
  // two saved and `selectworld` 3, it completes four.
  if (player.selectworld < 0 || player.selectworld >= worlds) player.selectworld = 0;

  // A world that is made before it is entered would count towards `levelMax`.
  CompleteWorlds(player, std::clamp(static_cast<int>(player.datalevel.size()), player.selectworld + 1, worlds));
}

/// The season pass indexes its table by level, and the kitty bank counts gems.
void RepairOffers(EventData& events) {
  DataBattlePass& pass = events.dataBattlePass;
  Clamp(pass.level, 0, static_cast<int>(pass.isGetRewardFree.size()) - 1);
  ClampCount(pass.exp);
  DataPiggyBank& bank = events.dataPiggyBank;
  for (int* count : {&bank.countGem, &bank.minGem, &bank.maxGem, &bank.countNotBuy}) ClampCount(*count);
  // A win draws from `minRandom` up to, but not including, `maxRandom`.
  Clamp(bank.maxRandom, 1, kLargestCount);
  // Needs the repaired `maxRandom`: a saved minimum of 9 with a maximum of 5 becomes 4, so the
  // draw's range is never empty.
  Clamp(bank.minRandom, 0, bank.maxRandom - 1);
}

}  // namespace

void BringUpToDate(SaveDataUser& save, const AbsentMembers& absent) {
  // `RepairSave` adds customers too, but `CheckNewData` already indexes the list by customer id.
  CheckAddCustomer(save.dataCustomer);
  CheckNewData(save, absent);
  RepairSave(save);
}

void RepairSave(SaveDataUser& save) {
  RepairCustomers(save.dataCustomer);
  RepairPlayer(save.publicData);
  RepairOffers(save.eventData);
}

// `count` must not exceed the number of worlds in the tables, which are read at each index below
// it. Saved worlds from `count` on are not touched.
void CompleteWorlds(PublicData& player, int count) {
  Pad(player.datalevel, count);
  Pad(player.dataExtra, count);
  Pad(player.dataUpgrade, count);
  Pad(player.dataOpen, count);
  for (int w = 0; w < count; ++w) {
    const DataBaseWorldMap& world = Tables().listBaseDataWorldMap[w];
    CompleteLevels(player.datalevel[w], world);
    CompleteExtras(player.dataExtra[w], world);
    auto& upgrades = player.dataUpgrade[w].listdataUpgradeString;
    auto& marks = player.dataOpen[w].listdataOpenString;
    Pad(upgrades, world.baseUpgrade.size());
    Pad(marks, world.baseUpgrade.size());
    for (size_t r = 0; r < world.baseUpgrade.size(); ++r) {
      CompleteItems(upgrades[r], world.baseUpgrade[r]);
      CompleteItems(marks[r], world.baseUpgrade[r]);
      for (int& level : upgrades[r].value) level = WithinUpgradeLevels(level);
    }
  }
}

std::optional<SaveDataUser> ReadCloudSave(std::string_view json) {
  SaveDataUser save;
  AbsentMembers absent;
  if (!FromJson(json, save, &absent)) return std::nullopt;
  for (const char* record : {"dataCustomer", "publicData", "eventData", "dailymission"}) {
    if (absent.contains(record)) return std::nullopt;
  }
  // Has to be asked before the repair, which would create the missing worlds and hide that the
  // save had none.
  if (save.publicData.datalevel.empty()) return std::nullopt;
  BringUpToDate(save, absent);
  return save;
}

}  // namespace zaffrin
