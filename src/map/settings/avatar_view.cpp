/*
 * Picks the picture and frame for an avatar. Show sets a picture at once, and for a social-network
 * avatar with a user id it also starts a routine that puts the photo in its place when it arrives.
 */
#include "map/settings/avatar_view.h"

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/tables/string_data.h"
#include "services/pictures/profile_pictures.h"

namespace zaffrin {
namespace {

constexpr int kFirstAvatarFrame = 4;

}  // namespace

ENGINE_DESCRIBE(AvatarView) {
  FIELD(avatarIMG);
  FIELD(imgKhung);
  FIELD(sprUnknow);
  FIELD(sprNewYear_);
}

void AvatarView::Show(const Avatar& avatar, const std::string& userId) {
  // Ends a photo load begun for an earlier avatar, which could otherwise arrive late and cover the
  // new picture.
  StopAllRoutines();
  const auto& customers = Tables().listBaseCustomer;
  // Icons count from 1, so icon 1 is customers[0]. One outside the table falls through to the
  // unknown picture.
  const bool ofCustomer = avatar.type.empty() && avatar.icon > 0 && avatar.icon <= std::ssize(customers);
  const bool ofPass = avatar.type == StringData::AvatarNewYear;

  avatarIMG->SetSprite(ofCustomer ? customers[avatar.icon - 1].avaShop : ofPass ? sprNewYear_ : sprUnknow);
  imgKhung->SetActive(!ofPass);
  // A customer's frame type is added to 4, so type 2 takes frame 6; other avatars take frame 4
  // itself.
  imgKhung->SetSprite(
      Tables().KhungAva.at(kFirstAvatarFrame + (ofCustomer ? User().TypeKhungAva(avatar.icon - 1) : 0)));
  if (avatar.type == StringData::AvatarFB && !userId.empty()) {
    StartRoutine(LoadProfilePicture(userId, [this](const engine::Sprite& photo) { avatarIMG->SetSprite(photo); }));
  }
}

}  // namespace zaffrin
