/*
 * Ties one spot of the kitchen to its items and sells their levels. Occupy must come first, since
 * item() reads the front of the list, and Init then draws the state from the save. Both ways to
 * buy end in Raise, which lifts the items, redraws the tile and hands over to the scene's
 * AfterPurchase. Tapping an open tile leads to the popup, which calls back to buy.
 */
#include "progression/upgrades/upgrade_tile.h"

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "level/stations/upgrade_spot.h"
#include "progression/upgrades/item_picture.h"
#include "progression/upgrades/upgrade_control.h"
#include "progression/upgrades/upgrade_popup.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {

ENGINE_DESCRIBE(ItemUpgrade) {
  FIELD(txtPrice);
  FIELD(txtUnlock_);
  FIELD(par);
  FIELD(efOpen);
  FIELD(priObj);
  FIELD(threeStarObj);
  FIELD(recommentObj);
  FIELD(render);
  FIELD(objUpgrade);
  FIELD(chosen_);
  FIELD(sample_);
  FIELD(btn);
  FIELD(btnLock_);
  FIELD(anim);
  HANDLER(ClickMe);
  HANDLER(ClickUnlock);
  HANDLER(ChangeAnim);
}

bool ItemUpgrade::Occupy(const UpgradeSpot& spot, const ListBaseUpgrade& tables, int restaurant) {
  // The order decides which item is the tile's own: the first id found in the tables comes to the
  // front, and the rest become linked items. Ids that the tables lack are skipped.
  for (const std::string& id : {spot.baseKitchen, spot.baseSpace, spot.baseSpace2, spot.baseFood, spot.baseFood2}) {
    if (auto found = UpgradeItem::Find(tables, restaurant, id)) items_.push_back(std::move(*found));
  }
  if (items_.empty()) return false;
  node().SetName("tile_" + item().record().id);
  node().SetWorldPosition(spot.WorldPosition());
  return true;
}

const UpgradeItem& ItemUpgrade::AdvisingItem() const {
  const auto food = std::ranges::find(items_, UpgradeItem::Kind::kFood, &UpgradeItem::kind);
  return food == items_.end() ? item() : *food;
}

// Either item at the top is enough, so a linked food that lags behind does not hold the restaurant
// back.
bool ItemUpgrade::CheckFull() const { return item().IsAtTop() || AdvisingItem().IsAtTop(); }

void ItemUpgrade::Init() {
  const UpgradeItem& own = item();
  const std::string& id = own.record().id;
  btn->SetActive(own.IsOpen());
  btnLock_->SetActive(!own.IsOpen());
  txtUnlock_->SetNumber(own.record().levelUnlock + 1);
  ShowLook(own.IsOpen());
  CheckRecomment();
  // A locked tile needs only its lock and level number; price, marks and the unlock effect are for
  // open ones.
  if (!own.IsOpen()) return;

  // Lights just the mark whose index equals the level.
  for (int level = 0; const auto& mark : objUpgrade) mark->SetActive(level++ == own.Level());
  threeStarObj->SetActive(own.IsAtTop());
  priObj->SetActive(!own.IsAtTop());
  txtPrice->SetNumber(own.Step().price);
  const KitchenManager& kitchen = *Upgrades().kitchen;
  if (own.kind() == UpgradeItem::Kind::kFood && !ItemPicture::HasStation(kitchen, id)) {
    sample_->Show(kitchen, id, own.Level());
  }

  // Reads the flag and sets it to 1 in one step, so the unlock effect plays only on the first Init
  // that finds the item open. The Init after a purchase ends here.
  if (std::exchange(User().dataOpen.dataOpens.at(Upgrades().indexUpgrade).data[id].upgrade, 1) != 0) return;
  // Goes back to the locked look until the animation calls ChangeAnim, which swaps in the open
  // one.
  ShowLook(false);
  anim->Play("unlock");
  if (own.kind() == UpgradeItem::Kind::kFood) AudioController::instance->ClickUpgrade();
}

void ItemUpgrade::ShowLook(bool open) {
  render.front()->SetActive(open);
  render.back()->SetActive(!open);
}

void ItemUpgrade::ChangeAnim() {
  efOpen->Play();
  ShowLook(true);
}

void ItemUpgrade::CheckRecomment() {
  recommentObj->SetActive(item().IsOpen() && !item().IsAtTop() && item().Step().levelUpgrade == Upgrades().ads());
}

void ItemUpgrade::ClickMe() { Upgrades().popUp->OpenPopUp(*this); }

void ItemUpgrade::ClickUnlock() { Upgrades().OpenUnlock(item()); }

bool ItemUpgrade::Upgrade() {
  if (item().IsAtTop() || !Upgrades().Pay(item().Step().price, 0)) return false;
  Raise();
  return true;
}

bool ItemUpgrade::UpgradeSpoon() {
  UpgradeControl& scene = Upgrades();
  const int price = item().Step().price;
  // Coins may have come in since the question was asked; if they now cover the price, no gems are
  // taken.
  if (item().IsAtTop() || scene.Gold() >= price) return Upgrade();
  // At a price of 250 with 195 coins and 10 coins to a gem, this pays 195 coins and 5 gems. All
  // the coins are there by definition, so a refusal means too few gems.
  if (!scene.Pay(scene.Gold(), scene.GemsFor(price))) {
    scene.OpenGetMoreSpoon();
    return false;
  }
  Raise();
  return true;
}

void ItemUpgrade::Raise() {
  using RECOMMEND = MetricsControl::UPGRADE::RECOMMEND;
  const int before = item().Level();
  // Logged before anything changes, because Init and AfterPurchase redraw the recommendation mark
  // that is read here.
  MetricsControl::instance->LogEventUpgrade(item().record().nameObj, before,
                                            recommentObj->activeSelf() ? RECOMMEND::_yes : RECOMMEND::_no);
  for (const UpgradeItem& follower : items_) {
    // Uses the level read before the loop, since raising the first item already changes Level().
    // With the tile's own item at 1 and a linked one at 0, both end at 2.
    if (!follower.IsAtTop()) follower.SetLevel(before + 1);
  }
  Init();
  anim->Play("upgrade");
  for (const auto& particles : par) particles->Play();
  AudioController::instance->ClickUpgrade();
  // Comes last, as it saves the new levels and works out the recommendations afresh for all tiles.
  Upgrades().AfterPurchase();
}

}  // namespace zaffrin
