/*
 * Keeps the declared missions in one list, in the order they are read, which matters because saved
 * slots name a mission by its index in that list.
 */
#include "offers/missions/mission_table.h"

namespace zaffrin {
namespace {

struct Table {
  Table() {
    for (const engine::Element* row : engine::Declarations("mission")) {
      missions.push_back(engine::ReadRecord<BaseMission>(*row));
    }
  }
  std::vector<BaseMission> missions;
};
engine::PerRun<Table> table;

}  // namespace

ENGINE_DESCRIBE_RECORD(BaseMission) {
  FIELD(idMission);
  FIELD(value);
  FIELD(result);
  OPTIONAL(isHardMission);
}

const std::vector<BaseMission>& MissionTable() { return table->missions; }

}  // namespace zaffrin
