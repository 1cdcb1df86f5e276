#pragma once

#include <string>

#include "engine/engine.h"

namespace zaffrin {

/// A gift on the first world's map: three of a booster, once, from the level that opens it in the shop.
class FirstOpenItem : public engine::Component {
  ENGINE_COMPONENT(FirstOpenItem);

  /// Takes a gift that was collected off the map, and stands the others beside their levels.
  void CheckOnStart();
  /// Whether the gift can be collected now.
  bool CheckOpenTur() const;
  void ClickMe();
  /// Adds `index` of gift `id`'s item.
  static void GetItem(int id, int index, std::string name_action);
  /// Shrinks the gift away.
  void Des();
  void Change();

  /// The map's hint points at the first gift that can be collected; true when it did.
  static bool PointAtGift();

  /// The index of the level that it stands beside.
  int BesideLevel() const { return besideLevel; }

  int index = 0;

 private:
  void OnStart() override { CheckOnStart(); }
  int UnlockLevel() const;

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Node> textBox;
  engine::Ref<engine::Image> img;
  std::string nameitem;
  std::string id_text;
  engine::Ref<engine::Button> btn;
  engine::SoundClip openSound;
  int besideLevel = 0;  ///< The level node that it stands by,
  engine::Vec2 offset;  ///< and how far from it.
};

/// The card that shows a gift's booster. Its Collect flies them to the shop.
class RewardBoostControl : public engine::Component {
  ENGINE_COMPONENT(RewardBoostControl);

  static inline engine::Ref<RewardBoostControl> instance;

  void Init(const engine::Sprite& img, std::string n, std::string d, int a);
  void Collect();

 private:
  void OnBound() override { instance = this; }

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> desText;
  int index = 0;
};

}  // namespace zaffrin
