/*
 * Runs a reward box from opening to claim. InitObject fixes the contents, records them as one debt
 * and starts the animation, whose handlers reveal the rewards and then enable the claim buttons.
 * ClaimReward passes through the interstitial step to HandOver, which strikes off that debt and
 * pays cell by cell while the icons fly. The box's name decides about the ad, the doubling button
 * and what Restart does.
 */
#include "core/rewards/open_box.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/scene_hub.h"
#include "core/scenes/data_play_scenes.h"
#include "core/scenes/loading_control.h"
#include "core/service_hooks.h"
#include "core/tables/base_data_all.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

constexpr char kPlacement[] = "open_box";
constexpr std::string_view kBoxesWithoutAd[] = {"ad_item", "open_piece", "event_gameplay"};
constexpr char kDoublingBox[] = "valentine_bonus";
constexpr char kBoxLeadingToMap[] = "event_gameplay";

constexpr float kIconScale = 0.5f;
constexpr double kCardSettleSeconds = 0.1;
constexpr double kLeaveSeconds = 1;
constexpr int kCustomerDraws = 1000;

}  // namespace

ENGINE_DESCRIBE(OpenBox) {
  FIELD(listITemBox);
  FIELD(rewardtransform);
  FIELD(rewardCharacter);
  FIELD(CharacterReward);
  FIELD(txtNameChar);
  FIELD(btnClaim);
  FIELD(btnClaimX2);
  FIELD(anim);
  FIELD(sprBox0);
  FIELD(sprBox1);
  FIELD(imgBox0);
  FIELD(imgBox1);
  OPTIONAL(PosEndFly);
  HANDLER(ClaimReward);
  HANDLER(EndAnimExplosion);
  HANDLER(endanim);
  HANDLER(Restart);
}

void OpenBox::InitObject(int indexBox, Rewards rewards, std::string nameObj) {
  owed_.Settle();  // a box that this one replaces unclaimed
  rewards_ = std::move(rewards);
  nameBox = std::move(nameObj);
  // The list is cut before it is owed, so that the debt covers just what the box can show: one
  // character, or as many rewards as there are cells.
  rewards_.resize(isCharacter() ? 1 : std::min(rewards_.size(), listITemBox.size()));

  const auto& customers = Tables().listBaseCustomer;
  for (Reward& reward : rewards_) {
    if (reward.IsOfCustomer() && reward.customer == kNoCustomer) {
      // The customer is drawn before Owe copies the list, so the portrait shown and the payment
      // name the same one. With 30 customers a draw of 437 gives number 17.
      reward.customer = platform::RandomInt(0, kCustomerDraws) % static_cast<int>(customers.size());
    }
  }
  owed_ = Owe(rewards_, kPlacement + nameBox);

  for (size_t i = 0; i < listITemBox.size(); ++i) {
    listITemBox[i]->SetActive(i < rewards_.size());
    // HandOverCell made the cells of the last claim transparent.
    listITemBox[i]->node().SetAlpha(1);
    if (i < rewards_.size()) listITemBox[i]->Init(rewards_[i]);
  }
  if (isCharacter()) {
    CharacterReward->SetSkin(customers[rewards_.front().customer].skin);
    txtNameChar->SetKey(customers[rewards_.front().customer].nameCustomer);
  }
  imgBox0->SetSprite(sprBox0.at(indexBox));
  imgBox1->SetSprite(sprBox1.at(indexBox));
  rewardtransform->SetActive(false);
  rewardCharacter->SetActive(false);
  btnClaimX2->SetActive(false);
  SetClaimable(false);

  // Only Claim closes it, so the back key must not reach the popups beneath.
  if (PopupStack::instance) PopupStack::instance->Push(node(), {});
  SetActive(true);
  anim->PlayDefault();
}

void OpenBox::EndAnimExplosion() { (isCharacter() ? rewardCharacter : rewardtransform)->SetActive(true); }

void OpenBox::endanim() {
  btnClaimX2->SetActive(nameBox == kDoublingBox);
  SetClaimable(true);
  anim->Play("end");
}

void OpenBox::SetClaimable(bool claimable) {
  btnClaim->SetInteractable(claimable);
  btnClaimX2->SetInteractable(claimable);
}

void OpenBox::ClaimReward(int indexCount) {
  AudioController::instance->ClickButton();
  // Both buttons are locked before the ad step, so a second press cannot start another handover.
  SetClaimable(false);
  AfterInterstitial(Guard([this, indexCount] { HandOver(indexCount); }), kPlacement,
                    std::ranges::count(kBoxesWithoutAd, nameBox) > 0);
}

void OpenBox::HandOver(int times) {
  // A save while the box stood open has paid its contents once already.
  const int paidTimes = owed_.TakeOver() ? 0 : 1;
  for (size_t i = 0; i < rewards_.size(); ++i) {
    // Kinds numbered from heart time upwards, which include pieces and characters, are handed over
    // once, whatever the button says.
    const bool doubles = rewards_[i].kind < StringData::ItemInfinitHeart;
    // For 20 gems claimed twofold, an open debt leaves 2 times to pay, so 40 gems. If a save has
    // paid already, 1 time is left, so 20 more. A single claim then leaves 0, and the icons fly
    // without paying.
    HandOverCell(rewards_[i], listITemBox[i]->node(), (doubles ? times : 1) - paidTimes);
  }
  anim->Play("ClaimGift");

  const std::string& map = DataPlayScenes->nameEvent;
  if (Reporter::current && !map.empty() && map != kWorldMap) Reporter::current->ReportEventBox(map);
}

void OpenBox::HandOverCell(const Reward& reward, engine::Node& cell, int unpaidTimes) {
  Delivery delivery{.from = cell.WorldPosition(), .scale = kIconScale};
  // Coins keep their usual number of icons, and any other kind sends a single one from its cell.
  if (reward.kind != StringData::ItemCoin) delivery.icons = 1;
  if (PosEndFly) delivery.to = PosEndFly->WorldPosition();
  // An emptied cell keeps its room, so that the others stay where their icons start.
  cell.SetAlpha(0);

  Owed due;
  if (unpaidTimes > 0) due = Owe({{reward.kind, reward.amount * unpaidTimes, reward.customer}}, kPlacement + nameBox);
  if (reward.kind != StringData::ItemPiece) {
    // Everything but pieces is credited now, so the copy of the debt that the icons carry pays
    // nothing more.
    due.Settle();
  } else if (SceneHub::current && SceneHub::current->RaiseCustomerCard(reward.customer)) {
    // FlyIcons asks the hub for its target only when it runs, so the wait lets the raised card
    // settle first. Meanwhile the debt stands in the ledger, and leaving the scene does not lose
    // it.
    return CallAfter(kCardSettleSeconds, [=] { FlyIcons(reward, delivery, due); });
  }
  FlyIcons(reward, delivery, due);
}

// The box that leads to the map loads it after a second. Any other name is passed to the hub, and
// with no hub nothing follows.
void OpenBox::Restart() {
  SetActive(false);
  if (nameBox == kBoxLeadingToMap) {
    // The level's results have stopped the game clock.
    CallAfter(
        kLeaveSeconds, [] { LoadingControl::instance->Loading(WorldMapScene(), true); }, {}, engine::Clock::kReal);
  } else if (SceneHub::current) {
    SceneHub::current->AfterRewardBox(nameBox);
  }
}

}  // namespace zaffrin
