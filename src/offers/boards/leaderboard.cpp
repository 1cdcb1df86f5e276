/*
 * Shows the leaderboard's gem and star boards from one server answer. ShowAnswer keeps that
 * answer, and ShowTab starts Show for the chosen board under the routine name "fill". Show draws a
 * board the first time it is wanted in an opening and afterwards just brings its page back.
 * OnEnable clears both loaded flags and locks the tabs, which open again when the first board is
 * ready.
 */
#include <ranges>

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "offers/boards/board_dialog.h"
#include "offers/boards/rank.h"

namespace zaffrin {

/// The leaderboard popup: players ranked by gems ever gained and by stars, each board with the player's own row and
/// the one above it. Its other two tabs show that they are coming soon.
class LearderBoardController : public BoardDialog {
  ENGINE_COMPONENT(LearderBoardController);

  struct Board {
    ENGINE_RECORD(Board);

    engine::Ref<RankList> list;
    engine::Ref<Rank> rankAbove;
    engine::Ref<Rank> rankUser;
    engine::Sprite icon;
    bool loaded = false;  // since the popup opened
  };

  LearderBoardController() : BoardDialog(kLoadLeaderboard) {}

  void ShowAnswer(const DataCallBackFromSever& answer) override {
    leaderboardGem = answer.leaderBoard;
    ShowTab(kGem);
  }
  void ClickRankGem() { Click(kGem); }
  void ClickRankStar() { Click(kStar); }
  void ClickFriend() { Click(kFriends); }
  void ClickTourament() { Click(kTournament); }

 private:
  // The order is that of labelIcon, which MarkTab compares by position.
  enum Tab { kGem, kStar, kFriends, kTournament };
  static constexpr int kRows = 50;

  void OnEnable() override {
    BoardDialog::OnEnable();
    gem_.loaded = star_.loaded = false;
    MarkTab(kGem);
    // Until the new answer is shown, a tab could only draw what an earlier opening left in
    // leaderboardGem.
    for (const auto& tab : tabs_) tab->SetInteractable(false);
  }

  void MarkTab(Tab tab) {
    for (int i = 0; i < std::ssize(labelIcon); ++i) labelIcon[i]->SetActive(i == tab);
  }

  void Click(Tab tab) {
    AudioController::instance->ClickButton();
    ShowTab(tab);
  }

  void ShowTab(Tab tab) {
    // Ends a fill still running for another tab, which would otherwise bring its own page to the
    // front. Its board stays not loaded and is filled again on the next visit.
    StopRoutine("fill");
    MarkTab(tab);
    const LeaderBoardTopGem& held = leaderboardGem;
    if (tab == kGem) {
      StartRoutine(
          Show(gem_, held.spend_gem, held.gem_above, &ItemRank::spend_gem, held.index_spendgem_user, Player().GemEarn),
          "fill");
    } else if (tab == kStar) {
      StartRoutine(Show(star_, held.star, held.star_above, &ItemStar::star, held.index_star_user, Player().star),
                   "fill");
    } else {
      ShowPage(*popupcomingsoon);
    }
  }

  // The rows are passed by value because the routine goes on after ShowTab has returned; the board
  // is a member, so a reference is enough.
  template <class Item>
  engine::Routine Show(Board& board, std::vector<Item> items, Item above, int Item::*score, int place, int ownScore) {
    if (!board.loaded) {
      const auto standing = [&](const Item& item, int at) {
        return Standing{item, at, item.*score, board.icon, item.level_max, item.os};
      };
      std::vector<Standing> rows;
      // Places are numbered from 1 as the rows are added, up to kRows.
      for (const Item& item : items | std::views::take(kRows)) rows.push_back(standing(item, rows.size() + 1));
      ShowPage(*popupLoading);
      co_await board.list->Fill(std::move(rows));

      // Nobody stands above the first place, so the upper row then carries the player's own id,
      // also at place 1. For place 7 it shows place 6, and for a place below 1 it is hidden.
      if (place == 1) above.user_id = Player().userID;
      board.rankAbove->SetActive(place >= 1);
      board.rankAbove->SwapRank(standing(above, place > 1 ? place - 1 : 1));
      Standing own = Standing::Own(place, ownScore, board.icon, leaderboardGem.country);
      own.os = leaderboardGem.os;
      board.rankUser->SwapRank(std::move(own));
      board.loaded = true;
    }
    ShowPage(board.list->node());
    for (const auto& tab : tabs_) tab->SetInteractable(true);
  }

  Board gem_;
  Board star_;
  engine::Ref<engine::Node> popupcomingsoon;
  std::vector<engine::Ref<engine::Button>> tabs_;
  std::vector<engine::Ref<engine::Node>> labelIcon;  // each tab's chosen look
  LeaderBoardTopGem leaderboardGem;
};

ENGINE_DESCRIBE_RECORD(LearderBoardController::Board) {
  FIELD(list);
  FIELD(rankAbove);
  FIELD(rankUser);
  FIELD(icon);
}

ENGINE_DESCRIBE(LearderBoardController) {
  INHERIT(BoardDialog);
  FIELD(gem_);
  FIELD(star_);
  FIELD(popupcomingsoon);
  FIELD(tabs_);
  FIELD(labelIcon);
  HANDLER(ClickRankGem);
  HANDLER(ClickRankStar);
  HANDLER(ClickFriend);
  HANDLER(ClickTourament);
}

}  // namespace zaffrin
