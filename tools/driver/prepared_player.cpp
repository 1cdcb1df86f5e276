/*
 * Turns two short texts into a stored save. PreparePlayer checks both texts, starts from a default
 * save, lets Advance win the levels and mark the lessons as seen, and hands the result to
 * StorePatched, which merges the patch and writes the records. The patch comes last, so it
 * overrides what the progress has set. Both texts are checked before Advance runs, because that
 * already writes a flag to the store.
 */
#include "driver/prepared_player.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/save/first_run.h"
#include "core/save/record_json.h"
#include "core/save/save_repair.h"
#include "core/save/store_keys.h"
#include "core/tables/base_data_all.h"
#include "engine/values.h"
#include "events/weekly/event_gameplay_manager.h"
#include "platform/store.h"

namespace zaffrin {

namespace {

using Json = nlohmann::ordered_json;
using platform::Store;

struct Progress {
  int world = 0;
  int levels = 0;
};

// Worlds count from 0. Nothing comes back for any other shape of text, or for a world or a number
// of levels that the tables do not have.
std::optional<Progress> ParseProgress(std::string_view text) {
  const auto numbers = engine::Split(text, ":");
  const auto& worlds = Tables().listBaseDataWorldMap;
  Progress progress;
  auto& [world, levels] = progress;
  // Both names refer into `progress`, so parsing fills it directly.
  if (numbers.size() != 2 || !engine::Parse(numbers[0], world) || !engine::Parse(numbers[1], levels)) return {};
  // The world is tested first because it then indexes the list. N may equal the number of levels,
  // for a world won to its end.
  if (world < 0 || world >= std::ssize(worlds) || levels < 0 || levels > worlds[world].listBaseMap.size()) return {};
  return progress;
}

/// From 1.
int KeyTier(const ListBaseMap& level) {
  const auto key = std::ranges::find_if(level.baseMap, &BaseMap::isKey);
  return key == level.baseMap.end() ? 1 : static_cast<int>(key - level.baseMap.begin()) + 1;
}

// In a longer world, 12 wins cover levels 0 to 11 and leave level 12 open, with lastLevel at 11. A
// won level whose key is on its third tier stores 4, one past that tier.
void WinLevels(DataLevelSaveString& saved, const DataBaseWorldMap& world, int won) {
  saved.curKey = won;
  saved.lastLevel = std::max(won - 1, 0);
  saved.levelUnlock = std::min(won, world.listBaseMap.size() - 1);
  saved.indexLimit = static_cast<int>(&world.StageOf(saved.levelUnlock) - world.structMap.data());
  // This comes before the loop: when the whole world is won, the open level is also the last won
  // one, and the loop must overwrite the 1.
  saved.value[saved.levelUnlock].indexChil = 1;
  for (int level = 0; level < won; ++level) saved.value[level].indexChil = KeyTier(world.listBaseMap[level]) + 1;
}

void SeeEverything(SaveDataUser& save) {
  PublicData& player = save.publicData;
  Tutorial& tutorial = player.tutorial;
  // This has to come first, since it also sets the counters that are put right below.
  ForEachField(tutorial, [](std::string_view, int& flag) { flag = 1; });
  // These count something, instead of saying that it has been shown.
  tutorial.choilientiep = tutorial.thualientiep = tutorial.recomendUpgrade = 0;
  tutorial.tutorial = tutorial.countnotfire = 3;
  tutorial.tut_candy = tutorial.tut_cupcake = static_cast<int>(Tables().listBaseDataWorldMap.size());

  // The whole group is replaced, so members not listed fall back to their defaults. World 3 gives
  // welcome 3 and buyWelcomeSale 2, while world 0 gives 0 for both.
  player.newData1_46 = {.welcome = player.selectworld,
                        .buyWelcomeSale = std::max(player.selectworld - 1, 0),
                        .tutfirstcombo = 1,
                        .tutfirstnotclickfail = 1};
  player.showBigSale = 1;
  std::ranges::fill(player.firstcollect, 1);
  save.dataCustomer.tutShopCustomer = 2;
  // This goes straight to the store and not into `save`, so the patch does not reach it.
  Store().SetInt("turheart", 1);

  EventData& events = save.eventData;
  events.dataEventFoodTruck.showPopup = events.dataEventFoodCourt.showPopup = events.dataEventFoodCourt.showintro =
      true;
  events.dataEventPlaying.show_popup = events.dataEventLove.show_popup = events.dataHalloween.show_popup = true;
  events.dataTournament.isShowPopup = true;
  // The weekly event's window of today, its popup seen.
  events.dataEventGame = {.isFirstShow = true,
                          .typeEvent = EventGameplayManager::KindOn(Now()),
                          .endDate = DateToString(Now() + std::chrono::days(EventGameplayManager::DaysLeftOn(Now())))};
}

void Advance(SaveDataUser& save, const Progress& progress) {
  PublicData& player = save.publicData;
  // SeeEverything reads this below, so it must be set by then.
  player.selectworld = progress.world;
  CompleteWorlds(player, progress.world + 1);
  for (int index = 0; index <= progress.world; ++index) {
    const DataBaseWorldMap& world = Tables().listBaseDataWorldMap[index];
    WinLevels(player.datalevel[index], world, index < progress.world ? world.listBaseMap.size() : progress.levels);
  }
  SeeEverything(save);
}

void StorePatched(const SaveDataUser& save, const Json& patch) {
  Json records = Json::parse(ToJson(save));
  // In a merge patch, null removes a member, objects merge member by member, and an array replaces
  // the old one whole.
  records.merge_patch(patch);
  std::vector<std::string> members;
  ForEachField(save, [&](std::string_view name, const auto&) { members.emplace_back(name); });
  auto member = members.begin();
  // Fields and stored keys are paired by position alone, so both walks must keep the same order
  // and length.
  ForEachStoredRecord([&](const char* key) { Store().SetString(key, records[*member++].dump()); });
  Store().SetInt(kFirstLoadKey, 1);
  // Otherwise the device would choose the language again.
  if (patch.contains(Json::json_pointer("/publicData/currentLanguage"))) Store().SetInt("ChooseLanguage", 1);
}

}  // namespace

std::optional<std::string> PreparePlayer(std::string_view progress, std::string_view patch) {
  if (progress.empty() && patch.empty()) return {};
  // Without exceptions, broken JSON gives a discarded value, which the test below turns away
  // together with arrays and plain values.
  const Json changes = patch.empty() ? Json::object() : Json::parse(patch, nullptr, false);
  if (!changes.is_object()) return "the save to patch with is not a JSON object";
  SaveDataUser save = LoadDefautDataUser();
  if (!progress.empty()) {
    const std::optional<Progress> reached = ParseProgress(progress);
    if (!reached) return fmt::format("\"{}\" is not a world and a number of its levels, such as 0:12", progress);
    Advance(save, *reached);
  }
  StorePatched(save, changes);
  return {};
}

}  // namespace zaffrin
