/*
 * Tests the tournament and leaderboard popups against a server started by the test. The real
 * server keeps scores between runs of several players, while PuppetServer returns a fixed answer
 * for odd or failing cases. Enter launches the game with the server's settings and reaches the
 * map, OpenBoard waits for a page to appear, and Leave returns to the map. A run that has to
 * remember its player reuses the same data folder.
 */
#include <atomic>

#include "core/save/user_data.h"
#include "driver/navigation.h"
#include "platform/ads.h"
#include "server/puppet_server.h"
#include "server/server.h"
#include "support/game_test.h"

namespace zaffrin {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class BoardsTest : public GameTest {
 protected:
  // The server and the game are given the same salt.
  static constexpr char kSalt[] = "sixteen-letters!";

  void Enter(DriverOptions options, const std::string& url) {
    // Replaces whatever settings the caller put into the options.
    options.settings = {{"server.url", url}, {"server.salt", kSalt}, {"server.boards", "true"}};
    Launch(options);
    platform::Ads().SetOutcome(platform::AdOutcome::None);
    const Outcome arrived = ReachMap(driver);
    ASSERT_TRUE(arrived) << arrived.error;
  }

  void OpenBoard(const std::string& name, const std::string& page) {
    Tap("PopupStack::Show(" + name + ")");
    // The page depends on an answer from the server, so it is waited for and not expected at once.
    WaitUntil([&] { return IsShown(name + "/" + page); });
    Wait(0.5);
  }

  void Leave() { ASSERT_TRUE(ReachMap(driver)); }
};

TEST_F(BoardsTest, ThreePlayersSeeOneAnotherAndAreRewardedByPlace) {
  // The driver's Tuesday lies in a tournament that ends with Friday.
  std::atomic<long> now =
      std::chrono::floor<std::chrono::seconds>(*platform::ParseUtc(DriverOptions().now)).time_since_epoch().count();
  // The server asks this lambda for its time, so raising now moves the tournament forward. The
  // atomic lets another thread read it meanwhile.
  const server::Server server({.salt = kSalt, .clock = [&] { return server::Time(std::chrono::seconds(now)); }});
  // Prizes follow the tournament count, not the gems earned: 600 comes first for 200 gems, 9
  // second for 100, and 5 third for 50.
  const struct {
    std::string name;
    int gemsEarned, count, prizeGems;
    ScratchFolder folder;
  } players[] = {{"Ada", 30, 5, 50}, {"Björn", 10, 600, 200}, {"千代", 20, 9, 100}};

  std::uint64_t seed = 0;  // gives each a device id of their own
  for (const auto& player : players) {
    Enter({.dataDir = player.folder.path(),
           .seed = ++seed,
           .progress = "0:20",
           .save = fmt::format(R"({{"publicData": {{"GemEarn": {}}}}})", player.gemsEarned)},
          server.Url());
    // A player without a name is asked for one before the board appears.
    OpenBoard("tournament", "name_prompt");
    Tap("typed");
    driver.Type(player.name);
    Tap("BoardDialog::OKName");
    WaitUntil([&] { return IsShown("tournament/board"); });
    Leave();
    // The count changes while the popup is closed; opening it again brings the new score to the
    // board.
    User().eventData.dataTournament.count_item = player.count;
    OpenBoard("tournament", "board");
    EXPECT_EQ(TextAt("own/total/score"), std::to_string(player.count));
    if (player.count == 600) {
      const int candies = Player().Item[8];
      Tap("Tournament::CollectGift(2)");
      Leave();
      OpenBoard("tournament", "board");
      // The gift is tapped again after reopening, yet the candies rise by two in all.
      Tap("Tournament::CollectGift(2)");
      Leave();
      EXPECT_EQ(Player().Item[8], candies + 2);
    }
    driver.Quit();
  }

  // Four days after Tuesday is Saturday, past the end of the tournament. The game's own clock is
  // moved by the same step below.
  now += 4 * 24 * 3600;
  for (const auto& player : players) {
    // No seed or progress is given, since the folder already holds the player from the first run.
    Enter({.dataDir = player.folder.path(), .now = "2031-03-08T15:20:07Z"}, server.Url());
    OpenBoard("leaderboard", "gem_board");
    EXPECT_THAT(Texts(), IsSupersetOf({"Ada", "Björn", "千代"}));
    Leave();
    const int gems = Player().Gem;
    OpenBoard("tournament", "board");
    Tap("Tournament::CollectGiftEndTournament");
    Leave();
    EXPECT_EQ(Player().Gem - gems, player.prizeGems) << player.name;
    OpenBoard("tournament", "board");
    EXPECT_FALSE(driver.CanTap("Tournament::CollectGiftEndTournament"));
    driver.Quit();
  }
}

TEST_F(BoardsTest, ACountWonBeforeTheGameHeardOfTheTournamentReachesTheServerAtTheFirstOpening) {
  std::atomic<long> now =
      std::chrono::floor<std::chrono::seconds>(*platform::ParseUtc(DriverOptions().now)).time_since_epoch().count();
  const server::Server server({.salt = kSalt, .clock = [&] { return server::Time(std::chrono::seconds(now)); }});
  ScratchFolder folder;
  Enter({.dataDir = folder.path(), .progress = "0:20", .save = R"({"publicData": {"playerName": "Ada"}})"},
        server.Url());
  OpenBoard("tournament", "board");
  Leave();
  // The game quits without another request, so the server has not seen this count and only the
  // save holds it.
  User().eventData.dataTournament.count_item = 37;  // won after the last request
  driver.Quit();

  // A new run knows the tournament only from its first answer, and posts its request without a count.
  Enter({.dataDir = folder.path()}, server.Url());
  OpenBoard("tournament", "board");
  EXPECT_EQ(std::ranges::count(Texts(), "37"), 2) << "the board's own row and the server's row";
}

TEST_F(BoardsTest, ASignedInPlayerIsToldOnceOfARunningTournamentAndItsPlayOpensTheNextLevel) {
  const long now =
      std::chrono::floor<std::chrono::seconds>(*platform::ParseUtc(DriverOptions().now)).time_since_epoch().count();
  const server::Server server({.salt = kSalt, .clock = [&] { return server::Time(std::chrono::seconds(now)); }});
  ScratchFolder folder;
  // A signed-in player hears of the running tournament as the game starts.
  Launch({.dataDir = folder.path(),
          .settings = {{"server.url", server.Url()}, {"server.salt", kSalt}, {"server.boards", "true"}},
          .progress = "0:20",
          .save = R"({"publicData": {"playerName": "Ada", "userID": "1234"},
                      "eventData": {"dataTournament": {"isShowPopup": false}}})"});
  Tap("DataLevelControl::Play");
  // Nothing opens the notice here; it has to come up by itself on the way from the start screen.
  WaitUntil([&] { return driver.CanTap("NotiTournament::ClickPlay"); });
  EXPECT_EQ(TextAt("tournament_notice/panel/content/task"), "Earn the most likes to win!");
  EXPECT_THAT(TextAt("tournament_notice/panel/content/timer/time"), testing::MatchesRegex("[0-9]+:[0-9]+:[0-9]+"));
  Tap("NotiTournament::ClickPlay");
  WaitUntil([&] { return IsShown("level_start/panel/footer/play"); });
  // Twenty levels are done, so the next is the twenty-first.
  EXPECT_EQ(TextAt("level_start/panel/ribbon/title"), "Level 21");
  EXPECT_THAT(Popups(), Not(Contains("tournament_notice")));

  Restart();
  Tap("DataLevelControl::Play");
  WaitForScene("selectmap0");
  // Gives the notice time to appear before its absence is checked.
  Wait(3);
  EXPECT_THAT(Popups(), Not(Contains("tournament_notice"))) << "once for each tournament";
}

TEST_F(BoardsTest, AHostileAnswerDoesNoHarmAndAFailedOneClosesThePopup) {
  PuppetServer server;
  // The answer mixes a negative place, path-like ids, markup in a name, the largest 32-bit level,
  // an unknown avatar and a date that is no date. The boards must still open.
  server.AnswerWith(R"(?{"status": 1,
    "leaderBoard": {"index_spendgem_user": -4, "spend_gem": [
      {"user_id": "../../x", "user_name": "<color=#f00>a</color>", "country": "../x", "level_max": 236},
      {"user_name": "あいうえおかきくけこさしすせそたちつてと", "level_max": 2147483647, "avatar": {"icon": 9999}}]},
    "tourmamentsEvent": {"leaderBoard_Current": {"name": "dish", "date_end": "soon", "dataUser": {"index": 77}}}})");
  Enter({.progress = "0:20", .save = R"({"publicData": {"playerName": "Me"}})"}, server.url);
  OpenBoard("leaderboard", "gem_board");
  // Names are cut to 18 characters plus dots, counted in characters and not bytes, and markup is
  // shown as plain text.
  EXPECT_THAT(Texts(), IsSupersetOf({"<color=#f00>a</col...", "あいうえおかきくけこさしすせそたちつ...", "Tokyo - 1",
                                     "NewCity - 0"}));
  // A negative place is shown as a dash.
  EXPECT_EQ(TextAt("own/place"), "-");
  Tap("LearderBoardController::ClickRankStar");
  WaitUntil([&] { return IsShown("star_board/nobody"); });
  // Switching to the star board uses the answer already received, without a second request.
  EXPECT_EQ(server.Requests().size(), 1u);
  Leave();

  OpenBoard("tournament", "board");
  // A date that cannot be read leaves the timer empty.
  EXPECT_EQ(TextAt("header/timer/time"), "");
  Leave();

  // After a server error the player gets a popup that can be closed, and the leaderboard does not
  // stay open behind it.
  server.AnswerWith("", 500);
  Tap("PopupStack::Show(leaderboard)");
  WaitUntil([&] { return driver.CanTap("LoadDataServer::ClosePopup"); });
  EXPECT_THAT(Popups(), Not(Contains("leaderboard")));
}

}  // namespace
}  // namespace zaffrin
