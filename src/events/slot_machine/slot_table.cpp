/*
 * Reads each slot_reward declaration into a record and keeps the list in that order. DailySpin
 * finds rewards by their row, so moving a row changes what a spin pays.
 */
#include "events/slot_machine/slot_table.h"

namespace zaffrin {
namespace {

struct Table {
  Table() {
    for (const engine::Element* row : engine::Declarations("slot_reward")) {
      rewards.push_back(engine::ReadRecord<BaseDataSlotMachine>(*row));
    }
  }
  std::vector<BaseDataSlotMachine> rewards;
};
engine::PerRun<Table> table;

}  // namespace

ENGINE_DESCRIBE_RECORD(BaseDataSlotMachine) {
  FIELD(id);
  OPTIONAL(sprReward);
  OPTIONAL(indexReward);
  FIELD(percent);
}

const std::vector<BaseDataSlotMachine>& SlotMachineTable() { return table->rewards; }

}  // namespace zaffrin
