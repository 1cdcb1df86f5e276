#pragma once

#include "core/save/records/player.h"
#include "engine/engine.h"

namespace zaffrin {

class AvatarView;

/// One avatar that the player may choose, once it has been earned.
class AvatarInSetting : public engine::Component {
  ENGINE_COMPONENT(AvatarInSetting);

  void Init(Avatar avatar);
  void ClickMe();

 private:
  bool IsEarned() const;

  engine::Ref<AvatarView> view_;
  engine::Ref<engine::Node> imgSelected;
  engine::Ref<engine::Node> imgLock;
  Avatar avatar_;
};

/// The list of avatars: the photo, the battle pass's, and then every customer.
class AvaController : public engine::Component {
  ENGINE_COMPONENT(AvaController);

 private:
  void OnEnable() override;

  engine::Ref<engine::Node> preAva;
  engine::Ref<engine::Node> content;
};

}  // namespace zaffrin
