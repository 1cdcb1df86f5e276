/*
 * Keeps the selected world's list of finished levels on offer again. A refresh does one of two
 * jobs: it redraws the slots that held a level just won, or it draws at random for empty slots
 * whose levels are far enough along. A slot holds a level number or -1, and the two lookups read
 * the same list.
 */
#include "map/world/extra_shifts.h"

#include <algorithm>
#include <utility>

#include "core/save/user_data.h"
#include "core/scenes/data_play_scenes.h"
#include "core/tables/world_tables.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

constexpr int kNoShift = -1;

std::vector<int> FinishedLevels(int first, int last) {
  std::vector<int> levels;
  for (int level = first; level <= last; ++level) {
    if (User().levelSave.saveMap[level].indexChil >= DataLevel::kFinished) levels.push_back(level);
  }
  return levels;
}

int DrawShift(const std::vector<int>& levels) {
  return levels.empty() ? kNoShift : levels[platform::RandomInt(0, static_cast<int>(levels.size()))];
}

/// Null for a slot with no stage of its own.
const LimitLevel* StageOfSlot(int slot) {
  const auto& stages = User().World().structMap;
  const bool firstWorld = Player().selectworld == 0;
  // In the first world slot 1 reads stage 2, slot 2 reads stage 3, and slot 0 has no stage;
  // elsewhere the slot and stage numbers match.
  if ((firstWorld && slot == 0) || slot + 1 >= std::ssize(stages)) return nullptr;
  return &stages[firstWorld ? slot + 1 : slot];
}

/// The first slot may also draw from the levels below this one.
int OpeningLevels() { return User().World().StageAt(1).maxLevel; }

void FillSlots(std::vector<int>& slots) {
  for (int slot = static_cast<int>(slots.size()) - 1; slot >= 0; --slot) {
    const LimitLevel* stage = StageOfSlot(slot);
    if (!stage || slots[slot] != kNoShift) continue;
    const std::vector<int> finished = FinishedLevels(stage->minLevel, stage->maxLevel);
    // For levels 10 to 19 the difference is 9, so 5 finished levels are enough (10 >= 9) and 4 are
    // not.
    if (2 * std::ssize(finished) >= stage->maxLevel - stage->minLevel) slots[slot] = DrawShift(finished);
  }
  // The opening levels are tried only if slot 0 is still empty after its own stage had its turn.
  if (slots.empty() || slots[0] != kNoShift) return;
  const std::vector<int> finished = FinishedLevels(0, OpeningLevels() - 1);
  if (std::ssize(finished) >= OpeningLevels() / 2) slots[0] = DrawShift(finished);
}

void ReplaceShift(std::vector<int>& slots, int won) {
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    if (slots[slot] != won) continue;
    const LimitLevel* stage = StageOfSlot(slot);
    // Slot 0 can hold an opening level from outside its stage, so the range that held the won
    // level supplies the next one.
    std::vector<int> others = stage && stage->Holds(won) ? FinishedLevels(stage->minLevel, stage->maxLevel)
                                                         : FinishedLevels(0, OpeningLevels() - 1);
    // If the won level was the only finished one in the range, the slot goes back to -1.
    std::erase(others, won);
    slots[slot] = DrawShift(others);
  }
}

}  // namespace

void ChooseExtraShifts() {
  // Reading the win also clears it, so the next call fills slots instead of replacing again.
  const int won = std::exchange(DataPlayScenes->isFinishExtra, kNoShift);
  won == kNoShift ? FillSlots(User().levelExtra()) : ReplaceShift(User().levelExtra(), won);
}

bool IsExtraShift(int level) { return std::ranges::count(User().levelExtra(), level) > 0; }

int NearestExtraShift(int level) {
  int best = kNoShift;
  for (const int shift : User().levelExtra()) {
    if (shift < 0 || shift >= User().World().listBaseMap.size()) continue;
    // From level 10, shifts 8 and 12 are equally near, and `<=` lets the later slot's 12 win.
    if (best == kNoShift || std::abs(level - shift) <= std::abs(level - best)) best = shift;
  }
  return best;
}

}  // namespace zaffrin
