/*
 * Exchanges the player's data with the web server and swaps in the server's save when that is
 * called for. Requests go out through PostForm, and AnswerOf and SaveOf turn a response into an
 * answer and a usable save. At start-up the save is restored without a popup; later requests act
 * on data_load, which says what the player asked for. Each restore goes through StartRestore,
 * which waits for a scene where the save can be replaced. The call handles kept in members belong
 * to the requests that are still running.
 */
#include "services/link/load_data_server.h"

#include "core/audio/audio_controller.h"
#include "core/rewards/owed.h"
#include "core/save/save_repair.h"
#include "core/scenes/loading_control.h"
#include "core/singleton.h"
#include "core/tables/base_data_all.h"
#include "core/tables/string_data.h"
#include "platform/settings.h"
#include "services/link/form.h"

namespace zaffrin {
namespace {

using namespace std::chrono_literals;
using platform::HttpCall;
using platform::HttpRequest;
using platform::HttpResponse;

// In seconds, counted from the start of the request. The game's start goes on after this even if
// the server stays silent.
constexpr double kStartUpWait = 8;
constexpr double kWaitAfterAnswer = 2;
/// A player who is watching a loading panel is told of a failure sooner than a request in the background gives up.
constexpr auto kWatchedLimit = 20s;
constexpr auto kBackgroundLimit = 120s;
constexpr auto kQuitWait = 2s;
// 512 << 10 is 524,288 bytes.
constexpr size_t kLargestAnswer = 512 << 10;

/// With no server set the request is refused unsent, and ends as a failure.
HttpCall PostForm(std::chrono::seconds limit, platform::HttpCallback callback = {}) {
  HttpRequest request{.method = HttpRequest::Method::Post, .timeLimit = limit, .sizeLimit = kLargestAnswer};
  if (HasServer()) {
    request.url = ServerEndpoint();
    request.form = DataPush();
  }
  return platform::Http().Send(std::move(request), std::move(callback));
}

std::optional<DataCallBackFromSever> AnswerOf(const HttpResponse& response) {
  auto answer = response.Ok() ? ReadAnswer(response.body) : std::nullopt;
  // Without a server each request fails by design, so that failure is not logged.
  if (!answer && HasServer()) engine::LogError("Server: {}", response.Ok() ? "unreadable answer" : response.error);
  return answer;
}

bool BringsSave(const DataCallBackFromSever& answer) { return answer.status == 0 && !answer.dataSaveToServer.empty(); }

// Nothing comes back in two cases: the answer has no save, or its save can't be read. Callers that
// must tell them apart ask BringsSave as well.
std::optional<SaveDataUser> SaveOf(const DataCallBackFromSever& answer) {
  if (!BringsSave(answer)) return std::nullopt;
  auto save = ReadCloudSave(answer.dataSaveToServer);
  if (!save) engine::LogError("Server: its save is not whole, and the local one stays");
  return save;
}

// Looks for the map's name anywhere in the scene's name, so map scenes with a longer name count
// too.
bool IsOnMap() { return engine::SceneName().find(StringData::SelectMapScene) != std::string::npos; }

/// A level or an upgrade scene would write its own world's progress over a save that was swapped under it.
bool CanSwapSave() {
  return !LoadingControl::IsShowing() && (IsOnMap() || engine::SceneName() == StringData::SplashScene);
}

}  // namespace

ENGINE_DESCRIBE(LoadDataServer) {
  FIELD(popuploading);
  FIELD(popupLoginSuccess);
  FIELD(popupChooseLogin);
  FIELD(popupLoadDataFail);
  FIELD(popupLoadDataSuccess);
  FIELD(popupLogin);
  FIELD(PopupLoginFail);
  HANDLER(ClosePopup);
}

void LoadDataServer::OnCreate() {
  if (KeepForRun(instance, this)) CloudSave::link = this;
}

void LoadDataServer::pushDataUserStartGame() {
  // The timer is set before the request, so start-up never depends on an answer.
  CallAfter(kStartUpWait, [this] { Delay(); });
  CheckAuthorization();
  startUp_ = PostForm(kBackgroundLimit, [this](const HttpResponse& response) { ReadStartUpAnswer(response); });
}

void LoadDataServer::ReadStartUpAnswer(const HttpResponse& response) {
  // Set before the answer is checked, so a failure also shortens the wait. An answer after 3
  // seconds lets the game go on at 5; one after 7 seconds would give 9, and the first timer wins
  // at 8.
  CallAfter(kWaitAfterAnswer, [this] { Delay(); });
  const auto answer = AnswerOf(response);
  if (!answer) return;
  // The calendar is applied at once, because the restore may have to wait or there may be none.
  // RestoreWhenSafe applies it again to the new save.
  UpdateTournament(answer->tourmamentsEvent, TournamentRule::kStartUp);
  if (auto save = SaveOf(*answer)) StartRestore({std::move(*save), answer->tourmamentsEvent, TournamentRule::kStartUp});
}

// Both start-up timers end here, and the flag lets only the first of them through.
void LoadDataServer::Delay() {
  if (!std::exchange(EndTimeOut, true)) BaseDataAll::DelayCreatDataUpgrade(true);
}

void LoadDataServer::CheckAuthorization() {
  using platform::Setting;
  const std::string& graph = platform::Settings().Text(Setting::SocialGraphUrl);
  const std::string& appId = platform::Settings().Text(Setting::SocialAppId);
  const std::string& secret = platform::Settings().Text(Setting::SocialClientSecret);
  if (graph.empty() || appId.empty() || secret.empty()) return;
  const std::string path = fmt::format("oauth/access_token?client_id={}&client_secret={}&grant_type=client_credentials",
                                       platform::UrlEncode(appId), platform::UrlEncode(secret));
  const auto take = [this](const HttpResponse& response) {
    // An unreadable answer keeps the token that is already held.
    app_access_token = ReadToken(response.body).value_or(app_access_token);
  };
  token_ = platform::Http().Send(
      {.url = platform::JoinUrl(graph, path), .method = HttpRequest::Method::Post, .sizeLimit = kLargestAnswer}, take);
}

void LoadDataServer::WriteNewUser() {
  // A player with neither id has no account to save to, so nothing is uploaded.
  if (!HasServer() || (Player().userID.empty() && Player().idApple.empty())) return;
  upload_ = PostForm(kBackgroundLimit);
  // On the way out there are no more frames to finish the upload in, so it is given up to two
  // seconds here.
  if (quitting_) platform::Http().Await(upload_, kQuitWait);
}

void LoadDataServer::PushNewData() {
  if (data_load == kLoadUser) popuploading->SetActive(true);
  // Only the success of the request counts. The answer's body is not read, so a save in it is not
  // restored.
  sync_ = PostForm(kWatchedLimit, [this](const HttpResponse& response) {
    response.Ok() ? ShowLoadDataSuccess() : ShowLoadDataFail();
  });
}

// Runs across frames until the request ends. The board can be closed in the meantime, which is why
// it is tested again before use.
engine::Routine LoadDataServer::LoadData(engine::Ref<BoardPopup> board) {
  popupChooseLogin->SetActive(false);
  popupLogin->SetActive(false);
  const HttpCall call = PostForm(kWatchedLimit);
  // An address with a user name or a query may hold a secret.
  const std::string address = ServerEndpoint();
  // True only if the first "@" or "?" is the last character, as in an address that ends in
  // "index.php?". A user name or an earlier query puts one of them sooner, and the address is then
  // not logged.
  if (HasServer() && address.find_first_of("@?") == address.size() - 1) engine::Log("Asking {}", address);
  while (call.InFlight()) co_await engine::NextFrame();

  if (const auto answer = AnswerOf(call.Response())) {
    ReadLoadedAnswer(*answer, board);
  } else {
    if (board) board->CloseRank();
    ShowLoadDataFail();
  }
}

void LoadDataServer::ReadLoadedAnswer(const DataCallBackFromSever& answer, engine::Ref<BoardPopup> board) {
  auto save = SaveOf(answer);
  if (data_load == kLoadUser) {
    if (save) return StartRestore({std::move(*save), answer.tourmamentsEvent, TournamentRule::kUser});
    // Signing in has three outcomes: a readable save is restored, a save that can't be read is a
    // failure, and no save at all is still a successful login.
    return BringsSave(answer) ? ShowLoadDataFail() : ShowLoginSuccess();
  }
  if (data_load != kLoadLeaderboard && data_load != kLoadTournament) return;

  const auto rule = data_load == kLoadTournament ? TournamentRule::kTournament : TournamentRule::kLeaderboard;
  // Opening a board replaces the local save only if the server's has got further. With 40 on the
  // server and 35 here it is restored; at 40 and 40 the local one stays.
  if (save && save->publicData.levelMax > Player().levelMax) {
    StartRestore({std::move(*save), answer.tourmamentsEvent, rule});
  } else if (save || rule == TournamentRule::kTournament) {
    UpdateTournament(answer.tourmamentsEvent, rule);
  }
  // The board is filled straight away, even if a restore is still waiting for its moment.
  if (board) board->ShowAnswer(answer);
}

void LoadDataServer::StartRestore(Restore restore) {
  // A newer answer replaces a restore that is still waiting, so two never run one after the other.
  StopRoutine("restore");
  StartRoutine(RestoreWhenSafe(std::move(restore)), "restore");
}

// The restore is taken by value because the routine outlives its caller. A reference would dangle
// after the first wait.
engine::Routine LoadDataServer::RestoreWhenSafe(Restore restore) {
  while (!CanSwapSave()) co_await engine::NextFrame();
  SettleOwedRewards();  // They were earned in the old save, and go with it.
  User().Replace(std::move(restore.save));
  // This has to follow Replace, or the calendar would go into the save that is being thrown away.
  UpdateTournament(restore.calendar, restore.rule);
  AudioController::instance->ApplyMutes();
  // The map on screen was built from the old save, so it is loaded again. The splash scene needs
  // no reload.
  if (IsOnMap()) LoadingControl::instance->Loading(WorldMapScene());
  if (restore.rule != TournamentRule::kStartUp) ShowLoginSuccess();
}

void LoadDataServer::ShowPopupLogin(std::string name_data) {
  // Remembered until the player has logged in, as ReadLoadedAnswer decides by it what to do with
  // the answer.
  data_load = std::move(name_data);
  ShowOnly(popupLogin);
}

void LoadDataServer::ClosePopup() {
  AudioController::instance->ClickButton();
  ShowOnly(nullptr);
}

// Shows one popup and hides the others. ClosePopup passes null, which matches none of them, and so
// hides them all.
void LoadDataServer::ShowOnly(engine::Ref<engine::Node> shown) {
  for (const auto& popup : {popuploading, popupLoginSuccess, popupChooseLogin, popupLoadDataFail, popupLoadDataSuccess,
                            popupLogin, PopupLoginFail}) {
    popup->SetActive(popup == shown);
  }
}

}  // namespace zaffrin
