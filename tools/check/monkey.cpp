#include <random>

#include "check/check.h"
#include "check/parallel.h"
#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "driver/navigation.h"
#include "engine/inspect.h"
#include "platform/ads.h"

namespace zaffrin {
namespace {

constexpr long kDefaultInputs = 20'000;
constexpr long kInputsPerRun = 500;
constexpr int kWorldCount = 5;
constexpr double kDay = 24 * 3600;

/// A day inside each window of the calendar, in a year whose weekly rotation and seasons the game knows. The weekdays
/// hold the three weekly events by pairs, the food court (Monday), the playing event (Wednesday) and the food truck
/// (Friday and Saturday), with Sunday for none; then a day of double gems, Mother's Day and halloween. The pass runs
/// all year for a player far enough on, and the love event and the slot machine by level and by day.
struct Window {
  std::chrono::year_month_day date;
  /// Whole weeks that may be added and stay inside it, so that the twelve weeks of the rotation all come up.
  int weeks;
};
constexpr std::chrono::year kYear{2032};
constexpr Window kWindows[] = {{kYear / 3 / 1, 12}, {kYear / 3 / 2, 12}, {kYear / 3 / 3, 12}, {kYear / 3 / 4, 12},
                               {kYear / 3 / 5, 12}, {kYear / 3 / 6, 12}, {kYear / 3 / 7, 12}, {kYear / 2 / 14, 1},
                               {kYear / 5 / 10, 1}, {kYear / 10 / 31, 3}};

/// What was won, each of which only grows.
struct Progress {
  int levelMax;
  int star;
  int gemsEarned;
  int customerLevels;

  static Progress Now() {
    int levels = 0;
    for (const CustomerData& customer : User().dataCustomer.listCustomerDatas) levels += customer.level;
    return {Player().levelMax, Player().star, Player().GemEarn, levels};
  }

  std::optional<std::string> LostSince(const Progress& before) const {
    for (const auto& [name, was, is] :
         {std::tuple{"levels reached", before.levelMax, levelMax}, std::tuple{"stars", before.star, star},
          std::tuple{"gems earned", before.gemsEarned, gemsEarned},
          std::tuple{"customer levels", before.customerLevels, customerLevels}}) {
      if (is < was) return fmt::format("{} fell from {} to {}", name, was, is);
    }
    return std::nullopt;
  }
};

/// Plays at random, from a random save on a random day.
class Monkey {
 public:
  Monkey(std::uint64_t seed, Report& report) : seed_(seed), dice_(seed), report_(report) {}

  void Run(long inputs) {
    if (!Holds(driver_.Launch(Beginning()))) return;
    won_ = Progress::Now();
    for (input_ = 0; input_ < inputs; ++input_) {
      Act();
      driver_.Wait(OneIn(25) ? Below(20) : OneIn(3) ? 0 : Below(90) / 100.0);
      if (!driver_.running() && !Holds(driver_.Restart())) return;
      if (OneIn(200)) driver_.game().runtime().Draw();
      if (!Holds(TakeAssetProblems()) || !Holds(SoundSave()) || !Holds(KeptWhatWasWon())) return;
      ++report_.checked;
    }
    platform::Ads().SetOutcome(platform::AdOutcome::Reward);
    Holds(ReachMap(driver_));
  }

 private:
  int Below(int top) { return dice_() % top; }
  bool OneIn(int chances) { return Below(chances) == 0; }
  engine::Vec2 AnyPixel() { return engine::kCanvas * engine::Vec2{Below(1000) / 1000.f, Below(1000) / 1000.f}; }

  bool Holds(const Outcome& outcome) {
    if (!outcome) report_.Expect(false, "after input {}: {}", input_, outcome.error);
    return static_cast<bool>(outcome);
  }

  DriverOptions Beginning() {
    const Window& window = kWindows[Below(std::size(kWindows))];
    const std::chrono::year_month_day day{std::chrono::sys_days(window.date) + std::chrono::weeks(Below(window.weeks))};
    DriverOptions options{.now = fmt::format("{}-{:02}-{:02}T{:02}:{:02}:07Z", static_cast<int>(day.year()),
                                             static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                                             Below(24), OneIn(3) ? 59 : Below(60)),
                          .seed = seed_,
                          .settings = {{"server.boards", OneIn(2) ? "true" : "false"}}};
    if (!OneIn(12)) options.progress = fmt::format("{}:{}", OneIn(2) ? 0 : Below(kWorldCount), 1 + Below(115));
    if (OneIn(2)) options.save = R"({"publicData": {"Gem": 5000, "Coin": [9000, 9000, 9000, 9000, 9000]}})";
    return options;
  }

  /// Each kind of button is as likely as the next, so that a map's many nodes do not crowd out its menu.
  std::optional<engine::Vec2> AnyTarget() {
    std::map<std::string, std::vector<engine::Vec2>> kinds;
    for (const Screen::Target& target : driver_.Look().targets) kinds[target.handler].push_back(target.at);
    if (kinds.empty()) return {};
    const auto& [handler, points] = *std::next(kinds.begin(), Below(kinds.size()));
    engine::Log("monkey {}: {}", input_, handler);
    return points[Below(points.size())];
  }

  void Act() {
    const int roll = Below(1000);
    if (roll < 800) {
      const engine::Vec2 at = AnyTarget().value_or(AnyPixel());
      driver_.TapAt(at);
      if (OneIn(6) && driver_.running()) driver_.TapAt(at);
    } else if (roll < 860) {
      driver_.TapAt(AnyPixel());
    } else if (roll < 930) {
      engine::Log("monkey {}: back", input_);
      driver_.Back();
    } else if (roll < 955) {
      const engine::Vec2 from = AnyPixel();
      driver_.Drag(from, AnyPixel());
    } else if (roll < 960) {
      driver_.Type(OneIn(2) ? "Zoë <b>&\n" : "../1-1\b");
    } else if (roll < 980) {
      platform::Ads().SetOutcome(static_cast<platform::AdOutcome>(Below(4)));
    } else if (roll < 994) {
      driver_.game().Pause();
      driver_.Skip(AnyJump());
      driver_.game().Resume();
    } else {
      const bool kill = OneIn(3);
      engine::Log("monkey {}: {}", input_, kill ? "kill" : "restart");
      if (kill) driver_.Kill();
      Holds(driver_.Restart(AnyJump()));
    }
  }

  /// What was won stays won, through restarts and kills too.
  Outcome KeptWhatWasWon() {
    const Progress now = Progress::Now();
    const std::optional<std::string> lost = now.LostSince(won_);
    won_ = now;
    return {lost.value_or("")};
  }

  double AnyJump() { return OneIn(8) ? -Below(kDay) : OneIn(3) ? Below(9 * kDay) : Below(3600); }

  static Outcome SoundSave() {
    const PublicData& player = Player();
    const auto negative = [](int balance) { return balance < 0; };
    if (player.Gem < 0 || std::ranges::any_of(player.Coin, negative) || std::ranges::any_of(player.Item, negative)) {
      return {"a balance is negative"};
    }
    for (const CustomerData& customer : User().dataCustomer.listCustomerDatas) {
      if (customer.process < 0) return {fmt::format("customer {} has {} pieces", customer.id, customer.process)};
    }
    return {player.heart < 0 || player.heart > kMaxHearts ? fmt::format("there are {} hearts", player.heart) : ""};
  }

  std::uint64_t seed_;
  std::mt19937_64 dice_;
  Report& report_;
  Driver driver_;
  long input_ = 0;
  Progress won_{};
};

void CheckMonkey(const CheckOptions& options, Report& report) {
  std::vector<Case> runs;
  std::uint64_t seed = options.seed;
  for (long left = options.inputs.value_or(kDefaultInputs); left > 0; left -= kInputsPerRun, ++seed) {
    const long inputs = std::min(left, kInputsPerRun);
    runs.push_back({fmt::format("monkey --seed {} --inputs {}", seed, inputs),
                    [=](Report& own) { Monkey(seed, own).Run(inputs); }});
  }
  for (const Report& run : RunCases(runs)) report.Add(run);
  report.figures["runs"] = runs.size();
}

const Check kMonkey("monkey",
                    "Random input never crashes the game, spoils the save, loses what was won or leads to a dead end",
                    CheckMonkey);

}  // namespace
}  // namespace zaffrin
