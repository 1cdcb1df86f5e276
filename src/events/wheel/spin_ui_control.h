#pragma once

#include <string>
#include <vector>

#include "core/rewards/owed.h"
#include "engine/engine.h"
#include "engine/widgets/particles.h"

namespace zaffrin {

class SpinUIControl;

/// One tile of the jackpot wheel. The tile that is won leaves the wheel, grows and sparkles, and goes home again.
class ItemSpinShow : public engine::Component {
  ENGINE_COMPONENT(ItemSpinShow);

  void Init(const engine::Sprite& spr, std::string txtz, int index);
  /// The tile has been won.
  void ShowGet();
  void EndAnimShow();
  void ActiveFX();
  void ActiveButtonSkipp();
  /// Ends the show: the clip that follows brings it back to the wheel.
  void EndShowJackpot();

  int ina = 0;

 private:
  void OnBound() override;

  engine::Ref<SpinUIControl> spinUIControl;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Text> txt;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Node> par;
  std::vector<engine::Ref<engine::Particles>> partic;

  engine::Vec2 home_{};
  bool showing_ = false;
  bool ending_ = false;
};

/// The jackpot wheel, which opens over the results when enough wins have been counted. Its prize is chosen as it
/// opens; it speeds up, the player stops it, and it slows down onto that prize, which is paid, and the map follows.
/// A prize is owed from the moment that Stop is tapped, so a quit in the middle of the turn does not lose it.
class SpinUIControl : public engine::Component {
  ENGINE_COMPONENT(SpinUIControl);

  /// The wheel's states.
  enum { kOpened, kSpeeding, kFullSpeed, kStopping, kStopped };

  void Init();
  void ClickStop();
  /// Pays a reward kind, as the wheel reports it. It changes the save alone, so that a prize still owed can also be
  /// paid as the scene is left.
  static void AddItem(int index, float value);
  void SetTextStop(std::string key);
  void HiddenText();
  void HiddenTextInstant();
  void IncreaseSpeed(float v) { speedMove = v; }
  void ChangeAngle(float x);
  void ChangeSpin();
  void ChangeViewSpin();
  void ActiveButtonContinue() { Close(); }
  void EndJackPot();
  void EndShowJackpot();
  void ActiveBtnSkipJackPot();
  void DetiveBtnSkipJackPot();
  void Close();
  void LoadWorldMap();
  /// The back key does nothing while the wheel is open.
  void backScape() {}

  int isCanClickStop = kOpened;
  int indexRewarded = 0;

 private:
  void OnUpdate() override;
  engine::Routine StartSpin();
  void GrantPrize();
  void LayOutTiles(int tier);
  void ChangeBgSpin();
  void ChangeImgJackpot();
  void ChangeBorder();
  float Angle() const;
  engine::Node& Caption() const;

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Image> imgNextBG;
  engine::Ref<engine::Image> imgBoder;
  engine::Ref<engine::Image> imgCountJacpot;
  engine::Ref<engine::Image> imgCountJacpotNext;
  engine::Ref<engine::Text> txtCountJacpot;
  engine::Ref<engine::Text> txtCountJacpotNext;
  std::vector<engine::Sprite> sprBg;
  std::vector<engine::Sprite> sprBoder;
  std::vector<engine::Sprite> sprCountJackpot;
  std::vector<engine::Ref<ItemSpinShow>> itemSpinShows;
  engine::Sprite sprJackpot;
  engine::Ref<engine::Node> trsBg;
  engine::Ref<engine::Node> btnContinue;
  engine::Ref<engine::Node> btnskipJackpot;
  engine::Ref<engine::Text> txtStop;  // its parent is the caption, which is the Stop button
  engine::SoundClip audiWow;
  engine::SoundClip audiItemCollect;
  engine::SoundClip audiWheel;

  float speedMove = 0;
  int timeLast = -1;
  int shownTier_ = 0;
  Owed prize_;
};

}  // namespace zaffrin
