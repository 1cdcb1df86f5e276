/*
 * Fills one of the three views of a gift gate's popup and opens it. Each Init sets its own texts,
 * then ShowView leaves just that view visible and hands the levels to the base popup.
 */
#include "map/info/gift_open.h"

#include "core/text/custom_localization.h"

namespace zaffrin {

using CustomLocalization::Get;

ENGINE_DESCRIBE(GiftOpen) {
  INHERIT(InfoPopup);
  FIELD(gift);
  FIELD(star);
  FIELD(unlock);
  FIELD(silver);
  FIELD(gold);
  FIELD(txthave);
  FIELD(txtSilver);
  FIELD(txtComplete);
  FIELD(txtUnlock);
}

void GiftOpen::Init(int countCur, int countTar, std::vector<int> _list) {
  txthave->SetText(Get("you_have") + " : " + Count(countCur, countTar));
  ShowView(*gift, std::move(_list));
}

void GiftOpen::Init(bool forGold, int countCur, int countTar, std::vector<int> _list) {
  gold->SetActive(forGold);
  silver->SetActive(!forGold);
  txtSilver->SetText(Get(forGold ? "complete_all_gold_star" : "complete_all_sliver_star"));
  txtComplete->SetText(Get("complete") + " : " + Count(countCur, countTar));
  ShowView(*star, std::move(_list));
}

void GiftOpen::Init(int level, std::vector<int> _list) {
  txtUnlock->SetText(
      fmt::format("{} <color=#982308>{}{}</color> {}", Get("complete"), Get("level"), level, Get("to_open")));
  ShowView(*unlock, std::move(_list));
}

// The view is matched by address, so it must be one of these three nodes.
void GiftOpen::ShowView(const engine::Node& view, std::vector<int> levels) {
  for (const auto& each : {gift, star, unlock}) each->SetActive(each.get() == &view);
  // The unlock view never calls Count, so its bar would show an old fill. This reads the state set
  // by the loop above.
  bar_->node().parent()->SetActive(!unlock->activeSelf());
  Show(std::move(levels));
}

}  // namespace zaffrin
