#pragma once

#include <vector>

#include "core/rewards/grant.h"
#include "engine/engine.h"
#include "engine/widgets/figure.h"
#include "events/slot_machine/slot_table.h"

namespace zaffrin {

class ListSpin;

/// The slot machine of the world's map. A spin takes a ticket, draws its reward from the table's weights and then
/// makes the three reels stop on a pattern that shows it. Coins, gems and tickets are collected by themselves; an
/// item, a customer or the jackpot waits for Collect. What a spin has won is owed from the moment the ticket is
/// spent, so it is paid once even if the machine is closed or the game quits before it lands.
class DailySpin : public engine::Component {
  ENGINE_COMPONENT(DailySpin);

  enum class SpinState { Idle, Spin, EndSpin };

  static inline engine::Ref<DailySpin> instance;

  void Spin();
  void OpenGetMoreTicket();
  void CollectReward();
  void ShowRewarded();
  void RestartSpin();
  void ClosePopup();
  void ClickTicketPack();
  void CloseTickPack();
  void BuyTicketPack();

  /// Draws the next reward into `indexReward`, as a spin does, with the jackpot's bookkeeping.
  void RandomReward();
  /// The first customer of the machine's order that is still locked, or 1000.
  int GetIndexCharacter() const;
  /// The picture of reel symbol 0 to 5.
  engine::Sprite Symbol(int index) const;
  /// Redraws the ticket count.
  void ShowTickets();

  engine::Ref<engine::Node> imgIconTicket;  ///< Where won tickets fly.
  SpinState spinstate = SpinState::Idle;
  int indexReward = 0;

 private:
  void OnBound() override { instance = this; }
  void OnCreate() override;
  void OnEnable() override;

  void CalculatePercent();
  int Draw(int range) const;
  void RandomIcon();
  void RandomNotRepeat(int indexMin, int indexMax, int indexCount);
  int RandomAAA(int indexMin, int indexMax, int indexD);
  /// Two reels show `symbol`, and the third another of 0 to 3.
  void Pair(int symbol);
  void MoveSpin(int z, int countLoop);
  /// What the drawn reward pays.
  Rewards Prize();
  void ShowCell(int cell, const Reward& reward);
  void Report(std::string_view reward) const;

  std::vector<BaseDataSlotMachine> baseDataSlotMachines;
  std::vector<engine::Sprite> sprIcon;
  Rewards jackpot;
  std::vector<engine::Ref<ListSpin>> listSpin;
  std::vector<engine::Ref<engine::Node>> itemWheel;
  engine::Ref<engine::Node> panelReward;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Node> getmoreticket;
  engine::Ref<engine::Button> btnSpinFree;
  engine::Ref<engine::Button> btnCollect;
  engine::Ref<engine::Node> imgCharacterParent;
  engine::Ref<engine::Figure> imgCharacter;
  engine::Ref<engine::Text> txtNameCharacter;
  engine::Ref<engine::Text> txtFreeSpin;
  engine::Ref<engine::Animator> LightController;
  engine::Ref<engine::Animator> animCanGat;
  engine::Ref<engine::Node> btnTicketPack;
  engine::Ref<engine::Node> tickpack;
  engine::Ref<engine::Sound> audioRun;
  engine::SoundClip reelStop;
  engine::SoundClip winCoin;
  engine::SoundClip winGem;
  engine::SoundClip winItem;
  engine::SoundClip winTicket;
  engine::SoundClip winCharacter;
  engine::SoundClip win777;

  int RandomMaxNoJackPot = 0;
  int RandomMaxJackPot = 0;
  std::vector<int> listRandomIndex;
  int indexRandom = 0;
  int randomItem = 0;
  int randomCharacter = 0;
  float timeOpenClose = 0;
  Rewards prize_;
  Owed owed_;
  bool waiting_ = false;  ///< A result is shown and not yet collected.
};

}  // namespace zaffrin
