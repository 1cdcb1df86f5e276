#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// One reward of the slot machine: a row of assets/tables/slot_machine.xml.
struct BaseDataSlotMachine {
  ENGINE_RECORD(BaseDataSlotMachine);

  std::string id;
  engine::Sprite sprReward;  ///< Shown for gems and tickets.
  int indexReward = 0;       ///< The amount, for coins, gems and tickets.
  int percent = 0;           ///< Its weight in the draw.
  // Its share of the draw's range, both ends included; the machine fills them in.
  int percentMin = 0;
  int percentMax = 0;
};

/// The rewards in the order that the reels know them: seven of coins, six of gems, two of tickets, then an item, a
/// customer and the jackpot.
const std::vector<BaseDataSlotMachine>& SlotMachineTable();

}  // namespace zaffrin
