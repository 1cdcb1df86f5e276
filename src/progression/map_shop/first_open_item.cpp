/*
 * Runs the gifts on the map from their placing to the card that shows what was won. A gift's index
 * is also a row of ShopControl, which supplies its item, picture and level, and an entry of the
 * player's `firstcollect`, which is 0 until it is taken. ShopControl must therefore exist before
 * the gifts start, or they remove themselves. A tap credits the items at once; the card that
 * follows is only for show.
 */
#include "progression/map_shop/first_open_item.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/text/custom_localization.h"
#include "core/tutorial/tutorial_control.h"
#include "map/hub/select_level_control.h"
#include "map/lessons/hint.h"
#include "map/world/map_controller.h"
#include "progression/map_shop/item_shop_boosts.h"
#include "progression/map_shop/shop_control.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

constexpr int kGiftItems = 3;
constexpr double kShrinkAfter = 1.5;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kHintScale = 1.3f;

// Returns a reference into the player's data, so assigning to it records the gift as taken.
int& Collected(int index) { return Player().firstcollect.at(index); }

// The instance is tested first because the row count is read through it. Check this before
// UnlockLevel or Row, which do not test the index for the caller.
bool ValidGift(int id) { return ShopControl::instance && id >= 0 && id < ShopControl::instance->Rows(); }

}  // namespace

ENGINE_DESCRIBE(FirstOpenItem) {
  FIELD(index);
  FIELD(anim);
  FIELD(textBox);
  FIELD(img);
  // When left out, the card shows the booster's own title.
  OPTIONAL(nameitem);
  FIELD(id_text);
  FIELD(btn);
  FIELD(openSound);
  FIELD(besideLevel);
  FIELD(offset);
  HANDLER(ClickMe);
  HANDLER(Change);
}

int FirstOpenItem::UnlockLevel() const { return ShopControl::instance->Row(index).Booster().level_unlock; }

void FirstOpenItem::CheckOnStart() {
  if (!ValidGift(index) || Collected(index) != 0) return node().Destroy();
  const MapController& map = *MapController::instance;
  // `offset` is in pixels, hence the division before it is added to a world position.
  node().SetWorldPosition(map.Level(besideLevel).WorldPosition() + offset / engine::kPixelsPerUnit);
  img->SetSprite(ShopControl::instance->Row(index).Booster()._sprite);
}

bool FirstOpenItem::CheckOpenTur() const {
  return ValidGift(index) && Collected(index) == 0 && User().levelSave.levelUnlock >= UnlockLevel();
}

// Works only on the world map with world 0 selected. It stops at the first gift that is ready, so
// one call shows one hint at most.
bool FirstOpenItem::PointAtGift() {
  if (!MapController::instance || !MapController::instance->IsWorldMap() || Player().selectworld != 0) return false;
  for (FirstOpenItem* gift : MapController::instance->node().GetAllInChildren<FirstOpenItem>()) {
    if (!gift->CheckOpenTur()) continue;
    // Brings the map to the gift before the spotlight is put on it.
    MapController::instance->JumpTo(gift->WorldPosition().x);
    engine::Ref<FirstOpenItem> ref = gift;
    ShowHint({.action =
                  [ref] {
                    // The tap comes after this method has returned, when the gift may be gone.
                    if (ref) ref->ClickMe();
                  },
              .txt = CustomLocalization::Localize("shop_gift_hint"),
              .spot = Spotlight::On(gift->node(), kHintScale),
              .isFull = TapMode::kSpotlight,
              .isHand = true});
    return true;
  }
  return false;
}

void FirstOpenItem::ClickMe() {
  if (!ValidGift(index) || Collected(index) != 0) return;
  // Too early: the gift plays its locked animation and stays, with nothing recorded.
  if (User().levelSave.levelUnlock < UnlockLevel()) {
    AudioController::instance->ClickButton();
    return anim->Play("animfirstcollectlock");
  }
  engine::PlaySound(openSound);
  // Set before anything is paid. The gift stays on the map for another 2 seconds (1.5 of waiting,
  // 0.5 of shrinking), and a second tap in that time stops at the first check.
  Collected(index) = 1;
  GetItem(index, kGiftItems, "tutorial");
  btn->SetInteractable(false);
  if (TutorialControl::IsShowing()) TutorialControl::instance->Close();
  textBox->SetActive(true);
  CallAfter(kShrinkAfter, [this] { Des(); });
  RewardBoostControl::instance->Init(
      img->sprite(), CustomLocalization::Localize(id_text),
      CustomLocalization::Localize(nameitem.empty() ? ShopControl::instance->Row(index).Booster().title : nameitem),
      index);
}

void FirstOpenItem::GetItem(int id, int index, std::string name_action) {
  if (!ValidGift(id)) return;
  const ItemShopBoosts& row = ShopControl::instance->Row(id);
  Credit({row.Slot(), index});
  MetricsControl::instance->LogEventBoost(name_action, {}, row.nameItem, index);
}

void FirstOpenItem::Des() {
  Animate(kShrinkSeconds).ScaleTo(0).Then(Guard([this] { node().Destroy(); }));
}

void FirstOpenItem::Change() { anim->Play("animfirstcollect"); }

ENGINE_DESCRIBE(RewardBoostControl) {
  FIELD(icon);
  FIELD(nameText);
  FIELD(desText);
  HANDLER(Collect);
}

// `n` is the description and `d` the name, the order in which ClickMe passes them. `a` is the shop
// row, kept for Collect.
void RewardBoostControl::Init(const engine::Sprite& img, std::string n, std::string d, int a) {
  icon->SetSprite(img);
  nameText->SetText(std::move(d));
  desText->SetText(std::move(n));
  index = a;
  PopupStack::instance->Open(node());
}

// ClickMe has already credited the items, so this only sends icons flying. The card closes before
// the check, so it goes away even when the shop is gone.
void RewardBoostControl::Collect() {
  PopupStack::instance->Close(node());
  if (!ValidGift(index)) return;
  const Reward booster{ShopControl::instance->Row(index).Slot(), kGiftItems};
  FlyIcons(booster, {.from = engine::Vec2{}, .icons = kGiftItems});
}

}  // namespace zaffrin
