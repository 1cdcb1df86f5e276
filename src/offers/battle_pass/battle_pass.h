#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"

namespace zaffrin {

class RewardBattePass;

/// The battle-pass popup of a map. Opening it completes every pass level that the experience gathered since pays
/// for, and plays one level-up from where the player was to where they are now.
class BattlePass : public engine::Component {
  ENGINE_COMPONENT(BattlePass);

  static inline engine::Ref<BattlePass> instance;

  /// Whether a level-up waits for the popup: the menu shows the pass, and its experience completes the level.
  static bool CheckShowBattlePass();
  /// A step of the map's entry choice.
  static bool OpenForLevelUp();
  /// What the menu button counts down to: the season's end.
  static std::string ButtonCountdown();

  void OpenBattePass();
  void ClosePopup();
  void OpenTutorial();
  void CloseTutorial();
  void OpenGoldenTicket();
  void CloseGoldenTicket();
  void BuyGoldenTicket();
  void RunEffectLevel();
  void ChangeFillAmount(float v);
  /// Scrolls the rewards to the level in progress.
  void ChangeValue();

  bool unlocknewlevel = false;  ///< A level-up is playing, until the lock line has moved.
  int oldExp = 0;
  int oldLevel = 0;

  /// Where the lock line stands among the cells: before the level in progress.
  void PlaceLine(int level);

 private:
  void OnBound() override { instance = this; }
  void OnEnable() override;
  void LevelUp();
  void ShowLevel(int level, int exp);
  void DrawCells();
  void TakeGoldenTicket();

  engine::Ref<engine::Image> imgProcess;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtexp;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Node> ObjGoldenTicket;
  engine::Ref<engine::Node> ObjTutorial;
  engine::Ref<engine::Node> btnActive;
  engine::Ref<engine::Node> effectTxtUpLevel;
  engine::Ref<engine::Text> txtPrice_;
  std::vector<engine::Ref<RewardBattePass>> cells_;
  double timeBattlePass = 0;
};

/// One reward cell of the pass: a level's reward on one track.
class RewardBattePass : public engine::Component {
  ENGINE_COMPONENT(RewardBattePass);

  void InitReward(std::string track);
  void ClaimReward();
  /// Draws the cell from the save, as the popup does at each opening.
  void Redraw() { InitReward(NameReward); }

  std::string NameReward;  ///< "Free" or "Golden".
  int id = 0;              ///< The pass level.

 private:
  bool IsGolden() const { return NameReward == "Golden"; }
  int& State() const;

  engine::Ref<engine::Image> imgKhung;
  engine::Sprite sprKhungFree;
  engine::Sprite sprKhungGloden;
  engine::Sprite sprKhungSpecial;
  engine::Ref<engine::Image> imgItem;  // coins show the selected world's
  engine::Sprite sprItemGem;
  engine::Sprite sprItemStamina;
  std::vector<engine::Sprite> sprItem;  ///< By kind of reward.
  engine::Ref<engine::Text> txtIndex_Reward;
  engine::Ref<engine::Node> btnClaim;
  engine::Ref<engine::Node> ObjLock;
  engine::Ref<engine::Node> ObjClaimed;
};

/// The hook of the lock line's clips.
class LineAnim : public engine::Component {
  ENGINE_COMPONENT(LineAnim);

  /// The end of "unlock_line": the line moves on to the new level.
  void EndAnim1();

 private:
  engine::Ref<engine::Animator> anim;
};

}  // namespace zaffrin
