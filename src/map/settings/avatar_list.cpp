/*
 * Lists the avatars and lets the player pick one that is earned. Each time the list is enabled,
 * AvaController builds the entries and passes them to the cells, creating those that are lacking.
 * A cell shows its picture, lock and selection mark from the save, and a tap on an earned one goes
 * to the settings popup, which stores the choice.
 */
#include "map/settings/avatar_list.h"

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/tables/string_data.h"
#include "map/settings/avatar_view.h"
#include "map/settings/settings_popup.h"

namespace zaffrin {
namespace {

constexpr int kPassIcon = 1001;
/// The state of a battle-pass reward that has been collected.
constexpr int kCollected = 2;

const CustomerData* CustomerOf(const Avatar& avatar) {
  // An empty type marks a customer's avatar, whose icon is the customer's index plus one: icon 3
  // is customer 2. The photo and the pass's avatar give null.
  return avatar.type.empty() ? &User().dataCustomer.listCustomerDatas.at(avatar.icon - 1) : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(AvatarInSetting) {
  FIELD(view_);
  FIELD(imgSelected);
  FIELD(imgLock);
  HANDLER(ClickMe);
}

void AvatarInSetting::Init(Avatar avatar) {
  avatar_ = std::move(avatar);
  const CustomerData* customer = CustomerOf(avatar_);
  view_->Show(avatar_, Player().userID);
  imgLock->SetActive(customer ? customer->level == 0 : !IsEarned());
  // The icon alone identifies an avatar here, so the photo's 0, the pass's 1001 and the customers'
  // numbers must not overlap.
  imgSelected->SetActive(Player().newAvatar.icon == avatar_.icon);
}

bool AvatarInSetting::IsEarned() const {
  if (const CustomerData* customer = CustomerOf(avatar_)) return customer->unlocked;
  const DataBattlePass& pass = User().eventData.dataBattlePass;
  // The photo is open to everyone. The pass's avatar needs the pass to be bought and the last
  // golden reward to be collected.
  return avatar_.icon != kPassIcon || (pass.isBuyBattlePass && pass.isGetRewardGolden.back() == kCollected);
}

void AvatarInSetting::ClickMe() {
  if (IsEarned()) SettingControl::instance->ChooseAvatar(avatar_);
}

ENGINE_DESCRIBE(AvaController) {
  FIELD(preAva);
  FIELD(content);
}

void AvaController::OnEnable() {
  std::vector<Avatar> avatars = {{0, 0, "", StringData::AvatarFB},
                                 {kPassIcon, 1, StringData::NameGolden, StringData::AvatarNewYear}};
  for (const BaseCustomer& customer : Tables().listBaseCustomer) avatars.push_back({customer.id + 1, 0, "", ""});

  for (int i = 0; i < std::ssize(avatars); ++i) {
    // Adds a cell just when the next one is lacking, so a later opening reuses those already made.
    if (i == content->ChildCount()) preAva->Copy(*content).SetActive(true);
    content->Child(i).Get<AvatarInSetting>()->Init(avatars[i]);
  }
}

}  // namespace zaffrin
