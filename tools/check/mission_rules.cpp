// What the daily missions' draw, rows and reports assume of their table.

#include <set>

#include "check/check.h"
#include "core/text/custom_localization.h"
#include "offers/missions/mission_table.h"

namespace zaffrin {
namespace {

// A mission added to or taken from the table needs this count changed with it.
constexpr size_t kMissions = 36;
constexpr int kAlwaysDrawn[] = {0, 7};
constexpr int kPlainNeeded = 8;
constexpr int kHardNeeded = 6;
/// Missions whose id holds one of these wait for a later level.
constexpr std::string_view kGated[] = {"candy",      "countitem1", "countitem2", "countitem3",
                                       "countitem4", "cupcake",    "rota_spin"};

// The part may stand anywhere in the id, so "countitem1" would also gate an id such as
// "countitem12".
bool IsGated(std::string_view id) {
  return std::ranges::any_of(kGated, [id](std::string_view part) { return id.find(part) != id.npos; });
}

// Tests the rows one by one while counting the ungated ones by kind, then judges the draw by those
// counts.
void CheckMissions(Report& report) {
  const std::vector<BaseMission>& missions = MissionTable();
  report.Expect(missions.size() == kMissions, "there must be {} daily missions, not {}", kMissions, missions.size());
  report.Expect(!missions.empty() && missions.back().idMission == "rota_spin",
                "the last daily mission must be the slot machine's \"rota_spin\"");
  std::set<std::string> ids;
  int plain = 0;
  int hard = 0;
  for (const BaseMission& mission : missions) {
    const std::string& id = mission.idMission;
    report.Expect(ids.insert(id).second, "the daily mission \"{}\" is there twice", id);
    report.Expect(mission.value.size() == 2 && mission.result.size() == 2,
                  "the daily mission \"{}\" needs two targets and two rewards", id);
    // An empty list passes here, so a mission without targets fails just the size check above.
    report.Expect(std::ranges::all_of(mission.value, [](int target) { return target > 0; }),
                  "the daily mission \"{}\" has a target of nothing", id);
    report.Expect(CustomLocalization::Exists(id), "the daily mission \"{}\" has no text", id);
    // A gated mission counts for neither side, since the draw must be filled even for a player who
    // has not reached its level.
    if (!IsGated(id)) ++(mission.isHardMission ? hard : plain);
  }
  for (const int always : kAlwaysDrawn) {
    // The bounds test comes first, so a table of 7 rows fails for index 7 instead of being read
    // past its end.
    report.Expect(always < std::ssize(missions) && !IsGated(missions[always].idMission),
                  "daily mission {} is on every day, so it must wait for no level", always);
  }
  report.Expect(plain >= kPlainNeeded && hard >= kHardNeeded,
                "the draw needs {} plain and {} hard daily missions that wait for no level, not {} and {}",
                kPlainNeeded, kHardNeeded, plain, hard);
}

const AssetRule kMissionRules[] = {AssetRule(CheckMissions)};

}  // namespace
}  // namespace zaffrin
