#pragma once

#include "core/rewards/reward.h"
#include "offers/boards/board_dialog.h"

namespace zaffrin {

class Rank;
class RankList;

/// The tournament popup: the running board or else the last one, the countdown, three chests that the player's own
/// count opens, and after the end the reward for the player's place.
class Tournament : public BoardDialog {
  ENGINE_COMPONENT(Tournament);

  struct Kind {
    ENGINE_RECORD(Kind);
    std::string name;  ///< The server's.
    std::string key;   ///< What the player has to do.
    engine::Sprite icon;
    engine::Sprite picture;
    std::vector<int> counts;  ///< What each chest needs.
  };
  struct Chest {
    ENGINE_RECORD(Chest);
    Rewards rewards;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Node> preview;
    engine::Ref<engine::Node> cells;
  };
  struct Prize {
    ENGINE_RECORD(Prize);
    int upTo = 0;  ///< The worst place that wins it; the last prize is for everyone else.
    Rewards rewards;
  };

  static inline engine::Ref<Tournament> instance;

  Tournament() : BoardDialog(kLoadTournament) {}

  void ShowAnswer(const DataCallBackFromSever& answer) override;
  void CollectGift(int index);
  void CollectGiftEndTournament();
  /// Null between tournaments.
  const Kind* RunningKind() const;

  // Steps of the map's entry choice: true when they have opened something.
  static bool OpenForEndReward();
  static bool OpenNotice();

 private:
  void OnBound() override { instance = this; }
  void OnCreate() override;
  void OnEnable() override;

  const Kind* KindNamed(std::string_view name) const;
  engine::Routine CreatRankTournament();
  void ChangeTournament();
  void ShowProgress(const Kind& kind);

  std::vector<Kind> kind_;
  std::vector<Chest> chest_;
  std::vector<Prize> prize_;
  engine::Ref<engine::Node> rewardCell_;
  engine::Ref<RankList> popupRank;
  engine::Ref<Rank> rankUser;
  engine::Ref<engine::Node> header_;
  engine::Ref<engine::Image> imgAvaTournament;
  engine::Ref<engine::Text> txtTask_;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Text> txtDetailTime;
  engine::Ref<engine::Node> ThanhTienTrinh;
  engine::Ref<engine::Image> imgIconTournament;
  engine::Ref<engine::Image> imgSlider;
  engine::Ref<engine::Text> txtCount_;
  engine::Ref<engine::Node> btnReward;
  engine::Ref<engine::Node> notice_;

  TournamentEvent tournamentEvent;
  /// This opening has asked a second time, to be heard with its count.
  bool askedAgain_ = false;
};

}  // namespace zaffrin
