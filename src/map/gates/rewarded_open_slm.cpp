/*
 * Celebrates a new restaurant in two steps. Init draws and credits a random item, records the gems
 * and hearts as owed, and opens the popup. GeatJob, reached by its handler or the back action,
 * closes it, settles the debt, runs the caller's action and flies the icons.
 */
#include "map/gates/rewarded_open_slm.h"

#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

constexpr int kOpeningItems = 3;
constexpr Reward kOpeningGems{StringData::ItemGem, 3};
constexpr Reward kOpeningHearts{StringData::ItemInfinitHeart, 30};

/// A booster up to the first that is locked, or one of the rescue items.
int DrawOpeningItem() {
  std::vector<int> slots;
  for (int slot = StringData::ItemBurnProofer; slot <= StringData::ItemAutoServe; ++slot) {
    if (Tables().baseBoosters[slot].level_unlock > User().levelSave.levelUnlock) break;
    slots.push_back(slot);
  }
  // These three are always added, so the draw has something to pick even when every booster is
  // locked.
  slots.insert(slots.end(), {StringData::ItemCustomer, StringData::ItemAdd30s, StringData::ItemSecondChange});
  return slots[platform::RandomInt(0, static_cast<int>(slots.size()))];
}

}  // namespace

ENGINE_DESCRIBE(RewardedOpenSLM) {
  FIELD(img);
  FIELD(restaurant_);
  HANDLER(GeatJob);
}

void RewardedOpenSLM::Init(const engine::Sprite& restaurant, engine::Action av) {
  ac_tionl = std::move(av);
  item_ = {DrawOpeningItem(), kOpeningItems};
  Credit(item_, "select_level");
  owed_ = Owe({kOpeningGems, kOpeningHearts}, "open_box_world_map");
  img->SetSprite(IconOf(item_));
  restaurant_->SetSprite(restaurant);
  PopupStack::instance->Open(node(), Guard([this] { GeatJob(); }));
}

void RewardedOpenSLM::GeatJob() {
  // A repeated call finds the popup closed and stops before settling again.
  if (!PopupStack::instance->IsOpen(node())) return;
  PopupStack::instance->Close(node());
  owed_.Settle();
  // The member is emptied before the action runs, so the action cannot run twice.
  if (const engine::Action after = std::exchange(ac_tionl, {})) after();
  FlyIcons(kOpeningHearts, {});
  for (const Reward& reward : {kOpeningGems, item_}) FlyIcons(reward, {.icons = reward.amount});
}

}  // namespace zaffrin
