#pragma once

#include <vector>

#include "core/rewards/scene_hub.h"
#include "engine/widgets/particles.h"
#include "level/level_part.h"

namespace zaffrin {

class BoosterCells;
class EndGameControl;
class ChangeTruck;
class EventEndPanel;
class NotiEndGame;

/// A level's heads-up display: the goal, limit, rule and combo, the candy and cupcake buttons (treat_buttons.cpp) and
/// the pause menu with the way out of the level (pause_menu.cpp). It also decides which panel ends the level.
class UIControl : public LevelPart, public LevelHud, public SceneHub {
  ENGINE_COMPONENT(UIControl);

  static inline engine::Ref<UIControl> instance;

  // For the level.
  void Init(TypeLevelTarget _typeTarget, TypeLevel1 _type1, TypeLevel2 _type2, int valueTarget,
            int valueType1) override;
  engine::Vec2 PlaceOf(HudPlace place, int index) const override;
  const engine::Sprite& RuleIcon() const override { return avarType2->sprite(); }
  void ShowProgress(int curTarget, int valueTarget) override;
  void BumpGoal() override;
  void ShowRemaining(int count) override;
  void MarkComboStep(int step) override;
  void ShowCombo(float bar, float window) override;
  void ShowBoosterIcon(int booster, bool on) override { itemObj.at(booster)->SetActive(on); }
  void ShowCrazyCombo(engine::Action swollen) override;
  void AddFlower() override;
  void AutoCupCake() override;
  void OpenPause() override;
  void OfferRescue(FailReason reason) override;
  void ShowWin() override;
  bool IsEnding() const override { return leaving_ || blackObj->activeSelf(); }

  // For rewards.
  void ShowCredit(const Reward&) override { ShowStocks(); }
  void ShowSpend(const Reward&) override { ShowStocks(); }
  engine::Vec2 FlyTarget(const Reward& reward) override;

  void Candy();
  void CupCake();

  // The pause menu.
  void ClosePause();
  void ChangeSound();
  void ChangeMusic();
  void OnOffAutoCupcake();
  void ConfirmQuit();
  void CloseQuit();
  /// Abandons the level for its map, at the cost of a life.
  void WorldMapBt();
  /// The reminder's give-up button.
  void ClosePopUpNhacNho();

  // The weekly event's character (weekly_character.cpp).

  /// Warns of the weekly streak that is at stake. Once warned, or with nothing at stake, it takes the streak away.
  void ShowLoseEvent();
  /// Leaving the level ends the streak; staying only puts the warning away.
  void LoseWeeklyStreak();
  void PutAwayCharacter();
  void ActiveText(int index);
  void DeactiveText();
  void DeactiveAllText();
  bool CheckActiveObjText() const;
  /// Whether the weekly event's character stands on the screen.
  bool IsCharacterOut() const;
  void ChangeImageCake(int index);
  void ChangeImageCat(int index);
  void ChangeAnimChar(std::string_view nameAnim);

  /// Shows the lose panel, or the event's end panel.
  void ShowLoss(bool ruleBroken);
  /// Draws the curtain on the level. Nothing that happens behind it counts.
  void LeaveFor(std::string scene);
  /// The picture of the level's goal; `coin` says which of the world's stands for a goal of coins.
  const engine::Sprite& GoalIcon(int coin) const;

  engine::Ref<EndGameControl> endGameControl;
  engine::Ref<NotiEndGame> notiEndGame;
  engine::Ref<ChangeTruck> FoodTruck;  ///< The food truck's end panel.
  engine::Ref<engine::Node> UINhacNho;
  /// Keeps taps from the level from the moment that it is won or lost.
  engine::Ref<engine::Node> blackObj;

 private:
  void OnBound() override;

  void ChangeValueTarget(float value);
  void ShowStocks();
  void ShowTreats();
  void ShowSwitches();
  EventEndPanel* EndPanelOfEvent() const;

  engine::Ref<engine::Image> avarTarget;
  engine::Ref<engine::Animator> animTar;
  engine::Ref<engine::Image> sliderTarget;
  engine::Ref<engine::Text> txtTarget;
  engine::Ref<engine::Text> txtCoinBonus;  // its parent is the tag
  engine::Ref<engine::Particles> par;
  engine::Ref<engine::Node> goalMet_;
  engine::Ref<engine::Image> avarType1;
  engine::Ref<engine::Text> txtType1;
  engine::Ref<engine::Animator> animLimit_;
  engine::Ref<engine::Image> avarType2;
  std::vector<engine::Sprite> sprTarget;
  std::vector<engine::Sprite> sprType1;
  std::vector<engine::Sprite> sprTyle2;  // from the first rule on

  std::vector<engine::Ref<engine::Animator>> animCombo;
  engine::Ref<engine::Image> cbImg;
  engine::Ref<engine::Image> comboCircle;
  engine::Ref<engine::Node> objCrazyCombo;
  std::vector<engine::Ref<engine::Node>> itemObj;

  engine::Ref<engine::Node> candyButton_;
  engine::Ref<engine::Node> candyIcon;
  engine::Ref<engine::Text> txtcandy;  // this and the next: the parent is the badge
  engine::Ref<engine::Text> txtcupcake;
  engine::Ref<engine::Node> trsCupcake;
  engine::Ref<engine::Node> cupcakeIcon;
  engine::Ref<engine::Animator> animFlower;
  engine::Ref<engine::Node> flowerIcon;
  engine::Ref<engine::Text> txtFlower;
  engine::Ref<engine::Text> txtSponn;
  engine::Ref<engine::Node> topUI;

  engine::Ref<engine::Node> paubtn;
  engine::Ref<engine::Node> pauseObj;
  engine::Ref<engine::Text> txtNamePause;
  engine::Ref<engine::Toggle> sound_;
  engine::Ref<engine::Toggle> music_;
  engine::Ref<engine::Node> objAutoCupcake;
  engine::Ref<engine::Toggle> tickAutoCupcake;
  engine::Ref<BoosterCells> cells_;
  engine::Ref<engine::Node> comfirmQuit;
  engine::Ref<engine::Image> lifeAtStake_;
  std::vector<engine::Sprite> sprLife_;  // a heart, and an event's stamina
  std::vector<engine::Ref<EventEndPanel>> eventEndPanels_;

  engine::Ref<engine::Animator> charEndGame;
  engine::Ref<engine::Animator> charPose_;
  engine::Ref<engine::Node> objTextBox;
  std::vector<engine::Ref<engine::Node>> textOfChar;  // 0 the sugar deluxe, 1 Rovu Delight
  engine::Ref<engine::Image> imgUICat;
  engine::Ref<engine::Image> imgUICake1;
  engine::Ref<engine::Image> imgUICake2;
  std::vector<engine::Sprite> sprCake;
  std::vector<engine::Sprite> sprCat;

  int indexFlower = 0;
  bool leaving_ = false;
};

/// "Level 12", for the level being played.
std::string LevelTitle();
/// The map that the level being played belongs to.
std::string MapSceneOfLevel();

}  // namespace zaffrin
