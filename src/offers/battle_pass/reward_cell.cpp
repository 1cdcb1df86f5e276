/*
 * Draws one reward cell of the battle pass and pays it out when claimed. InitReward picks the
 * frame, picture and amount from the table, then shows a lock, a claim button or a claimed mark
 * according to the ticket and the saved state. ClaimReward checks that state again, marks it
 * taken, and lets Pay hand over the reward. Table and save are both looked up by `id`, held to 0
 * to kLevels.
 */
#include "core/audio/audio_controller.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/tables/string_data.h"
#include "map/hub/select_level_control.h"
#include "offers/battle_pass/base_data_battle_pass.h"
#include "offers/battle_pass/battle_pass.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

using Kind = RewardBattlePass::NameReward;
using PASS = MetricsControl::BATTLE_PASS;

// The saved state goes from 0 to kReady to kTaken. kReady must equal kClaimable in
// battle_pass.cpp, where rewards are opened.
constexpr int kReady = 1;
constexpr int kTaken = 2;
constexpr char kItemPlacement[] = "battle_pass";
/// What analytics are told of the pass's coins.
constexpr char kCoinPlacement[] = "batte_pass";
constexpr int kCoinIcons = 5;
constexpr float kCoinScale = 0.35f;
constexpr int kPassAvatarIcon = 1001;

// These range tests depend on the order of the enum, so a kind inserted in it may change what is
// paid. Cupcakes lie just past the items and have their own case in Pay.
bool IsItem(Kind kind) { return kind <= Kind::Item_candy; }
bool IsSpecial(Kind kind) { return kind >= Kind::golden_name && kind <= Kind::ava_ingame; }

/// What a track may pay: the free one items, money and heart time; the premium one also the avatar.
bool Pays(Kind kind, bool golden) { return golden ? kind <= Kind::ava_ingame : kind <= Kind::stamina; }

std::string AmountText(const RewardBattlePass& reward) {
  const int n = reward.index_reward;
  if (reward.nameReward != Kind::stamina) return fmt::format("x{}", n);
  // Just these two amounts are written in hours: 120 gives +2h, while 90 gives +90m.
  if (n == 60) return "+1h";
  if (n == 120) return "+2h";
  return fmt::format("+{}m", n);
}

void Pay(const RewardBattlePass& reward, engine::Vec2 from) {
  const int n = reward.index_reward;
  Avatar& avatar = Player().newAvatar;
  switch (reward.nameReward) {
    case Kind::Item_cupcake:
      Credit({StringData::ItemCupCake, n});
      FlyIcons({StringData::ItemCupCake, n}, {.from = from, .icons = n});
      MetricsControl::instance->LogEventCupCake(MetricsControl::CUPCAKE_HOUSE::ACTION_NAME::_collect,
                                                Player().levelcupcake, {});
      return;
    case Kind::coin:
      Grant({StringData::ItemCoin, n},
            {.placement = kCoinPlacement, .from = from, .icons = kCoinIcons, .scale = kCoinScale});
      return;
    case Kind::gem: return Hub().ClaimGemNew(n, from, kItemPlacement);
    case Kind::stamina: return Grant({StringData::ItemInfinitHeart, n}, {.from = from});
    // The name, board and avatar rewards set a fixed look and ignore the amount.
    case Kind::golden_name: avatar.name = StringData::NameGolden; return;
    case Kind::special_board_ava: avatar.board = 1; return;
    case Kind::ava_ingame:
      avatar.icon = kPassAvatarIcon;
      avatar.type = StringData::AvatarNewYear;
      return;
    default: break;
  }
  if (IsItem(reward.nameReward)) {
    // The enum value is passed on as the item's number, so the values of Item_customer to
    // Item_candy, 0 to 8, must not shift.
    Grant({static_cast<int>(reward.nameReward), n}, {.placement = kItemPlacement, .from = from, .icons = n});
  }
}

}  // namespace

ENGINE_DESCRIBE(RewardBattePass) {
  FIELD(NameReward);
  FIELD(id);
  FIELD(imgKhung);
  FIELD(sprKhungFree);
  FIELD(sprKhungGloden);
  FIELD(sprKhungSpecial);
  FIELD(imgItem);
  FIELD(sprItemGem);
  FIELD(sprItemStamina);
  FIELD(sprItem);
  FIELD(txtIndex_Reward);
  FIELD(btnClaim);
  FIELD(ObjLock);
  FIELD(ObjClaimed);
  HANDLER(ClaimReward);
}

int& RewardBattePass::State() const {
  DataBattlePass& pass = User().eventData.dataBattlePass;
  // Returns a reference into the save, so ClaimReward's assignment is what records the claim.
  return (IsGolden() ? pass.isGetRewardGolden : pass.isGetRewardFree)
      .at(std::clamp(id, 0, BaseDataBattlePass::kLevels));
}

void RewardBattePass::InitReward(std::string track) {
  // An unknown track leaves the cell as it was.
  if (track != "Free" && track != "Golden") return;
  const BaseBattlePass& level = BaseDataBattlePass::instance().At(id);
  const RewardBattlePass& reward = track == "Golden" ? level.reward_Premium : level.reward;
  const Kind kind = reward.nameReward;

  const bool special = track == "Golden" && IsSpecial(kind);
  imgKhung->SetSprite(track == "Free" ? sprKhungFree : special ? sprKhungSpecial : sprKhungGloden);
  txtIndex_Reward->SetActive(!special);
  txtIndex_Reward->SetText(AmountText(reward));
  const int index = static_cast<int>(kind);
  // Stamina, gems and coins have their own pictures; the rest use the enum value, held to the
  // list. With 10 sprites, golden_name, value 13, shows the last one. The list must not be empty.
  imgItem->SetSprite(kind == Kind::stamina ? sprItemStamina
                     : kind == Kind::gem   ? sprItemGem
                     : kind == Kind::coin  ? IconOf({StringData::ItemCoin, reward.index_reward})
                                           : sprItem.at(std::clamp<int>(index, 0, sprItem.size() - 1)));

  // Without the ticket the lock wins, and the saved state is not read.
  if (track == "Golden" && !User().eventData.dataBattlePass.isBuyBattlePass) {
    btnClaim->SetActive(false);
    ObjLock->SetActive(true);
    ObjClaimed->SetActive(false);
    return;
  }
  ObjLock->SetActive(false);
  const int state = State();
  if (state == kTaken || state == kReady || state == 0) {
    ObjClaimed->SetActive(state == kTaken);
    btnClaim->SetActive(state == kReady);
  }
}

void RewardBattePass::ClaimReward() {
  AudioController::instance->ClickButton();
  int& state = State();
  if (state != kReady || (IsGolden() && !User().eventData.dataBattlePass.isBuyBattlePass)) return;
  btnClaim->SetActive(false);
  ObjClaimed->SetActive(true);
  // Recorded before Pay runs, so a repeated call stops at the check above and the reward is not
  // paid twice.
  state = kTaken;
  const RewardBattlePass& reward =
      IsGolden() ? BaseDataBattlePass::instance().At(id).reward_Premium : BaseDataBattlePass::instance().At(id).reward;
  if (Pays(reward.nameReward, IsGolden())) Pay(reward, imgItem->WorldPosition());
  MetricsControl::instance->LogEventBattlePass(PASS::ACTION_NAME::_get_reward, PASS::ACTION_TYPE::_action, 0, id,
                                               IsGolden() ? PASS::TYPE_REWARD::_golden : PASS::TYPE_REWARD::_free);
}

}  // namespace zaffrin
