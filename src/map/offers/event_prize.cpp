/*
 * Runs the final prize of one of two events, chosen by event_. OpenIfDue checks the event's record
 * and opens the popup, and Collect, reached from the button or from the action handed to the popup
 * stack, marks the prize as taken, closes the event and pays. Both read the save through Progress,
 * which gives the two record types one shape.
 */
#include "map/offers/event_prize.h"

#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offer_view.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

constexpr int kEventLevels = 30;
constexpr int kPieces = 30;

/// The fields that the two events' records have in common.
struct Progress {
  // A copy, while the two flags are references into the save. That is why Collect can write
  // through a Progress that is itself const.
  int level_index;
  bool& get_reward;
  bool& open_event;
};

Progress ProgressOf(std::string_view event) {
  const auto of = [](auto& record) { return Progress{record.level_index, record.get_reward, record.open_event}; };
  // A name other than "halloween" selects the love event's record.
  return event == "halloween" ? of(User().eventData.dataHalloween) : of(User().eventData.dataEventLove);
}

}  // namespace

ENGINE_DESCRIBE(EventPrize) {
  FIELD(event_);
  FIELD(customer_);
  FIELD(items_);
  FIELD(cell_);
  FIELD(cells_);
  HANDLER(Collect);
}

void EventPrize::OnCreate() { ShowRewardCells(items_, *cell_, *cells_); }

bool EventPrize::OpenIfDue() {
  const Progress progress = ProgressOf(event_);
  if (progress.get_reward || progress.level_index != kEventLevels) return false;
  PopupStack::instance->Open(node(), Guard([this] { Collect(); }));
  return true;
}

void EventPrize::Collect() {
  using SHOP = MetricsControl::CUSTOMER_SHOP;
  const Progress progress = ProgressOf(event_);
  // Tests and sets the flag in one step, before anything is paid, so a second call pays nothing
  // and leaves the popup alone.
  if (std::exchange(progress.get_reward, true)) return;
  progress.open_event = false;

  User().dataCustomer.listCustomerDatas.at(customer_).unlocked = true;
  Credit({StringData::ItemPiece, kPieces, customer_});
  FlyIcons({kRewardCharacter, 1, customer_}, {.from = WorldPosition()});
  MetricsControl::instance->LogEventCustomerShop(SHOP::ACTION_TYPE::_action, SHOP::ACTION_NAME::_unlock, {},
                                                 Tables().listBaseCustomer.at(customer_).nameCustomer,
                                                 SHOP::TYPE_UNLOCK::_gift_event);
  Grant(items_, {.placement = event_});
  MetricsControl::instance->LogEventsLevel(event_, MetricsControl::EVENTS::ACTION_NAME::_collect_reward, {}, {});

  PopupStack::instance->Close(node());
  Hub().menu->ShowHideBtnMenu();
}

}  // namespace zaffrin
