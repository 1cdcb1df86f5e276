#pragma once

#include "map/info/info_popup.h"

namespace zaffrin {

/// What a gift gate has to say, in one of three views.
class GiftOpen : public InfoPopup {
  ENGINE_COMPONENT(GiftOpen);

  static inline engine::Ref<GiftOpen> instance;

  /// The next box: the keys that it needs.
  void Init(int countCur, int countTar, std::vector<int> _list);
  /// An opened box: the levels that count towards its silver or gold medal.
  void Init(bool forGold, int countCur, int countTar, std::vector<int> _list);
  /// A later box: the number of the level to complete first.
  void Init(int level, std::vector<int> _list);

 private:
  void OnBound() override { instance = this; }
  void ShowView(const engine::Node& view, std::vector<int> levels);

  engine::Ref<engine::Node> gift;
  engine::Ref<engine::Node> star;
  engine::Ref<engine::Node> unlock;
  engine::Ref<engine::Node> silver;
  engine::Ref<engine::Node> gold;
  engine::Ref<engine::Text> txthave;
  engine::Ref<engine::Text> txtSilver;
  engine::Ref<engine::Text> txtComplete;
  engine::Ref<engine::Text> txtUnlock;
};

}  // namespace zaffrin
