/*
 * Marks the saved language's button when the popup is enabled. A choice switches the texts, moves
 * the mark and updates the save before the map is loaded again.
 */
#include "core/text/choose_language.h"

#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/text/custom_localization.h"

namespace zaffrin {

ENGINE_DESCRIBE(ChooseLanguage) {
  FIELD(imgBtn);
  FIELD(imgSelected);
  FIELD(sprChoose);
  FIELD(sprNormal);
  HANDLER(choose);
  HANDLER(Close);
}

void ChooseLanguage::OnEnable() { chooseBtn(Player().currentLanguage); }

void ChooseLanguage::chooseBtn(int index) {
  // One index walks both lists, so imgSelected needs an entry for each button. An index outside
  // the list leaves no button marked.
  for (int i = 0; i < std::ssize(imgBtn); ++i) {
    imgBtn[i]->SetSprite(i == index ? sprChoose : sprNormal);
    imgSelected[i]->SetActive(i == index);
  }
}

void ChooseLanguage::choose(int index) {
  CustomLocalization::SetLanguage(index);
  chooseBtn(index);
  Player().currentLanguage = index;
  LoadingControl::instance->Loading(WorldMapScene());
}

void ChooseLanguage::Close() { PopupStack::instance->Close(node()); }

}  // namespace zaffrin
