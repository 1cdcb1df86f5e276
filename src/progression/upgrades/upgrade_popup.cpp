/*
 * Shows the chosen tile's item beside its next level and passes the purchase on to that tile.
 * OpenPopUp sets the tile that the other methods work on, and OnDisable clears it, so they check
 * for one first. Click tries coins alone; if they fall short, the confirm popup offers gems for
 * the rest, and ClickConfirm carries that out.
 */
#include "progression/upgrades/upgrade_popup.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "progression/upgrades/item_picture.h"
#include "progression/upgrades/upgrade_control.h"
#include "progression/upgrades/upgrade_tile.h"

namespace zaffrin {

ENGINE_DESCRIBE(UpgradePopup) {
  FIELD(nameTxt);
  FIELD(pictureNow_);
  FIELD(pictureNext_);
  FIELD(belowTop_);
  FIELD(atTop_);
  FIELD(stats_);
  FIELD(txt1_1);
  FIELD(txt1_2);
  FIELD(price);
  FIELD(orObj);
  FIELD(txtgoldthieu);
  FIELD(txtspoonthieu);
  FIELD(buttonUpgrade);
  FIELD(buttonFind);
  FIELD(enoughColor_);
  FIELD(shortColor_);
  FIELD(popUpConfirm);
  FIELD(pc1);
  FIELD(pc2);
  FIELD(pc3);
  HANDLER(Close);
  HANDLER(Click);
  HANDLER(ClickConfirm);
}

void UpgradePopup::OpenPopUp(ItemUpgrade& tile) {
  // Another tile can be tapped while the card is open, so the former one loses its mark here
  // without the card closing.
  if (itemUpgrade) itemUpgrade->ShowChosen(false);
  PopupStack::instance->Push(node(), Guard([this] { Close(); }));
  AudioController::instance->ClickButton();
  itemUpgrade = &tile;
  tile.ShowChosen(true);

  const UpgradeItem& item = tile.item();
  nameTxt->SetKey(item.record().nameObj);
  for (const auto& view : belowTop_) view->SetActive(!item.IsAtTop());
  for (const auto& view : atTop_) view->SetActive(item.IsAtTop());
  pictureNow_->Show(*Upgrades().kitchen, item.record().id, item.Level());
  // At the top there is no further level to draw.
  if (!item.IsAtTop()) pictureNext_->Show(*Upgrades().kitchen, item.record().id, item.Level() + 1);
  ShowStats(item);
  ShowPrice();
}

void UpgradePopup::ShowStats(const UpgradeItem& item) {
  for (const auto& row : stats_) row->SetActive(false);
  const std::vector<int>& infos = item.Step().infos;
  for (size_t stat = 0; stat < infos.size(); ++stat) {
    const bool portions = stat == kInfoValue && item.kind() == UpgradeItem::Kind::kKitchen;
    // A kitchen's kInfoValue entry goes to the last row instead of its own: with six rows, that is
    // row 5. Other stats use their index as the row, so stats_, txt1_1 and txt1_2 must line up.
    const size_t row = portions ? stats_.size() - 1 : stat;
    stats_[row]->SetActive(infos[stat] != 0);
    txt1_1[row]->SetNumber(infos[stat]);
    // At the top NextStep equals Step, so both columns show the same number.
    txt1_2[row]->SetNumber(item.NextStep().infos.at(stat));
  }
}

void UpgradePopup::ShowPrice() {
  if (!itemUpgrade) return;
  const UpgradeControl& scene = Upgrades();
  // For a price of 250 with 195 coins and 10 coins to a gem, coins is 195 and gems is 55 / 10 = 5.
  // The card shows "+5", and the upgrade button appears if the player has at least 5 gems, else
  // the find button.
  const int cost = itemUpgrade->item().Step().price;
  const int coins = std::min(scene.Gold(), cost);
  const int gems = scene.GemsFor(cost);
  const bool affordable = scene.Spoon() >= gems;

  price->SetNumber(cost);
  price->SetColor(coins == cost ? enoughColor_ : shortColor_);
  orObj->SetActive(coins < cost);
  txtgoldthieu->SetNumber(coins);
  txtspoonthieu->SetText(fmt::format("+{}", gems));
  txtspoonthieu->SetColor(affordable ? enoughColor_ : shortColor_);
  buttonUpgrade->SetActive(affordable);
  buttonFind->SetActive(!affordable);

  pc1->SetText(fmt::format("{}/{}", scene.Gold(), cost));
  pc2->SetNumber(coins);
  pc3->SetText(txtspoonthieu->text());
}

void UpgradePopup::Click() {
  AudioController::instance->ClickButton();
  if (!itemUpgrade || itemUpgrade->item().IsAtTop()) return;
  // The top level is ruled out above, so a failed Upgrade means too few coins, and the confirm
  // popup asks about gems.
  itemUpgrade->Upgrade() ? Close() : PopupStack::instance->Open(*popUpConfirm);
}

void UpgradePopup::ClickConfirm() {
  // If the gems fall short too, the question stays open beneath the top-up that UpgradeSpoon
  // opens.
  if (!itemUpgrade || !itemUpgrade->UpgradeSpoon()) return;
  popUpConfirm->SetActive(false);
  Close();
}

void UpgradePopup::Close() { PopupStack::instance->Close(node()); }

void UpgradePopup::OnDisable() {
  // Done here and not in Close, so that the choice is dropped whichever way the card gets
  // disabled.
  if (itemUpgrade) itemUpgrade->ShowChosen(false);
  itemUpgrade = {};
}

}  // namespace zaffrin
