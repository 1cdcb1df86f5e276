#pragma once

#include <thread>

#include "app/folders.h"
#include "services/link/load_data_server.h"
#include "services/services_test.h"

namespace zaffrin {

inline constexpr char kSalt[] = "sixteen-letters!";

/// Stands in for the leaderboard and tournament popups.
class BoardProbe : public engine::Component, public BoardPopup {
 public:
  void ShowAnswer(const DataCallBackFromSever& shown) override { answer = shown; }
  void CloseRank() override { closed = true; }

  std::optional<DataCallBackFromSever> answer;
  bool closed = false;
};

class LinkTest : public GameTest {
 protected:
  /// A player of the first world who has won `levels` levels.
  static DriverOptions Account(std::string url, std::string id, int levels, std::string fields = R"("Gem": 7)") {
    return {.settings = {{"server.url", url}, {"server.salt", kSalt}},
            .progress = fmt::format("0:{}", levels),
            .save = fmt::format(R"({{"publicData": {{"userID": "{}", {}}}}})", id, fields),
            .extraAssets = {AssetFolder().parent_path() / "tests/assets"}};
  }

  /// Lets every request end while the game's clocks stand still, so that no test depends on the machine's speed.
  void Settle() {
    for (platform::Platform& outside = driver.game().platform(); outside.Busy(); outside.Poll()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  /// Starts a game on a fresh data folder, and lets its first request end.
  void Start(const DriverOptions& options) {
    driver.Kill();
    const Outcome launched = driver.Launch(options);
    ASSERT_TRUE(launched) << launched.error;
    Settle();
    WaitUntil([&] { return driver.CanTap("DataLevelControl::Play"); });
  }

  void LoadBoard(BoardProbe& board, const char* mode) {
    link().data_load = mode;
    link().StartRoutine(link().LoadData(&board));
    Settle();
    driver.Step();
  }

  static LoadDataServer& link() { return *LoadDataServer::instance; }
};

}  // namespace zaffrin
