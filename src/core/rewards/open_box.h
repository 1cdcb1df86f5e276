#pragma once

#include <string>
#include <vector>

#include "core/rewards/grant.h"
#include "core/rewards/item_box.h"
#include "engine/widgets/figure.h"

namespace zaffrin {

/// The reward box: it bursts open, shows what it holds, and hands all of it over on Claim. Its contents are owed from
/// the moment that it is opened.
class OpenBox : public engine::Component {
  ENGINE_COMPONENT(OpenBox);

  /// The current scene's, hidden or not.
  static inline engine::Ref<OpenBox> instance;

  /// `indexBox` is the box's look, and `nameObj` says who opened it, which decides about the ad and what follows.
  /// Pieces that name no customer get one at random. A box whose first reward is a character holds only that.
  void InitObject(int indexBox, Rewards rewards, std::string nameObj);
  /// Twice the amounts, with 2, but for heart time and customers.
  void ClaimReward(int indexCount);

  void EndAnimExplosion();
  void endanim();
  void Restart();

 private:
  void OnBound() override { instance = this; }
  bool isCharacter() const { return !rewards_.empty() && rewards_.front().kind == kRewardCharacter; }
  void SetClaimable(bool claimable);
  void HandOver(int times);
  void HandOverCell(const Reward& reward, engine::Node& cell, int unpaidTimes);

  std::vector<engine::Ref<itemBox>> listITemBox;
  engine::Ref<engine::Node> rewardtransform;
  engine::Ref<engine::Node> rewardCharacter;
  engine::Ref<engine::Figure> CharacterReward;
  engine::Ref<engine::Text> txtNameChar;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Button> btnClaimX2;
  engine::Ref<engine::Animator> anim;
  std::vector<engine::Sprite> sprBox0;
  std::vector<engine::Sprite> sprBox1;
  engine::Ref<engine::Image> imgBox0;
  engine::Ref<engine::Image> imgBox1;
  engine::Ref<engine::Node> PosEndFly;  // when set, every icon flies here

  Rewards rewards_;
  std::string nameBox;
  Owed owed_;
};

}  // namespace zaffrin
