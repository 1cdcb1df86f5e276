#pragma once

#include <optional>
#include <vector>

#include "level/level_part.h"
#include "level_ui/results/outcome.h"
#include "services/top_up/booster_cells.h"

namespace zaffrin {

class CountUp;
class IconRovuEvent;
class IconSpinEvent;
class IconSugarEvent;

/// The results of a world level: the win panel with its offers, and the lose panel with its replay popup
/// (lose_panel.cpp). A level has one result, however often it is asked for. The rules that pay are in outcome.h.
class EndGameControl : public LevelPart {
  ENGINE_COMPONENT(EndGameControl);

  /// Shows a win, after an interstitial if one is due. It is paid first, if it has not been yet.
  void Init(int coin, int combo);
  /// A win, paid at once, so that quitting before its results show keeps it. While the kitty bank is on offer its
  /// panel comes first, and its clip goes on to Init.
  void ShowKittyBank(int coin, int combo);
  /// The kitty-bank panel's end: it leaves, and the win's results follow.
  void EndKittyBank();
  /// The same for a loss. A level that has been won stays won.
  void InitLose(bool ruleBroken);

  /// Continue: to the map, which opens the next level.
  void SLM() { ToMap(true); }
  /// Great, and the back key: just to the map.
  void Greate() { ToMap(false); }
  void Double();
  void BuyRemoveAds();

  void InitReplay();
  void CloseReplay();
  /// A tap beside the replay popup closes it, as its close button does. Beside the panels it does nothing.
  void OutSide();
  void Replay();
  void UpgradeBt();

  /// Hides the panels, to make way for a weekly event's popup.
  void Close();
  /// Shows the panel of the level's result.
  void ShowPanel();

  // A weekly event's popup, opened from its badge, stands in for the results until it has gone (weekly_results.cpp).
  void ActiveSpinUI();
  void ActiveSugarUI();
  void ActiveRovuUI();
  void DeactiveSpinUI();
  void DeactiveSugarUI();
  void DeactiveRovuUI();

  bool isWin = false;
  int indexEventRovu = 0;  ///< Rovu Delight pieces held before this level.
  // The weekly event's badge, once the results have shown it.
  engine::Ref<IconSpinEvent> iconSpinEvent;
  engine::Ref<IconSugarEvent> iconSugarEvent;
  engine::Ref<IconRovuEvent> iconRovuEvent;

 private:
  /// Runs `body` once for the scene, with the results open and the game stopped.
  void Open(bool won, engine::Action body, bool noInterstitial = false);
  /// Pays the win once, unless the level was lost.
  void PayOnce(int coin, int combo);
  void ShowWinnings(const Winnings& won);
  void OfferDouble(int levelMax);
  void ShowDoubled(int coins);
  engine::Routine tutx2coin();
  void ShowShortfall();
  void ShowLoseHint();
  void ToMap(bool next);
  /// Which weekly event runs, asked before a win raises the player's level, which may open the weekly events; and,
  /// before its badge shows, what that will tell of the Rovu pieces held.
  void NoteWeeklyEvent();
  /// Counts a win for the event noted, as soon as it is paid, so that quitting before the badge shows keeps it.
  void CountWeeklyWin();
  /// The badge of the event noted. A win's badge shows the count arriving; a loss's badge counts the loss.
  void ShowWeeklyIcon(bool won);
  /// Opens the wheel or the cake's box in place of leaving, when one is due.
  bool OpenWeeklyPrize();
  void StepAside();
  void ComeBack();

  engine::Ref<engine::Node> win;
  engine::Ref<engine::Text> txtLevel_;
  engine::Ref<engine::Image> imgGoalMet_;
  engine::Ref<engine::Text> txtGoalMet_;
  std::vector<engine::Ref<engine::Node>> stars_;
  // Each figure's parent is its line.
  engine::Ref<CountUp> txtCoin;
  engine::Ref<CountUp> txtCombo;
  engine::Ref<CountUp> txtItem;
  engine::Ref<CountUp> txtAdsx2;
  engine::Ref<engine::Text> tagCoin;  // its parent is the tag
  engine::Ref<engine::Node> tagGem;
  engine::Ref<engine::Node> itemKey;
  engine::Ref<engine::Node> itemTicket;
  engine::Ref<engine::Node> btn1;  // double coins
  engine::Ref<engine::Text> txtCountDouble;
  engine::Ref<engine::Node> greatBT;
  engine::Ref<engine::Node> continueBT;
  engine::Ref<engine::Node> btnRemoveAds;

  engine::Ref<engine::Node> panelPiggyBank;
  engine::Ref<engine::Animator> FullPiggyBank;

  engine::Ref<engine::Node> lose;
  engine::Ref<engine::Image> imgGoal_;
  engine::Ref<engine::Image> goalBar_;
  engine::Ref<engine::Text> txtGold;
  engine::Ref<engine::Node> lostHeart_;
  engine::Ref<engine::Node> loseChef_;  ///< steps aside for the weekly event's character

  engine::Ref<engine::Node> replay;
  engine::Ref<engine::Text> txtNamePause;
  engine::Ref<BoosterCells> cells_;

  engine::Ref<IconSpinEvent> objBtnSpin;
  engine::Ref<IconSugarEvent> objBtnSugar;
  engine::Ref<IconRovuEvent> objBtnRovu;

  engine::SoundClip winClip;
  std::vector<engine::SoundClip> loseClip;

  int gold = 0;
  int _combo = 0;
  int _coinEnd = 0;
  int _comboEnd = 0;
  bool decided_ = false;
  std::optional<Winnings> won_;
  /// The player's level before the win raised it, which the interstitial and the offers go by.
  int levelBeforeWin_ = 0;
  int weeklyEvent_ = -1;  ///< none
  bool weeklyPrizeOpen_ = false;
  BoosterFlags replayBoosters_{};
};

}  // namespace zaffrin
