/*
 * Keeps track of which figures are idle, which are at the counter and which spots are free. SetOut
 * takes a figure and its spot out of the idle lists, Arrive puts the figure among those at the
 * counter, and Leave gives both back. listCharOder_ is kept sorted by patience, and the searches
 * rely on that.
 */
#include "level/customers/crowd.h"

#include <algorithm>

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "level/customers/customer.h"
#include "level/rules/referee.h"
#include "level/stations/kitchen_manager.h"

namespace zaffrin {
namespace {

/// How long a figure rests between visits.
constexpr double kRestSeconds = 0.25;

// Returns the first match or null. In the sorted listCharOder_, the first match is also the least
// patient.
CharcterOder* FirstOf(const Crowd::Figures& figures, auto matches) {
  const auto found = std::ranges::find_if(figures, matches);
  return found == figures.end() ? nullptr : found->get();
}

}  // namespace

ENGINE_DESCRIBE(Crowd) { FIELD(figure_); }

void Crowd::Gather() {
  // Has to be counted while every spot is still free, because IsCounterEmpty compares with it
  // later.
  spots_ = kitchen().listPosition.size();
  const std::vector<BaseCustomer>& kinds = Tables().listBaseCustomer;
  for (const CustomerData& customer : User().dataCustomer.listCustomerDatas) {
    if (!customer.selected) continue;
    auto& figure = *figure_->Copy(*kitchen().customers).Get<CharcterOder>();
    // An id beyond the table falls back to the nearest kind: 12 among 10 kinds uses number 9.
    figure.CallStart(kinds[std::clamp<int>(customer.id, 0, kinds.size() - 1)], customer.level);
    character_.push_back(&figure);
  }
}

std::vector<engine::Rect> Crowd::Orders() const {
  std::vector<engine::Rect> boards;
  for (const auto& customer : listCharOder_) {
    if (customer->bubble().activeInScene()) boards.push_back(customer->bubble().OnCanvas());
  }
  return boards;
}

// A spot is missing from listPosition from SetOut to Leave, so walks in and out count as occupied
// too.
bool Crowd::IsCounterEmpty() const { return kitchen().listPosition.size() == spots_; }

CharcterOder* Crowd::Wanting(std::string_view id) const {
  return FirstOf(listCharOder_, [&](const auto& customer) { return customer->CheckListFood(id); });
}

CharcterOder* Crowd::Neediest() const {
  return FirstOf(listCharOder_, [](const auto& customer) { return !customer->listFood().empty(); });
}

CharcterOder* Crowd::Newest() const {
  // newest_ is not cleared when its customer leaves, so it is checked against the list first.
  return std::ranges::find(listCharOder_, newest_) != listCharOder_.end() ? newest_.get() : nullptr;
}

bool Crowd::Serve(const std::string& id, FoodRender& foodRender, bool isItem) {
  CharcterOder* customer = Wanting(id);
  if (customer) customer->EatFood(id, foodRender, isItem);
  return customer != nullptr;
}

void Crowd::SendWaitingAway() {
  for (const auto& customer : listCharOder_) {
    // OutEndTime only starts the walk; the figure is erased from this list when the walk ends, in
    // Leave.
    if (customer->IsStandingIdle()) customer->OutEndTime();
  }
}

void Crowd::RestorePatience() {
  for (const auto& customer : listCharOder_) customer->ChangeTimeWait();
}

void Crowd::SetOut(CharcterOder& figure, engine::Node& spot) {
  std::erase(character_, engine::Ref<CharcterOder>(&figure));
  std::erase(kitchen().listPosition, engine::Ref<engine::Node>(&spot));
}

void Crowd::Arrive(CharcterOder& figure) {
  listCharOder_.push_back(&figure);
  newest_ = &figure;
  Sort();
}

void Crowd::Leave(CharcterOder& figure, engine::Node& spot) {
  const engine::Ref<CharcterOder> gone = &figure;
  std::erase(listCharOder_, gone);
  Sort();
  kitchen().listPosition.push_back(&spot);
  // The spot is free at once, but the figure rests first, so the same customer does not turn
  // straight round.
  CallAfter(kRestSeconds, [this, gone] { character_.push_back(gone); });
  // Comes last, when the list and the spots no longer count this visit.
  game().referee->CheckEndOfLevel();
}

void Crowd::Sort() {
  // A stable sort keeps customers of equal patience in the order they had.
  std::ranges::stable_sort(listCharOder_, {}, [](const auto& customer) { return customer->timeWait(); });
}

}  // namespace zaffrin
