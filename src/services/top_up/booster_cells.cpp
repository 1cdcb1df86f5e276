/*
 * Runs a row of booster cells: which are chosen, locked, free or out of stock, and the tooltip
 * they share. A press stores an action and starts a timer; the release runs whatever action is
 * stored by then, so a short press toggles the cell and a long one closes the description it
 * opened. Changes to the choice end in one redraw, which also reports the choice to the owner.
 * Open must supply that choice before the cells are used.
 */
#include "services/top_up/booster_cells.h"

#include "core/audio/audio_controller.h"
#include "core/rewards/reward.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/text/custom_localization.h"
#include "services/top_up/buy_item_control.h"

namespace zaffrin {
namespace {

constexpr double kHoldSeconds = 0.5;
constexpr char kHold[] = "hold";

// The two placements go to the buying popup; empty_stock is what the counter shows at zero.
struct PlaceRules {
  const char* item_placement;
  const char* gem_placement;
  const char* empty_stock;
};
/// By BoosterPlace.
constexpr PlaceRules kPlaces[] = {
    {"select_level", "select_map", "+"},
    {"end_game", "game_play", "0"},
    {"select_level", "pause", "0"},
};

const PlaceRules& RulesOf(BoosterPlace place) { return kPlaces[static_cast<int>(place)]; }
// Boosters count from 0 here and take consecutive item slots starting at ItemBurnProofer.
int SlotOf(int booster) { return StringData::ItemBurnProofer + booster; }
const BaseBooster& EntryOf(int booster) { return Tables().baseBoosters.at(SlotOf(booster)); }
int StockOf(int booster) { return Player().Item.at(SlotOf(booster)); }

}  // namespace

ENGINE_DESCRIBE(BoosterCells) {
  FIELD(place_);
  FIELD(cells_);
  FIELD(checkItem);
  FIELD(catCheckItem);
  FIELD(lockItem);
  FIELD(countItem);
  FIELD(animItem);
  FIELD(pictures_);
  FIELD(recommentObj);
  FIELD(tooltip_);
  FIELD(txtLovk);
  HANDLER(ClickItem);
  HANDLER(OutItem);
}

bool IsBoosterUnlocked(int booster) { return User().CheckLevelGreaterOrEqual(EntryOf(booster).level_unlock); }

void BoosterCells::Open(BoosterChoice choice) {
  choice_ = std::move(choice);
  // Boosters already running start out as chosen.
  chosen_ = choice_.running;
  free_.reset();
  HoldOutItem();
  Recommend({});
  ShowCells();
}

void BoosterCells::OnDisable() {
  // Drops the pending action, so a release that arrives after the row is hidden does nothing.
  actionItem = {};
  HoldOutItem();
}

void BoosterCells::Recommend(std::optional<int> booster) {
  // No booster, or a locked one, hides the mark.
  const bool shown = booster && IsBoosterUnlocked(*booster);
  recommentObj->SetActive(shown);
  if (shown) recommentObj->SetParent(Cell(*booster));
}

// Marks a booster as free and chosen without looking at its stock. The free mark lasts until the
// next Open.
void BoosterCells::ChoiseItemEvent(int booster) {
  free_ = booster;
  chosen_.at(booster) = 1;
  ShowCells();
}

void BoosterCells::ShowCells() {
  for (int i = 0; i < StringData::kBoosters; ++i) {
    const bool chosen = chosen_[i] != 0;
    // A chosen booster is drawn as open even if its level is not reached.
    const bool open = chosen || IsOpen(i);
    lockItem[i]->SetActive(!open);
    // A free booster shows its own mark in place of the usual tick, and no counter.
    checkItem[i]->SetActive(chosen && free_ != i);
    catCheckItem[i]->SetActive(free_ == i);
    countItem[i]->node().parent()->SetActive(open && !chosen && free_ != i);
    countItem[i]->SetText(StockOf(i) > 0 ? std::to_string(StockOf(i)) : RulesOf(place_).empty_stock);
    pictures_[i]->SetSprite(IconOf({SlotOf(i)}));
    animItem[i]->SetActive(open);
    // A clip that is already playing is left alone, so a redraw does not start it over.
    if (const std::string_view clip = chosen ? "run" : "idle"; animItem[i]->Current() != clip) animItem[i]->Play(clip);
  }
  // Runs on each redraw, not just after a toggle, so the owner must accept the same choice more
  // than once.
  if (choice_.onChoice) choice_.onChoice(chosen_);
}

void BoosterCells::ClickItem(int index) {
  actionItem = [this, index] { Toggle(index); };
  // A new press restarts the timer, so time from an earlier press does not count.
  StopRoutine(kHold);
  StartRoutine(HoldOnItem(index), kHold);
}

engine::Routine BoosterCells::HoldOnItem(int index) {
  co_await engine::RealSeconds(kHoldSeconds);
  // Described only from its level in this world's own progress; otherwise the press stays a tap.
  if (User().levelSave.levelUnlock < EntryOf(index).level_unlock) co_return;
  AudioController::instance->ClickButton();
  // Replaces the stored toggle, so letting go after a long press closes the tooltip and leaves the
  // choice alone.
  actionItem = [this] { HoldOutItem(); };
  ShowTooltip(index, CustomLocalization::Localize(EntryOf(index)._detail));
}

void BoosterCells::OutItem() {
  StopRoutine(kHold);
  // The action is taken out before it runs, so a second release finds nothing to do.
  if (const engine::Action action = std::exchange(actionItem, {})) action();
}

void BoosterCells::HoldOutItem() { tooltip_->SetActive(false); }

void BoosterCells::Toggle(int booster) {
  const bool running = choice_.running.at(booster) != 0;
  const bool open = running || IsOpen(booster);
  // A locked cell clicks only at the start of a level.
  if (open || place_ == BoosterPlace::kLevelStart) AudioController::instance->ClickButton();
  if (!open) return ToggleLockText(booster);
  HoldOutItem();
  // A running booster cannot be switched off.
  if (running) return;
  // Switching off needs no stock, nor does a free booster. Otherwise an empty stock opens the
  // buying popup, and its closing redraws the counters; the booster is not chosen by that.
  if (!chosen_[booster] && free_ != booster && StockOf(booster) < 1) {
    return buyItemControl::instance->Init({.slot = SlotOf(booster),
                                           .itemPlacement = RulesOf(place_).item_placement,
                                           .gemPlacement = RulesOf(place_).gem_placement,
                                           .closed = Guard([this] { ShowCells(); })});
  }
  chosen_[booster] = !chosen_[booster];
  ShowCells();
}

void BoosterCells::ToggleLockText(int booster) {
  // level_unlock counts from 0 while the player's levels count from 1: a value of 9 reads as level
  // 10.
  std::string text = CustomLocalization::Get("you_must_level") + std::to_string(EntryOf(booster).level_unlock + 1);
  // A second tap finds its own text on display and closes it.
  if (tooltip_->activeSelf() && txtLovk->text() == text) return HoldOutItem();
  ShowTooltip(booster, std::move(text));
}

void BoosterCells::ShowTooltip(int booster, std::string text) {
  // Tells the owner first, before the row's own tooltip moves to this cell.
  if (choice_.onTooltip) choice_.onTooltip();
  HoldOutItem();
  txtLovk->SetText(std::move(text));
  tooltip_->SetWorldPosition(Cell(booster).WorldPosition());
  tooltip_->SetActive(true);
}

}  // namespace zaffrin
