#pragma once

#include "core/save/records/player.h"
#include "engine/engine.h"

namespace zaffrin {

/// A player's picture in its frame: a customer's portrait, the social-network photo or the battle pass's own.
class AvatarView : public engine::Component {
  ENGINE_COMPONENT(AvatarView);

  /// The photo is that of `userId`. Until it arrives, and for an avatar that names nothing known, a stranger shows.
  void Show(const Avatar& avatar, const std::string& userId);

 private:
  engine::Ref<engine::Image> avatarIMG;
  engine::Ref<engine::Image> imgKhung;
  engine::Sprite sprUnknow;
  engine::Sprite sprNewYear_;
};

}  // namespace zaffrin
