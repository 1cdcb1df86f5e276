#include "offers/missions/daily_mission_base.h"

#include <climits>

#include "core/save/user_data.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "platform/random.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

/// Until world 1's highest open level index reaches this, nothing counts,
constexpr int kCountingFrom = 9;
/// and a lost level resets nothing until this one.
constexpr int kResettingFrom = 8;

/// The missions that every day has, by table index. The table's last one, the slot machine's, joins them while the
/// slot machine is there.
constexpr int kEveryDay[] = {0, 7};
constexpr int kPlainSlots = 7;

/// The value of `show_slot_machine_ads_item` that takes the slot machine out of the game.
constexpr int kNoSlotMachine = 2;

/// A mission that is held back until world 1's highest open level index reaches `from`. The first row that fits wins.
struct Gate {
  std::string_view idPart;
  bool whole;  ///< The id is the part, not merely holds it.
  int from;
};
constexpr Gate kGates[] = {
    {"candy", false, 17},      {"countitem4", false, 59}, {"countitem2", false, 37}, {"countitem3", false, 45},
    {"countitem1", false, 26}, {"cupcake", false, 23},    {"rota_spin", true, 10},
};

int FirstWorldLevel() { return Player().datalevel.at(0).levelUnlock; }

bool SlotMachineIsThere() {
  if (RemoteConfigController::instance->show_slot_machine_ads_item == kNoSlotMachine) return false;
  return SelectLevelControl::instance && Hub().menu->Button("btn777");
}

}  // namespace

ENGINE_DESCRIBE(DailyMissionBase) {}

void DailyMissionBase::OnBound() { baseDailyMissions = MissionTable(); }

void DailyMissionBase::OnCreate() {
  if (instance) instance->node().Destroy();
  instance = this;
  current = this;
  node().Persist();
}

const BaseMission* DailyMissionBase::Entry(int index) const {
  const std::optional<ItemDailyMission>& slot = User().dailymission.itemDailyMissions.at(index);
  if (!slot || slot->id < 0 || slot->id >= std::ssize(baseDailyMissions)) return nullptr;
  const BaseMission& mission = baseDailyMissions[slot->id];
  const bool known = slot->chilId >= 0 && slot->chilId < std::ssize(mission.value) &&
                     slot->chilId < std::ssize(mission.result) && mission.value[slot->chilId] > 0;
  return known ? &mission : nullptr;
}

ItemDailyMission& DailyMissionBase::Slot(int index) const { return *User().dailymission.itemDailyMissions.at(index); }

int DailyMissionBase::Target(int index) const { return Entry(index)->value[Slot(index).chilId]; }

int DailyMissionBase::Gems(int index) const { return Entry(index)->result[Slot(index).chilId]; }

bool DailyMissionBase::IsReady(int index) const {
  return Entry(index) && !Slot(index).isCollect && Slot(index).curValue >= Target(index);
}

int DailyMissionBase::SlotOf(std::string_view id) const {
  for (int i = 0; i < kMissions; ++i) {
    if (Entry(i) && Entry(i)->idMission == id) return i;
  }
  return -1;
}

void DailyMissionBase::CheckMissionCount(std::string_view id, int value) {
  if (FirstWorldLevel() < kCountingFrom) return;
  const int slot = SlotOf(id);
  if (slot < 0) return;
  int& progress = Slot(slot).curValue;
  progress = static_cast<int>(std::clamp(0LL + progress + value, 0LL, 0LL + INT_MAX));
}

void DailyMissionBase::resetMissionCount(std::string_view id) {
  if (FirstWorldLevel() < kResettingFrom) return;
  if (const int slot = SlotOf(id); slot >= 0) Slot(slot).curValue = 0;
}

bool DailyMissionBase::IsNewDay() const {
  const StuctDailyMission& day = User().dailymission;
  const std::optional<Time> drawn = ConvertTime(day.time);
  // A clock set back before the draw keeps the day that was drawn.
  if (!drawn || (Now() >= *drawn && DateOf(Now()) != DateOf(*drawn))) return true;
  for (int i = 0; i < kMissions; ++i) {
    if (!Entry(i)) return true;
  }
  return false;
}

bool DailyMissionBase::CheckRedMission() {
  if (IsNewDay()) {
    User().dailymission = {.time = TimeToString(Now())};
    listRandomIndex.clear();
    for (int i = 0; i < kMissions; ++i) CreateNewMission(i);
    return true;
  }
  for (int i = 0; i < kMissions; ++i) {
    if (IsReady(i)) return true;
  }
  return false;
}

void DailyMissionBase::CreateNewMission(int index) {
  const int last = static_cast<int>(baseDailyMissions.size()) - 1;
  if (listRandomIndex.empty()) {
    listRandomIndex.assign(std::begin(kEveryDay), std::end(kEveryDay));
    const bool slotMachine = SlotMachineIsThere();
    if (slotMachine) listRandomIndex.push_back(last);
    // The last entry is never drawn, and the one before it not without the slot machine either.
    const int bound = slotMachine ? last : last - 1;
    RandomMission(0, bound, kPlainSlots, Kind::kPlain);
    RandomMission(0, bound, kMissions, Kind::kHard);
  }
  auto& slot = User().dailymission.itemDailyMissions.at(index);
  slot.reset();
  if (index < std::ssize(listRandomIndex))
    slot = ItemDailyMission{.id = listRandomIndex[index], .chilId = platform::RandomInt(0, 2)};
}

void DailyMissionBase::RandomMission(int indexMin, int indexMax, int indexCount, Kind kind) {
  while (std::ssize(listRandomIndex) < indexCount) {
    std::vector<int> fitting;
    for (int r = std::max(indexMin, 0); r < std::min<int>(indexMax, baseDailyMissions.size()); ++r) {
      const bool hard = baseDailyMissions[r].isHardMission;
      const bool kindFits = kind == Kind::kAny || hard == (kind == Kind::kHard);
      if (kindFits && !CheckLevel(r) && std::ranges::count(listRandomIndex, r) == 0) fitting.push_back(r);
    }
    if (fitting.empty()) return;
    listRandomIndex.push_back(fitting[platform::RandomInt(0, static_cast<int>(fitting.size()))]);
  }
}

bool DailyMissionBase::CheckLevel(int index) const {
  const std::string_view id = baseDailyMissions.at(index).idMission;
  for (const Gate& gate : kGates) {
    if (gate.whole ? id == gate.idPart : id.find(gate.idPart) != id.npos) return FirstWorldLevel() < gate.from;
  }
  return false;
}

void DailyMissionBase::RefreshMission(int index) {
  if (listRandomIndex.empty()) {
    for (int i = 0; i < kMissions; ++i) listRandomIndex.push_back(Entry(i) ? Slot(i).id : -1);
  }
  RandomMission(0, static_cast<int>(baseDailyMissions.size()) - 1, kMissions + 1, Kind::kAny);
  if (std::ssize(listRandomIndex) <= kMissions) return;  // the table has nothing else to offer
  listRandomIndex[index] = listRandomIndex.back();
  listRandomIndex.pop_back();
  User().dailymission.itemDailyMissions.at(index) =
      ItemDailyMission{.id = listRandomIndex[index], .chilId = platform::RandomInt(0, 2)};
}

}  // namespace zaffrin
