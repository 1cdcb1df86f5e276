/*
 * Charges for boosters and switches them on, before the level and from its pause menu. InitItem
 * turns the player's choice in listBoots into what was really paid for, and CheckItemBoot then
 * applies it, so it has to run second. ClosePause compares the ticks in listBootOnPause with
 * listBoots and buys only what is new. Both ways end in Apply, which tells the kitchen, the
 * analytics and, for the crazy combo, the HUD.
 */
#include "level/boosters/boosters.h"

#include "core/save/user_data.h"
#include "events/weekly/event_gameplay_manager.h"
#include "level/scoring/combo.h"
#include "level/stations/kitchen_manager.h"
#include "level/tutorials/tutor.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/mission_counter.h"
#include "services/analytics/tracker.h"

namespace zaffrin {
namespace {

using BOOST = Analytics::Feature_BOOST;
using EVENTS = Analytics::Feature_EVENTS;
using Property = Analytics::USER_PROPERTIES_TYPE;
using StringData::kBoosters;

constexpr char kPausePlacement[] = "pause_game_play";

// What the reports call one booster: its item name, its name in boost reports and in event
// reports, and the user property set on use.
struct ReportedNames {
  const char* item;
  BOOST::NAME_BOOST boost;
  EVENTS::BOOST_NAME inEvent;
  Property property;
};

/// By Booster.
constexpr ReportedNames kNames[kBoosters] = {
    {StringData::StringItemBurnProofer, BOOST::NAME_BOOST::_burn_proofer, EVENTS::BOOST_NAME::_burn_proofer,
     Property::durable_burn_proofer},
    {StringData::StringItemx2Coin, BOOST::NAME_BOOST::_price_doubler, EVENTS::BOOST_NAME::_price_doubler,
     Property::durable_price_doubler},
    {StringData::StringItemCrazyCombo, BOOST::NAME_BOOST::_crazy_combo, EVENTS::BOOST_NAME::_crazy_combo,
     Property::durable_crazy_combo},
    {StringData::StringItemInstaCook, BOOST::NAME_BOOST::_instant_cook, EVENTS::BOOST_NAME::_instant_cook,
     Property::durable_instant_cook},
    {StringData::StringItemAutoServe, BOOST::NAME_BOOST::_auto_serving, EVENTS::BOOST_NAME::_auto_serving,
     Property::durable_auto_serving},
};

/// Rovu Delight gives the crazy combo for nothing from its third piece on.
constexpr int kRovuFreeFrom = 3;

// The stock slots of the boosters must lie side by side in the order of Booster: the crazy combo,
// at 2, is two slots after ItemBurnProofer. An empty slot gives false and stays as it is.
bool TakeFromStock(int booster) {
  int& stock = Player().Item[StringData::ItemBurnProofer + booster];
  if (stock <= 0) return false;
  --stock;
  return true;
}

}  // namespace

ENGINE_DESCRIBE(Boosters) {}

void Boosters::InitItem() {
  const bool rovu = EventGameplayManager::Kind() == kRovuDelight;
  const bool rovu_free = rovu && User().eventData.dataEventGameRovuDelight.index >= kRovuFreeFrom;
  for (int i = 0; i < kBoosters; ++i) {
    const bool crazy = static_cast<Booster>(i) == Booster::kCrazyCombo;
    int& chosen = game().listBoots[i];
    // The free crazy combo is tested first, so the short circuit leaves the stock alone. A chosen
    // booster that is out of stock becomes 0 here, and nothing later applies or reports it.
    chosen = chosen == 1 && ((crazy && rovu_free) || TakeFromStock(i));
    if (!chosen) continue;
    // Only a crazy combo paid for during Rovu Delight is placed under the event; a free one goes
    // under "select_level" like the rest.
    const char* placement = crazy && rovu && !rovu_free ? "event_rovu" : "select_level";
    Analytics::Tracker::LogEvent(BOOST{BOOST::TYPE::_out, placement, level().level, kNames[i].boost, 1});
    // The report above leaves the daily missions out, and a booster taken into a level is used all the same.
    CountMission(fmt::format("use_{}", kNames[i].item), 1);
  }
  // The pause menu starts from what is already on, so ClosePause does not charge for it again.
  game().listBootOnPause = game().listBoots;
}

void Boosters::CheckItemBoot() {
  for (int i = 0; i < kBoosters; ++i) {
    if (game().listBoots[i] == 1) Apply(i);
  }
}

void Boosters::ClosePause() {
  for (int i = 0; i < kBoosters; ++i) {
    // TakeFromStock must stay last, since it spends: it is reached only for a booster that is
    // ticked and not yet on.
    if (game().listBootOnPause[i] != 1 || game().listBoots[i] == 1 || !TakeFromStock(i)) continue;
    // Marks it as on, so the next closing of the menu skips it. Removing a tick does not switch a
    // booster off.
    game().listBoots[i] = 1;
    MetricsControl::instance->LogEventBoost(kPausePlacement, {}, kNames[i].item, -1);
    if (!game().IsWorldLevel()) {
      MetricsControl::instance->LogEventsInGame(game().nameEvent, EVENTS::ACTION_NAME::_user_boost, kNames[i].inEvent,
                                                kPausePlacement, level().level, game().EventRestaurant());
    }
    Apply(i);
  }
  // Runs even when nothing was bought, and redraws each icon from listBoots.
  CheckInitTutorialItem();
}

void Boosters::Apply(int booster) {
  kitchen().ApplyBooster(static_cast<Booster>(booster));
  // Whether it was taken in on the map or bought in the pause menu.
  MetricsControl::instance->LogUserProperties(kNames[booster].property, "true");
  // GoCrazy is handed to the HUD as a callback instead of being called here, so the combo waits
  // for the HUD's show.
  if (static_cast<Booster>(booster) == Booster::kCrazyCombo)
    hud().ShowCrazyCombo(Guard([] { game().combo->GoCrazy(); }));
}

void Boosters::CheckInitTutorialItem() {
  for (int i = 0; i < kBoosters; ++i) hud().ShowBoosterIcon(i, game().listBoots[i] == 1);
  game().tutor->HintAtBoostersSoon();
}

}  // namespace zaffrin
