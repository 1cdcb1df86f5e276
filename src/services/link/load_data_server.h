#pragma once

#include "core/save/records/save_data_user.h"
#include "core/save/save_hooks.h"
#include "engine/engine.h"
#include "platform/http.h"
#include "services/link/answer.h"
#include "services/link/tournament_rule.h"

namespace zaffrin {

// How LoadData reads its answer: the values of `LoadDataServer::data_load`.
inline constexpr char kLoadUser[] = "data_user";
inline constexpr char kLoadLeaderboard[] = "data_leaderboard";
inline constexpr char kLoadTournament[] = "data_tournament";

/// A popup that shows what the server answers: the leaderboards or the tournament. A component implements it.
class BoardPopup {
 public:
  virtual void ShowAnswer(const DataCallBackFromSever& answer) = 0;
  /// Closes the popup, because no answer could be had.
  virtual void CloseRank() = 0;

 protected:
  ~BoardPopup() = default;
};

/// The game's one link to its web server. Every request is the same form; the answers bring the server's copy of the
/// save, the boards and the tournament calendar. With no server in the settings, nothing is sent.
class LoadDataServer : public engine::Component, public CloudSave {
  ENGINE_COMPONENT(LoadDataServer);

  static inline engine::Ref<LoadDataServer> instance;

  void pushDataUserStartGame() override;
  void WriteNewUser() override;
  /// Posts the save, and tells the player how that went.
  void PushNewData();
  /// Asks the server, and reads the answer by `data_load`. Start it as a routine of `board`, so that closing the popup
  /// drops the request.
  engine::Routine LoadData(engine::Ref<BoardPopup> board = {});

  // Each of these shows one of the link's popups and hides the others.
  void ShowPopupLogin(std::string name_data);
  void ShowLoginFail() { ShowOnly(PopupLoginFail); }
  void ShowLoginSuccess() { ShowOnly(popupLoginSuccess); }
  void ShowLoadDataFail() { ShowOnly(popupLoadDataFail); }
  void ShowLoadDataSuccess() { ShowOnly(popupLoadDataSuccess); }
  void ClosePopup();
  void ChooseLogin() { popuploading->SetActive(false); }

  std::string data_load = kLoadUser;
  /// Empty until the social network has sent one.
  AppAccessToken app_access_token;

 private:
  /// A save from the server, with what came with it.
  struct Restore {
    SaveDataUser save;
    TournamentEvent calendar;
    TournamentRule rule;
  };

  void OnCreate() override;
  void OnQuit() override { quitting_ = true; }

  void ReadStartUpAnswer(const platform::HttpResponse& response);
  void ReadLoadedAnswer(const DataCallBackFromSever& answer, engine::Ref<BoardPopup> board);
  void CheckAuthorization();
  void Delay();
  engine::Routine RestoreWhenSafe(Restore restore);
  void StartRestore(Restore restore);
  void ShowOnly(engine::Ref<engine::Node> shown);

  engine::Ref<engine::Node> popuploading;
  engine::Ref<engine::Node> popupLoginSuccess;
  engine::Ref<engine::Node> popupChooseLogin;
  engine::Ref<engine::Node> popupLoadDataFail;
  engine::Ref<engine::Node> popupLoadDataSuccess;
  engine::Ref<engine::Node> popupLogin;
  engine::Ref<engine::Node> PopupLoginFail;

  // A new request of one kind cancels the one before it, so an older save never lands after a newer.
  platform::HttpCall startUp_;
  platform::HttpCall token_;
  platform::HttpCall upload_;
  platform::HttpCall sync_;
  bool EndTimeOut = false;  // the start screen has been let go
  bool quitting_ = false;
};

}  // namespace zaffrin
