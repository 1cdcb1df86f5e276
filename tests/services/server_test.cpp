#include "server/server.h"

#include <atomic>

#include "core/save/record_json.h"
#include "platform/clock.h"
#include "services/link/form.h"
#include "services/link_test.h"

// The game against the stand-in server, over real HTTP.
namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class ServerTest : public LinkTest {
 protected:
  ServerTest() { SetClock("2031-03-04T15:20:07Z"); }

  void SetClock(const char* time) { now = std::chrono::floor<std::chrono::seconds>(*platform::ParseUtc(time)); }

  DataCallBackFromSever Ask(const char* mode) {
    BoardProbe board;
    LoadBoard(board, mode);
    return board.answer.value();
  }

  std::atomic<server::Time> now;
  server::Server peer{{.salt = kSalt, .clock = [this] { return now.load(); }}};
};

TEST_F(ServerTest, ASaveUploadedAtQuitIsRestoredInAnotherDataFolder) {
  Start(Account(peer.Url(), "ann", 20));
  engine::LoadScene("pool_stage");
  Wait(.1);
  Player().Gem = 777;
  const std::string worlds = ToJson(Player()).substr(ToJson(Player()).find("datalevel"));
  driver.Quit();

  Start(Account(peer.Url(), "bob", 3));
  EXPECT_EQ(Player().Gem, 7) << "another account";

  Start(Account(peer.Url(), "ann", 3));
  EXPECT_EQ(User().levelSave.curKey, 20);
  Restart();
  EXPECT_EQ(Player().Gem, 777);
  EXPECT_THAT(ToJson(Player()), testing::EndsWith(worlds));

  Start(Account(peer.Url(), "ann", 25));
  EXPECT_EQ(User().levelSave.curKey, 25) << "a save that has got further stays";
}

TEST_F(ServerTest, TheSaveOfAFinishedGameFitsEveryLimit) {
  DriverOptions finished = Account(peer.Url(), "ann", 0);
  finished.progress = "4:120";
  Start(finished);
  Start(Account(peer.Url(), "ann", 3));
  EXPECT_EQ(Player().selectworld, 4);
}

TEST_F(ServerTest, ABadRequestIsRefusedAndStoresNothing) {
  Start(Account(peer.Url(), "", 20));
  const std::tuple<const char*, std::string, int> cases[] = {
      {"validateClient", std::string(32, '0'), 403},
      {"timeClient", "1", 403},
      {"levelMax", "1; DROP TABLE players", 400},
      {"idDevice", std::string(300, 'x'), 400},
      {"dataSaveToServer", "{}", 400},
      {"dataSaveToServer", std::string(300'000, ' '), 413},
  };
  for (const auto& [name, value, status] : cases) {
    platform::FormFields form = DataPush();
    for (auto& field : form) {
      if (field.first == "idDevice") field.second = "intruder";
      if (field.first == name) field.second = value;
    }
    const auto call = platform::Http().Send({ServerEndpoint(), platform::HttpRequest::Method::Post, form});
    Settle();
    EXPECT_EQ(call.Response().status, status) << name;
  }
  EXPECT_EQ(Ask(kLoadLeaderboard).leaderBoard.star.size(), 1u);
}

TEST_F(ServerTest, BoardsRankAccountsAndDevices) {
  Start(Account(peer.Url(), "ann", 30, R"("playerName": "Ann');--", "GemEarn": 10, "newAvatar": {"icon": 3})"));
  Start(Account(peer.Url(), "", 20, R"("playerName": "Bob", "GemEarn": 90)"));
  Ask(kLoadLeaderboard);
  Start(Account(peer.Url(), "", 5, R"("playerName": "Cy", "GemEarn": 50)"));
  const LeaderBoardTopGem boards = Ask(kLoadLeaderboard).leaderBoard;

  const auto named = [](const char* name) { return Field(&BoardPlayer::user_name, name); };
  EXPECT_THAT(boards.spend_gem, ElementsAre(named("Bob"), named("Cy"), named("Ann');--")));
  EXPECT_THAT(boards.star, ElementsAre(named("Ann');--"), named("Bob"), named("Cy")));
  EXPECT_EQ(boards.index_spendgem_user, 2);
  EXPECT_EQ(boards.index_star_user, 3);
  EXPECT_EQ(boards.gem_above.spend_gem, 90);
  EXPECT_EQ(boards.star[0].avatar.icon, 3);
  EXPECT_THAT(boards.star[1].user_id, IsEmpty()) << "a device's id is its key to its save";
}

TEST_F(ServerTest, ATournamentRunsKeepsTheBestCountAndEnds) {
  Start(Account(peer.Url(), "ann", 20));
  const auto record = []() -> DataTournament& { return User().eventData.dataTournament; };
  const auto score = [](const DataUserTournament& user) { return user.dish + user.like + user.combo5; };
  EXPECT_NE(User().tournamentState, UserData::TournamentState::None);
  EXPECT_EQ(record().timeEnd, "03/08/2031 00:00:00");
  record().count_item = 42;
  record().index_rank = 1;
  Ask(kLoadTournament);

  Restart();  // Its first form carries zeros.
  Settle();
  record().count_item = 0;
  const TournamentEvent running = Ask(kLoadTournament).tourmamentsEvent;
  EXPECT_EQ(score(running.leaderBoard_Current.dataUser), 42);
  EXPECT_EQ(running.leaderBoard_Next.date_start, "");

  SetClock("2031-03-08T00:00:00Z");
  const TournamentEvent ended = Ask(kLoadTournament).tourmamentsEvent;
  EXPECT_EQ(ended.leaderBoard_Current.name, "");
  EXPECT_EQ(ended.leaderBoard_Last.name, running.leaderBoard_Current.name);
  EXPECT_EQ(ended.leaderBoard_Last.dataUser.index, 1);
  EXPECT_EQ(User().tournamentState, UserData::TournamentState::None);
  EXPECT_EQ(record().timeStart, "03/10/2031 00:00:00");
  EXPECT_TRUE(record().isGetRewardEnd);

  SetClock("2031-03-10T00:00:00Z");
  const TournamentEvent next = Ask(kLoadTournament).tourmamentsEvent;
  EXPECT_EQ(next.leaderBoard_Current.name, ended.leaderBoard_Next.name);
  EXPECT_EQ(score(next.leaderBoard_Current.dataUser), 0);
  EXPECT_EQ(record().index_rank, 0);
}

}  // namespace
}  // namespace zaffrin
