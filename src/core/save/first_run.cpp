/*
 * Gathers progress from separate entries in the platform store into one new SaveDataUser. Plain
 * player values are mostly copied through tables that pair a store key with a member, and JSON
 * entries go through FromJson. Lists by world, booster, coin and customer are appended in the
 * order of the base tables, so the readers need a freshly created save whose lists are still
 * empty. RepairSave gets the result last, after every reader has run.
 */
#include "core/save/first_run.h"

#include <algorithm>
#include <array>

#include "core/save/record_json.h"
#include "core/save/save_repair.h"
#include "core/tables/base_data_all.h"
#include "core/tables/string_data.h"
#include "platform/store.h"

namespace zaffrin {

namespace {

using platform::Store;

constexpr int kRescueAdsADay = 5;
/// Six customers are owned from the start, and the line-up has five places.
constexpr int kBenchedCustomer = 2;

// Pairs a store key with the PublicData member that takes its value, so that one loop in
// ReadPlayer serves a whole table of the same value type.
template <class T>
struct OldEntry {
  const char* key;
  T PublicData::*field;
};

constexpr OldEntry<int> kOldNumbers[] = {
    {"levelcupcake", &PublicData::levelcupcake},
    {"FreeAdsGem", &PublicData::countAdsGem},
    {"CountAdsSpin", &PublicData::countAdsSpin},
    {"heart", &PublicData::heart},
    {"spoon", &PublicData::Gem},
    {"spin", &PublicData::spin},
    {"spin_no_reset", &PublicData::spin_no_reset},
    {"getcustomerdaily", &PublicData::getcustomer},
    {"countdaily", &PublicData::day},
    {"World_Selected", &PublicData::selectworld},
    {"avatar", &PublicData::indexavatar},
    {"removeads", &PublicData::removeads},
    {"count_ads_gem_new", &PublicData::countAdsGemWatched},
    {"countShowInterstitial", &PublicData::countAdsForce},
    {"countdoublecoin", &PublicData::countAdsx2Coin},
    {"ShowBigSale", &PublicData::showBigSale},
    {"buystarterpack", &PublicData::buy_startpack},
};

constexpr OldEntry<std::string> kOldTimes[] = {
    {"timecupcake", &PublicData::timecupcake},  {"timeunlimitheart", &PublicData::timeunlimitheart},
    {"timeunheart", &PublicData::timeunheart},  {"dailybonus", &PublicData::timedailybonus},
    {"doublecoin", &PublicData::timeAdsx2Coin}, {"timeadsitem", &PublicData::timeAdsItem},
};

constexpr OldEntry<bool> kOldFlags[] = {
    {"buy_ticket_pack", &PublicData::buy_ticket_pack},
    {"CheckRewardCharacter", &PublicData::get_customer_spin},
    // Despite their names, these two were 1 for silence.
    {"opensound", &PublicData::muteSound},
    {"openmusic", &PublicData::muteMusic},
};

/// The other tutorial flags were stored under their own names.
constexpr auto kNewerTutorialFlags = std::to_array<std::string_view>(
    {"TutShopCustomer", "Firstuseitemx2", "Firstuseitemcombo", "Firstuseitemauto", "Firstuseiteminstant"});

/// Whether the entry held a record. One that cannot be read is logged and passed over.
bool ReadOldRecord(const std::string& key, auto& record) {
  const std::string text = Store().GetString(key);
  if (FromJson(text, record)) return true;
  // An empty text fails FromJson too, but counts as no entry and is not logged. A bare {} is a
  // JSON object, so it counts as found.
  if (!text.empty()) engine::LogError("The old save entry {} is damaged, and is passed over", key);
  return false;
}

void ReadTutorial(Tutorial& tutorial) {
  ForEachField(tutorial, [](std::string_view name, int& flag) {
    // A flag named in kNewerTutorialFlags keeps its creation value; the others are overwritten
    // from the store.
    if (std::ranges::count(kNewerTutorialFlags, name) == 0) flag = Store().GetInt(name);
  });
}

/// Takes the worlds up to the last one that the old save has anything of.
void ReadWorlds(PublicData& player) {
  // The number of worlds to keep. If just the second of three worlds has entries, this ends as 2:
  // the first stays in place with creation values, because the lists are indexed by world, and the
  // third is cut off.
  size_t entered = 0;
  for (const DataBaseWorldMap& world : Tables().listBaseDataWorldMap) {
    const std::string& name = world.listBaseMap.name();
    bool found = ReadOldRecord("levelSave" + name, player.datalevel.emplace_back());
    // The |= makes the read happen even when found is already true. A short-circuiting || would
    // skip it and lose the entry.
    found |= ReadOldRecord("dataExtraTime" + name, player.dataExtra.emplace_back());
    // These two references hold until the next world's emplace_back, which may move the elements
    // of dataUpgrade and dataOpen.
    auto& upgrades = player.dataUpgrade.emplace_back().listdataUpgradeString;
    auto& marks = player.dataOpen.emplace_back().listdataOpenString;
    for (size_t r = 0; r < world.baseUpgrade.size(); ++r) {
      found |= ReadOldRecord("dataupgrade" + name + std::to_string(r), upgrades.emplace_back());
      found |= ReadOldRecord("dataopen" + name + std::to_string(r), marks.emplace_back());
    }
    if (found) entered = player.datalevel.size();
  }
  // All four lists get the same length, zero if nothing was found, so that one world index fits
  // them all.
  player.datalevel.resize(entered);
  player.dataExtra.resize(entered);
  player.dataUpgrade.resize(entered);
  player.dataOpen.resize(entered);
}

void ReadPlayer(PublicData& player) {
  for (const auto& [key, field] : kOldNumbers) player.*field = Store().GetInt(key);
  for (const auto& [key, field] : kOldTimes) player.*field = Store().GetString(key);
  for (const auto& [key, field] : kOldFlags) player.*field = Store().GetInt(key) != 0;
  player.countAdsItemGamePlay = Store().GetInt("RemainAdsItem", kRescueAdsADay);
  for (int slot = 0; slot < StringData::kItemSlots; ++slot) {
    const std::string& name = Tables().baseBoosters.at(slot)._name;
    // The position in Item and firstcollect is the slot, so each slot pushes exactly one value to
    // both.
    player.Item.push_back(Store().GetInt(name));
    player.firstcollect.push_back(Store().GetInt("firstcollect" + name));
  }
  for (const BaseGold& gold : Tables().baseGold) player.Coin.push_back(Store().GetInt(gold.nameGold));
  ReadTutorial(player.tutorial);
  ReadWorlds(player);
  player.checkNewUser.timeEnd3Days = TimeStringIn(kNewPlayerWindow);
}

void ReadCustomers(ListCustomerData& customers) {
  // A failed read leaves the list empty, and it is then built from the table. A customer with
  // piece_unlock 0 starts unlocked, selected and at level 1; id 2 does too, but unselected. One
  // with piece_unlock 50 starts locked at level 0.
  if (!ReadOldRecord("DataCustomer", customers)) {
    for (const BaseCustomer& customer : Tables().listBaseCustomer) {
      const bool owned = customer.piece_unlock == 0;
      customers.listCustomerDatas.push_back({.id = customer.id,
                                             .unlocked = owned,
                                             .selected = owned && customer.id != kBenchedCustomer,
                                             .level = owned ? 1 : 0});
    }
    // Set just for a list built here. A stored record keeps its own VersionShop, whose emptiness
    // marks customers from before levels.
    customers.VersionShop = kShopVersion;
  }
  // Must follow the record: a successful read replaces the whole of customers, this field
  // included.
  customers.tutShopCustomer = Store().GetInt("TutShopCustomer");
}

void ReadSaleWindow(const char* start_key, const char* end_key, auto& sale) {
  // Without the start key, both times keep their creation values and the end key is not looked at.
  if (!Store().HasKey(start_key)) return;
  sale.timeStart = Store().GetString(start_key);
  sale.timeEnd = Store().GetString(end_key);
}

void ReadEvents(EventData& events) {
  // Old saves really have these two under each other's names.
  ReadOldRecord("DataEventFoodCourt", events.dataEventFoodTruck);
  ReadOldRecord("DataEventFoodTruck", events.dataEventFoodCourt);
  ReadOldRecord("DataEventPlaying", events.dataEventPlaying);
  ReadOldRecord("DataEventLove", events.dataEventLove);
  ReadOldRecord("DataPiggyBank", events.dataPiggyBank);
  ReadSaleWindow("start_weekendsale", "weekendsaletime", events.dataWeekendSale);
  ReadSaleWindow("start_monthlysale", "monthlysaletime", events.dataMonthSale);
}

}  // namespace

SaveDataUser LoadDefautDataUser() {
  SaveDataUser save;
  ReadPlayer(save.publicData);
  ReadCustomers(save.dataCustomer);
  ReadEvents(save.eventData);
  ReadOldRecord("datamissionnew", save.dailymission);
  RepairSave(save);
  return save;
}

}  // namespace zaffrin
