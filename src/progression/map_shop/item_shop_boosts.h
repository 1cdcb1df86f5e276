#pragma once

#include <string>

#include "engine/engine.h"

namespace zaffrin {

struct BaseBooster;

/// One row of the shop's booster page: three of a booster for gems, from the level that opens it.
class ItemShopBoosts : public engine::Component {
  ENGINE_COMPONENT(ItemShopBoosts);

  /// Makes the next three free.
  void Init();
  void Buy();
  /// The picture: the buying dialog.
  void ClickIcon();
  /// The lock: what opens the booster.
  void ClickIconLock();

  bool Locked() const;
  int Slot() const;
  const BaseBooster& Booster() const;
  /// Its place in the shop, which is also its gift's index.
  int Index() const;

  std::string nameItem;  ///< StringData's name of its item.

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Add(int placementFree);

  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Text> txtname;
  engine::Ref<engine::Node> trsIcon;
  engine::Ref<engine::Text> priceTxt;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Node> lockObj;
  engine::Ref<engine::Text> txtLock;
  bool free_ = false;
};

/// What a booster does, and from which level, for a row of the shop.
class ItemdetailNotBuy : public engine::Component {
  ENGINE_COMPONENT(ItemdetailNotBuy);

  void Init(int index);
  void Close();

 private:
  engine::Ref<engine::Text> txtname;
  engine::Ref<engine::Text> txtdes;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> txtLock;
};

}  // namespace zaffrin
