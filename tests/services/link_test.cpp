#include "services/link_test.h"

#include "services/link/answer.h"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "core/save/record_json.h"
#include "core/scenes/loading_control.h"
#include "platform/md5.h"
#include "platform/settings.h"
#include "server/puppet_server.h"
#include "services/pictures/image_downloader.h"
#include "services/pictures/profile_pictures.h"

// The game against a server that is slow, dead or hostile, over real HTTP.
namespace zaffrin {
namespace {

using namespace std::string_literals;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

constexpr char kPlay[] = "DataLevelControl::Play";
constexpr char kCalendar[] = R"("tourmamentsEvent": {"leaderBoard_Current": {"name": "like", "date_end": "soon"}})";
const std::string kPixel =
    "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x06\0\0\0\x1F\x15\xC4\x89\0\0\0\nIDATx\x9C\x63\0\1\0\0\5\0\1\r\n"
    "-\xB4\0\0\0\0IEND\xAE\x42\x60\x82"s;

std::string AnswerCarrying(std::string_view save, int status = 0) {
  std::string quoted;
  for (char c : save) quoted += c == '"' || c == '\\' ? "\\"s + c : std::string(1, c);
  return fmt::format(R"(x{{"status": {}, "dataSaveToServer": "{}", {}}})", status, quoted, kCalendar);
}

/// Keeps a copy of everything that is logged while it lives.
struct LogCapture {
  LogCapture() { spdlog::default_logger()->sinks().push_back(std::make_shared<spdlog::sinks::ostream_sink_mt>(text)); }
  ~LogCapture() { spdlog::default_logger()->sinks().pop_back(); }

  std::ostringstream text;
};

class PuppetTest : public LinkTest {
 protected:
  /// The save of a player with 999 gems who has won `levels` levels.
  std::string SaveOfAnother(int levels) {
    Start(Account("", "ann", levels, R"("Gem": 999)"));
    return ToJson<SaveDataUser>(User());
  }

  /// Starts the game, and steps for as long as a silent server may hold the start screen.
  void StartUnanswered() {
    peer.Hold();
    driver.Kill();
    ASSERT_TRUE(driver.Launch(Account(peer.url, "ann", 20)));
    Step(7.9);
    EXPECT_FALSE(IsShown("ready"));
    Step(.2);
    EXPECT_TRUE(IsShown("ready"));
  }

  /// Unlike Wait, gives a request no real time.
  void Step(double seconds) {
    for (int step = 0; step < seconds * engine::kStepsPerSecond; ++step) driver.Step();
  }

  PuppetServer peer;
};

TEST_F(PuppetTest, TheFormKeepsItsFieldsOrderAndDigest) {
  peer.AnswerWith(AnswerCarrying("", 1));
  Start(Account(peer.url + "/", "ann", 20, R"("playerName": "Ann", "GemEarn": 12)"));
  const auto first = peer.Requests().at(0);
  EXPECT_EQ(first.target, "/index.php?");
  EXPECT_THAT(
      first.form,
      ElementsAre(Pair("idUser", "ann"), Pair("idDevice", Player().idDevice),
                  Pair("levelMax", std::to_string(Player().levelMax)),
                  Pair("dataSaveToServer", HasSubstr(R"("playerName":"Ann")")), Pair("userName", "Ann"),
                  Pair("spendGem", "12"), Pair("star", _), Pair("timeClient", "1930404007"),
                  Pair("validateClient", platform::Md5("ann"s + kSalt + "1930404007")), Pair("index_ava", _),
                  Pair("icon", _), Pair("board", "0"), Pair("like", "0"), Pair("combo5", "0"), Pair("dish", "0")));

  User().eventData.dataTournament.count_item = 5;
  link().PushNewData();
  Settle();
  const auto form = peer.Requests().at(1).form;
  EXPECT_THAT(std::vector(form.end() - 2, form.end()), ElementsAre(Pair("board", _), Pair("like", "5")));
}

TEST_F(PuppetTest, APlayerWithoutAnAccountSendsNothing) {
  Start(Account(peer.url, "", 20));
  engine::LoadScene("pool_stage");
  Wait(1);
  driver.game().Pause();
  Settle();
  driver.Quit();
  EXPECT_THAT(peer.Requests(), IsEmpty());
}

TEST_F(PuppetTest, NoBadAnswerHarmsTheLocalSaveOrDelaysTheStart) {
  const std::string save = SaveOfAnother(30);
  const std::pair<std::string, int> answers[] = {
      {"", 200},
      {AnswerCarrying(save), 500},
      {AnswerCarrying(save, 1), 200},
      {AnswerCarrying(save).substr(1), 200},
      {AnswerCarrying(save.substr(0, save.size() / 2)), 200},
      {AnswerCarrying("{}"), 200},
      {AnswerCarrying(R"({"dataCustomer": {}, "publicData": {}, "eventData": {}, "dailymission": {}})"), 200},
      {AnswerCarrying(save.substr(0, save.size() - 1) + R"(, "eventData": null})"), 200},
      {AnswerCarrying(save) + std::string(1 << 20, ' '), 200},
      {"x" + std::string(200'000, '[') + std::string(200'000, ']'), 200},
  };
  for (const auto& [body, status] : answers) {
    SCOPED_TRACE(body.substr(0, 80));
    peer.AnswerWith(body, status);
    Start(Account(peer.url, "ann", 20));
    EXPECT_LT(engine::GameTime(), 3);
    EXPECT_EQ(Player().Gem, 7);
    EXPECT_EQ(User().levelSave.curKey, 20);
  }
  Start(Account("http://127.0.0.1:1", "ann", 20));
  EXPECT_LT(engine::GameTime(), 3) << "a dead server";
}

TEST_F(PuppetTest, AFinishedGameAndFullBoardsAreReadButABloatedAnswerIsNot) {
  Start({.progress = "4:120"});
  const std::string row = R"({"user_id": "u1", "country": "FR", "level_max": 595, "spend_gem": 9000, "user_name": "Ann",
                             "os": "android", "index_ava": 3, "avatar": {"board": 1, "ava": 2}})";
  std::string board = "[";
  for (int i = 0; i < 52; ++i) board += (i ? "," : "") + row;
  board += "]";
  std::string answer = AnswerCarrying(ToJson<SaveDataUser>(User()));
  answer.insert(answer.size() - 1, fmt::format(R"(, "leaderBoard": {{"spend_gem": {0}, "star": {0}}})", board));
  EXPECT_TRUE(ReadAnswer(answer)) << "a finished game's save with two full boards";

  std::string bloated = R"(x{"status": 0, "leaderBoard": {"spend_gem": [{})";
  for (int i = 0; i < 8'500; ++i) bloated += ",{}";
  EXPECT_FALSE(ReadAnswer(bloated + "]}}")) << "so many empty values would hold a frame while they are read";
}

TEST_F(PuppetTest, AnAnswerAfterTheWaitStillRebuildsTheTablesAndTheTournament) {
  const std::string answer = AnswerCarrying(SaveOfAnother(10));
  StartUnanswered();
  peer.AnswerWith(answer);
  Settle();
  EXPECT_EQ(User().levelSave.curKey, 10) << "at start-up the server's save is taken whatever its progress";
  EXPECT_EQ(User().eventData.dataTournament.timeEnd, "soon");
}

TEST_F(PuppetTest, AnAnswerThatArrivesInAnotherSceneWaitsForTheMapAndReloadsIt) {
  const std::string answer = AnswerCarrying(SaveOfAnother(30));
  StartUnanswered();
  engine::LoadScene("pool_stage");
  Step(.1);
  peer.AnswerWith(answer);
  Settle();
  Step(1);
  EXPECT_EQ(Player().Gem, 7);

  LoadingControl::instance->Loading(WorldMapScene());
  WaitUntil([] { return Player().Gem == 999; });
  EXPECT_TRUE(LoadingControl::IsShowing());
  WaitForScene("selectmap0");
  peer.AnswerWith("");
  Restart();
  EXPECT_EQ(User().levelSave.curKey, 30);
}

TEST_F(PuppetTest, ABoardTakesOnlyASaveThatHasGotFurther) {
  const std::string behind = AnswerCarrying(SaveOfAnother(17));
  const std::string ahead = AnswerCarrying(SaveOfAnother(30));
  Start(Account(peer.url, "", 20));
  for (const auto& [answer, gems] : {std::pair{behind, 7}, {ahead, 999}}) {
    peer.AnswerWith(answer);
    BoardProbe board;
    LoadBoard(board, kLoadLeaderboard);
    EXPECT_TRUE(board.answer);
    EXPECT_EQ(Player().Gem, gems);
    EXPECT_EQ(IsShown("link_signed_in"), gems == 999);
  }
}

TEST_F(PuppetTest, AFailedBoardClosesAndSaysSo) {
  for (const std::string& url : {peer.url, ""s}) {
    Start(Account(url, "", 20));
    peer.AnswerWith("x<html>");
    BoardProbe board;
    LoadBoard(board, kLoadTournament);
    EXPECT_TRUE(board.closed);
    EXPECT_TRUE(IsShown("link_failed"));
    Tap("link_failed/panel/footer/ok");
    EXPECT_FALSE(IsShown("link_failed"));
  }
}

TEST_F(PuppetTest, TheSyncButtonWaitsAndThenTellsHowItWent) {
  Start(Account(peer.url, "ann", 20));
  for (const auto& [status, popup] : {std::pair{200, "link_saved"}, {503, "link_failed"}}) {
    peer.Hold();
    link().PushNewData();
    Step(1);
    EXPECT_THAT(Popups(), ElementsAre("link_waiting"));
    EXPECT_FALSE(driver.CanTap(kPlay));
    peer.AnswerWith("", status);
    Settle();
    Step(1);
    EXPECT_THAT(Popups(), ElementsAre(popup));
    driver.Back();
    EXPECT_THAT(Popups(), IsEmpty());
  }
}

TEST_F(PuppetTest, QuittingDoesNotWaitForASilentServer) {
  StartUnanswered();
  engine::LoadScene("pool_stage");
  Step(.1);
  Player().Gem = 8;
  ASSERT_TRUE(driver.Restart());
  EXPECT_EQ(Player().Gem, 8);
}

TEST_F(PuppetTest, PicturesNeedATokenASafeIdAndPictureBytesAndNoSecretIsKept) {
  DriverOptions options = Account("", "ann", 20);
  options.settings.insert(options.settings.end(), {{"social.graph_url", peer.url},
                                                   {"social.picture_url", peer.url},
                                                   {"social.app_id", "42"},
                                                   {"social.client_secret", "topsecret"}});
  const auto shows = [this](const char* id) {
    bool shown = false;
    link().StartRoutine(LoadProfilePicture(id, [&shown](const engine::Sprite& sprite) { shown = Exists(sprite); }));
    Settle();
    driver.Step();
    return shown;
  };
  LogCapture log;
  peer.AnswerWith("", 500);
  Start(options);
  EXPECT_FALSE(shows("bob"));
  ASSERT_EQ(peer.Requests().size(), 1u);
  EXPECT_EQ(peer.Requests()[0].target,
            "/oauth/access_token?client_id=42&client_secret=topsecret&grant_type=client_credentials");

  peer.AnswerWith(R"({"access_token": "42|toptoken"})");
  Start(options);
  EXPECT_FALSE(shows("bob")) << "the answer is no picture";
  peer.AnswerWith(kPixel);
  EXPECT_FALSE(shows("../bob"));
  EXPECT_TRUE(shows("bob"));
  EXPECT_EQ(peer.Requests().back().target,
            "/bob/picture?type=large&redirect=true&width=128&height=128&access_token=42%7Ctoptoken");
  peer.AnswerWith("", 404);
  EXPECT_TRUE(shows("bob")) << "from the cache";
  EXPECT_FALSE(shows("cy"));

  ASSERT_FALSE(platform::Settings().Set("server.url", "http://chef:toppassword@127.0.0.1:1"));
  BoardProbe board;
  LoadBoard(board, kLoadLeaderboard);
  std::string kept = log.text.str();
  EXPECT_THAT(kept, HasSubstr("Server: "));
  for (const auto& file : std::filesystem::directory_iterator(platform::DataDir())) {
    kept += platform::ReadFile(file).value_or("");
  }
  for (const char* secret : {"topsecret", "toptoken", "toppassword", kSalt})
    EXPECT_EQ(kept.find(secret), kept.npos) << secret;
}

TEST_F(PuppetTest, TheDownloaderStoresOnlyPicturesUnderSafeNames) {
  Launch();
  const auto folder = platform::DataDir() / "AvaFacebook";
  const std::pair<const char*, std::string> downloads[] = {{"text", "<html>"}, {"../out", kPixel}, {"ann", kPixel}};
  for (const auto& [id, body] : downloads) {
    peer.AnswerWith(body);
    ImageDownloader::instance->DownloadAva(peer.url, id);
    Settle();
    driver.Step();
    EXPECT_EQ(ImageDownloader::loadImage(folder / (id + ".png"s)) == body, id == "ann"s) << id;
  }
}

}  // namespace
}  // namespace zaffrin
