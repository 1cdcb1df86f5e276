// zaffrin-check campaign: a new player gets from an empty data folder to the end of the last world by taps alone.

#include <unistd.h>

#include "bot/autoplay.h"
#include "check/check.h"
#include "check/parallel.h"
#include "core/lives/lives.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "driver/navigation.h"
#include "engine/inspect.h"
#include "map/level_start/pop_up_select_map.h"
#include "platform/ads.h"
#include "platform/clock.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr double kDay = 24 * 3600;
/// More replays in a row than this, to win a level or afford its upgrades, and a player gives up.
constexpr int kMostReplays = 5;
/// A player who has lost this often in a row, with the upgrades bought that the coins pay for, is stuck.
constexpr int kGivesUpAfter = 40;
constexpr int kMostMovesOnTheMap = 60;
/// Each a level played, a visit to the upgrades or a lesson followed: far more than the worlds need.
constexpr int kMostMoves = 20'000;
/// A player plays about so long a day, in one sitting, and quits the game until the next.
constexpr double kSittingMinutes = 30;
constexpr double kHoursAway = 20;

/// The worlds that have levels, and the index of the last one to play.
int LastWorld(std::optional<int> wanted) {
  int last = -1;
  WithTables([&] {
    const auto& worlds = Tables().listBaseDataWorldMap;
    for (int world = 0; world < std::ssize(worlds); ++world) {
      const DataBaseWorldMap& levels = worlds[world];
      if (!levels.structMap.empty() && levels.listBaseMap.size() > 0 && levels.listBaseMap[0].baseMap[0].exists() &&
          engine::HasScene(levels.LevelScene(levels.structMap.front().indexScenes))) {
        last = world;
      }
    }
  });
  return wanted ? std::min(*wanted, last) : last;
}

/// Plays as a new player would, and counts what it took.
class Campaign {
 public:
  Campaign(std::uint64_t seed, int last_world, Report& report)
      : seed_(seed), last_world_(last_world), report_(report) {}

  void Run() {
    if (!Holds(driver_.Launch({.seed = seed_}))) return;
    begin_ = platform::UtcNow();
    // A player who watches an ad to its end.
    platform::Ads().SetOutcome(platform::AdOutcome::Reward);
    for (int move = 0; driver_.running(); ++move) {
      if (move == kMostMoves) {
        report_.Expect(false, "the campaign goes on past {} moves", kMostMoves);
        break;
      }
      if (!Holds(ReachMap(driver_))) break;
      const int world = Player().selectworld;
      if (world > last_world_) break;
      if (const std::optional<int> level = NextLevel(world)) {
        if (!PlayLevel(world, *level)) break;
      } else if (world == last_world_ || !Holds(TakeTaxi(world))) {
        break;
      }
    }
    report_.Expect(driver_.running(), "the game quit");
    if (driver_.running()) Figures();
  }

 private:
  bool Holds(const Outcome& outcome) {
    report_.Expect(static_cast<bool>(outcome), "{}", outcome.error);
    return static_cast<bool>(outcome);
  }

  static const DataBaseWorldMap& World(int world) { return Tables().listBaseDataWorldMap[world]; }
  static int LastLevel(int world) { return World(world).structMap.back().maxLevel; }

  static bool HasKey(int world, int level) {
    const LevelFolder& levels = World(world).listBaseMap;
    const int won = std::clamp(User().levelSave.saveMap[level].indexChil, 1, DataLevel::kFinished) - 1;
    for (int tier = 0; tier < won; ++tier) {
      if (levels[level].baseMap[tier].isKey) return true;
    }
    return won == kTiers;
  }

  /// The first level of the world whose key is still to be won; none once the last one's is.
  static std::optional<int> NextLevel(int world) {
    for (int level = 0; level <= LastLevel(world); ++level) {
      if (!HasKey(world, level)) return level;
    }
    return std::nullopt;
  }

  bool PlayLevel(int world, int level) {
    const std::string node = fmt::format("level{}", level + 1);
    const std::string name = fmt::format("{}/{}", World(world).listBaseMap.name(), level + 1);
    if (!ScrollMapTo(driver_, node)) {
      report_.Expect(false, "{}: its node cannot be tapped: {}; popups [{}], {} keys", name, driver_.Tap(node).error,
                     fmt::join(driver_.Look().popups, " "), User().levelSave.curKey);
      return false;
    }
    driver_.Tap(node);
    if (!driver_.WaitUntil([&] { return driver_.CanTap("PopUpSelectMap::Play") || !OnQuietMap(driver_); }, 5)) {
      report_.Expect(false, "{}: tapping its node opens nothing", name);
      return false;
    }
    if (!driver_.CanTap("PopUpSelectMap::Play")) return true;  // a lesson or a popup first: the map deals with it
    if (ShouldUpgrade()) return Upgrade(name);

    const int hearts = Lives::Count();
    driver_.Tap("PopUpSelectMap::Play");
    driver_.Wait(1);
    if (hearts == 0 || std::ranges::count(driver_.Look().popups, "heart_top_up") > 0) return WaitForHearts();

    const Playthrough played = Autoplay(driver_);
    minutes_ += played.seconds / 60;
    if (!played.error.empty()) {
      report_.Expect(false, "{}: {}", name, played.error);
      return false;
    }
    if (played.won) {
      ++wins_;
      longest_ = std::max(longest_, replays_);
      replays_ = 0;
      lost_since_upgrade_ = false;
      Progress(name);
      return minutes_ < sitting_end_ || ComeBackTomorrow();
    }
    ++losses_;
    ++replays_;
    lost_since_upgrade_ = true;
    longest_ = std::max(longest_, replays_);
    if (replays_ < kGivesUpAfter) return true;
    report_.Expect(false, "{}: lost {} times in a row, with every upgrade that the coins paid for", name, replays_);
    return false;
  }

  /// When the popup advises it, or after a loss, a careful player looks at the upgrades: once before each play.
  bool ShouldUpgrade() const {
    if (upgrades_seen_at_ == wins_ + losses_ || !driver_.CanTap("PopUpSelectMap::Upgrade")) return false;
    const engine::Node* advice = PopUpSelectMap::instance->upgradeButton->Find("advice");
    return (advice != nullptr && advice->activeInScene()) || lost_since_upgrade_;
  }

  /// Buys each advised upgrade that the coins pay for, by taps, and goes back.
  bool Upgrade(const std::string& name) {
    lost_since_upgrade_ = false;
    upgrades_seen_at_ = wins_ + losses_;
    driver_.Tap("PopUpSelectMap::Upgrade");
    if (!driver_.WaitUntil([&] { return driver_.CanTap("UpgradeControl::CloseUpgrade"); }, 20)) {
      report_.Expect(false, "{}: the upgrade scene does not open", name);
      return false;
    }
    driver_.Wait(1);
    for (bool bought = true; bought;) {
      bought = false;
      for (const Screen::Target& target : driver_.Look().targets) {
        if (target.handler != "ItemUpgrade::ClickMe") continue;
        engine::Node* choose = NodeOf(target.path);
        const engine::Node* advice = choose ? choose->parent()->Find("advice") : nullptr;
        if (advice == nullptr || !advice->activeInScene()) continue;
        const int coins = Player().Coin.at(Player().selectworld);
        driver_.TapAt(target.at);
        driver_.Wait(0.6);
        if (!driver_.Tap("UpgradePopup::Click")) continue;
        driver_.Wait(0.6);
        if (Player().Coin.at(Player().selectworld) < coins) {
          ++upgrades_;
          bought = true;
          break;
        }
        // Not enough coins: it asks for gems, which a careful player keeps.
        for (int back = 0; back < kMostMovesOnTheMap && !driver_.CanTap("UpgradeControl::CloseUpgrade"); ++back) {
          driver_.Back();
          driver_.Wait(0.5);
        }
      }
    }
    driver_.Tap("UpgradeControl::CloseUpgrade");
    driver_.Wait(1);
    return true;
  }

  /// The sitting is over: the player quits, and starts the game again the next day.
  bool ComeBackTomorrow() {
    ++sittings_;
    sitting_end_ = minutes_ + kSittingMinutes;
    return Holds(ReachMap(driver_)) && Holds(driver_.Restart(kHoursAway * 3600));
  }

  /// Out of hearts: the player comes back when they are full again.
  bool WaitForHearts() {
    ++waits_;
    if (!Holds(ReachMap(driver_))) return false;
    const double seconds = 60.0 * RemoteConfigController::instance->time_cooldown_stamina * kMaxHearts;
    return Holds(driver_.Restart(seconds));
  }

  /// The taxi, the popup that it brings, and the next world on the world choice.
  Outcome TakeTaxi(int world) {
    const std::string travel = fmt::format("WorldSelect::Travel({})", world + 1);
    for (int move = 0; move < kMostMovesOnTheMap && Player().selectworld == world; ++move) {
      if (LoadingControl::IsShowing() || driver_.Tap(travel) || driver_.Tap("SelectLevelControl::ClickWorldMap")) {
      } else if (OnQuietMap(driver_) && !(ScrollMapTo(driver_, "taxi/cab") && driver_.Tap("taxi/cab"))) {
        return {fmt::format("world {}: all keys are found, and the taxi cannot be taken", world)};
      }
      driver_.Wait(1);
    }
    if (Player().selectworld != world) {
      ++worlds_;
      return {};
    }
    return {fmt::format("world {}: the taxi leads to no next world, on {} with popups [{}]", world, engine::SceneName(),
                        fmt::join(driver_.Look().popups, " "))};
  }

  void Progress(const std::string& name) const {
    if (!isatty(STDERR_FILENO)) return;
    fmt::print(stderr, "\33[2K{} won; {} losses, {} days\r", name, losses_, Days());
  }

  double Days() const { return std::chrono::duration<double>(platform::UtcNow() - begin_).count() / kDay; }

  void Figures() {
    const int world = Player().selectworld;
    const bool done = world > last_world_ || (world == last_world_ && !NextLevel(world));
    report_.Expect(done, "the campaign ended in world {} before the last level of world {}", world, last_world_);
    report_.Expect(Player().used_iap == 0, "a paid offer was bought");
    report_.Expect(longest_ <= kMostReplays, "{} replays in a row were needed, more than {}", longest_, kMostReplays);
    report_.figures["days"] = Days();
    report_.figures["losses"] = losses_;
    report_.figures["longest_replays"] = longest_;
    // The levels whose keys were won: those of the worlds left behind, and of this one.
    int levels = 0;
    for (int left = 0; left < world; ++left) levels += LastLevel(left) + 1;
    for (int level = 0; level <= LastLevel(world); ++level) levels += HasKey(world, level) ? 1 : 0;
    report_.figures["levels"] = levels;
    report_.figures["wins"] = wins_;
    report_.figures["worlds"] = worlds_ + (done ? 1 : 0);
    report_.figures["last_world"] = last_world_;
    report_.figures["minutes_played"] = minutes_;
    report_.figures["upgrades"] = upgrades_;
    report_.figures["heart_waits"] = waits_;
    report_.figures["sittings"] = sittings_;
  }

  std::uint64_t seed_;
  int last_world_;
  Report& report_;
  Driver driver_;
  int wins_ = 0, losses_ = 0, replays_ = 0, longest_ = 0, worlds_ = 0, upgrades_ = 0, waits_ = 0, sittings_ = 1;
  bool lost_since_upgrade_ = false;
  int upgrades_seen_at_ = -1;  // wins and losses so far when the player last looked
  double minutes_ = 0, sitting_end_ = kSittingMinutes;
  platform::UtcTime begin_;
};

void CheckCampaign(const CheckOptions& options, Report& report) {
  const int last = LastWorld(options.world);
  report.Expect(last >= 0, "no world has levels");
  if (last < 0) return;
  const std::string repeat = fmt::format("campaign --world {} --seed {}", last, options.seed);
  for (const Report& found : RunCases({{repeat, [&](Report& own) { Campaign(options.seed, last, own).Run(); }}})) {
    report.Add(found);
  }
}

const Check kCampaign("campaign", "A new player reaches the last level of the last world by taps alone", CheckCampaign);

}  // namespace
}  // namespace zaffrin
