/*
 * Spoils one sound save in many small ways, and checks that the game still starts, keeps the
 * untouched values and gets through a level. CheckSaves first has a separate process produce that
 * save, then builds a list of cases from it and runs them together. A damaged save reaches the
 * game either from its own store or inside a server's answer. Further cases kill a process while
 * it saves, refuse its disk writes or overwrite its store file. Each case is a chain of Outcome
 * steps, in which an empty error means success and the first failure ends the chain.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "check/check.h"
#include "check/parallel.h"
#include "core/save/record_json.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "driver/navigation.h"
#include "server/puppet_server.h"

namespace zaffrin {
namespace {

using SaveJson = nlohmann::ordered_json;
using Place = SaveJson::json_pointer;

// Used when the options give no number of inputs. The index of each kill is also its random seed,
// so raising this adds new delays and keeps the old ones.
constexpr long kDefaultKills = 500;
// Cut number n keeps n eighths of a record's text, from nothing at all up to seven eighths.
constexpr int kCutsPerRecord = 8;
constexpr char kEventDay[] = "2031-03-07T15:20:07Z";
constexpr char kPlayButton[] = "DataLevelControl::Play";

/// Each record's name in a whole save, and its key in the store.
constexpr std::pair<const char*, const char*> kRecordKeys[] = {{"dataCustomer", "UserData"},
                                                               {"publicData", "UserData1"},
                                                               {"eventData", "UserData2"},
                                                               {"dailymission", "UserData3"}};

/// Values that no new save has. Whichever the damage has not touched must come through.
constexpr char kKeepsakes[] = R"({"dataCustomer": {"maxCustomer": 6},
                                  "publicData": {"Gem": 777, "playerName": "Kept", "userID": "kept1"},
                                  "eventData": {"dataBattlePass": {"exp": 3}},
                                  "dailymission": {"getGift": [true, false, false]}})";

/// The ways that one value is damaged. A discarded value stands for a missing one.
std::vector<std::pair<const char*, SaveJson>> DamagesOf(const SaveJson& value) {
  // A number such as 777 gets five damages: missing, null, the string "x", -7 and 2147483647. An
  // object gets just the first three. Only a string is mistyped as a number, because "x" would
  // still be a string.
  std::vector<std::pair<const char*, SaveJson>> damages{{"missing", SaveJson::value_t::discarded},
                                                        {"null", nullptr},
                                                        {"mistyped", value.is_string() ? SaveJson(7) : "x"}};
  // The largest value of a signed 32-bit integer: adding even one to it no longer fits.
  if (value.is_number()) damages.insert(damages.end(), {{"negative", -7}, {"huge", 2'147'483'647}});
  if (value.is_string()) {
    const std::string text = value;
    // Half of the text, rounded down, so "03/07/2031" becomes "03/07". An empty text has no half
    // that differs from it, and gets a fixed fragment instead.
    damages.emplace_back("cut", text.empty() ? "03/0" : text.substr(0, text.size() / 2));
  }
  if (value.is_array()) damages.emplace_back("emptied", SaveJson::array());
  return damages;
}

/// Every field at any depth. The first entry of a list stands for the rest.
void AppendPlaces(const SaveJson& value, const Place& place, std::vector<Place>& places) {
  // The root's pointer is empty. It is left out, so that each damage hits something inside the
  // save.
  if (!place.empty()) places.push_back(place);
  // For {"getGift": [true, false, false]} this yields /getGift and then /getGift/0. An empty list
  // has no front to descend into, hence the test.
  if (value.is_array() && !value.empty()) AppendPlaces(value.front(), place / 0, places);
  if (!value.is_object()) return;
  for (const auto& [name, member] : value.items()) AppendPlaces(member, place / name, places);
}

// Takes its own copy of the save, so that one sound save can serve every case.
SaveJson Damaged(SaveJson save, const Place& place, const SaveJson& damage) {
  // The remove operation of a JSON Patch throws if the path is absent, so the place must come from
  // this same save. Removing the first entry of a list moves the others up: [true, false, false]
  // becomes [false, false].
  if (damage.is_discarded()) return save.patch({{{"op", "remove"}, {"path", place.to_string()}}});
  save[place] = damage;
  return save;
}

// Reads the game's state in this process's memory, not the store, so a game must have been
// launched here first.
SaveJson LiveSave() { return SaveJson::parse(ToJson<SaveDataUser>(User())); }

DriverOptions WithRecords(const SaveJson& save) {
  DriverOptions options{.now = kEventDay, .store = {{"FirstLoadData", "1"}}};
  for (const auto& [record, key] : kRecordKeys) {
    // A record that was removed gets no key in the store at all, while one damaged to null is
    // stored as the text "null". The game meets these as two different cases.
    if (save.contains(record)) options.store.emplace_back(key, save[record].dump());
  }
  return options;
}

Outcome StartUp(Driver& driver, const DriverOptions& options) {
  if (const Outcome launched = driver.Launch(options); !launched) return launched;
  return {driver.WaitUntil([&] { return driver.CanTap(kPlayButton); }) ? "" : "the Play button never came"};
}

// Both saves are flattened to pairs of pointer text and value, and compared place by place. A
// keepsake is excused if its place begins with `damaged`: "/publicData/Gem" excuses one,
// "/publicData" all three in that record. Flattened places begin with a slash, so the word
// "nothing" excuses none. A place absent from the live save reads as null, which no keepsake is.
Outcome KeptAllBut(const std::string& damaged) {
  const SaveJson live = LiveSave().flatten(), keepsakes = SaveJson::parse(kKeepsakes).flatten();
  for (const auto& [place, value] : keepsakes.items()) {
    if (!place.starts_with(damaged) && live.value(place, SaveJson()) != value) return {place + " was lost"};
  }
  return {};
}

Outcome PlayALevel(Driver& driver) {
  if (const Outcome arrived = ReachMap(driver); !arrived) return arrived;
  for (const char* button : {"ItemSelectLevel::ClickMe", "PopUpSelectMap::Play"}) {
    // The result is not needed: if the button never came, the tap below fails and the route ends
    // at the map instead.
    driver.WaitUntil([&] { return driver.CanTap(button); }, 3);
    if (const Outcome tapped = driver.Tap(button); !tapped) return ReachMap(driver);  // a lesson may lead elsewhere
  }
  driver.Wait(20);
  return ReachMap(driver);
}

/// Runs the steps until one fails.
void ExpectAll(Report& report, std::initializer_list<std::function<Outcome()>> steps) {
  // Starts as a success, so the first step always runs. Later steps rely on the earlier ones, as
  // KeptAllBut reads the state that StartUp loaded, so running them after a failure would only
  // hide its cause.
  Outcome outcome;
  for (const auto& step : steps) {
    if (outcome) outcome = step();
  }
  report.Expect(static_cast<bool>(outcome), "{}", outcome.error);
}

void TryStored(const DriverOptions& options, const std::string& damaged, Report& report) {
  Driver driver;
  ExpectAll(report, {[&] { return StartUp(driver, options); }, [&] { return KeptAllBut(damaged); },
                     [&] { return PlayALevel(driver); }});
}

/// The player has the sound save, so its keepsakes come through whether or not the answer is taken.
void TryAnswer(const SaveJson& sound, const std::string& answer, const std::string& damaged, Report& report) {
  // Declared before the driver and so destroyed after it: the game does not lose its server while
  // it is still up.
  PuppetServer server;
  server.AnswerWith("?" + answer);
  DriverOptions options = WithRecords(sound);
  options.settings = {{"server.url", server.url}, {"server.salt", "0123456789abcdef"}};
  Driver driver;
  // The request check matters because the stored save is sound. If the game never asked, the
  // keepsakes would come through and the case would pass without having tested the answer.
  ExpectAll(report, {[&] { return StartUp(driver, options); }, [&] { return KeptAllBut(damaged); },
                     [&] { return Outcome{server.Requests().empty() ? "the server was never asked" : ""}; },
                     [&] { return PlayALevel(driver); }});
}

// One number from each record, the same four that SaveCounters sets. The customer list must not be
// empty, as its first entry is read.
std::vector<int> Counters() {
  return {User().dataCustomer.listCustomerDatas.front().process, Player().GemEarn, User().eventData.dataBattlePass.exp,
          User().dailymission.countmissionClaim};
}

/// Sets one number in each of the four records.
void SaveCounters(int count) {
  // Equal numbers mark records that belong to the same save. If a kill let only some of them
  // through, they would differ when read back.
  User().dataCustomer.listCustomerDatas.front().process = Player().GemEarn = User().eventData.dataBattlePass.exp =
      User().dailymission.countmissionClaim = count;
  User().WriteRecords();
}

void TryKill(int seed, Report& report) {
  const ScratchFolder folder;
  Driver driver;
  // Forked before either process launches a game, so parent and child each start their own on the
  // same folder, one after the other.
  const pid_t saver = fork();
  if (saver == 0) {
    // Leaves without running destructors: the child's copies of the folder and the driver must not
    // clean up what the parent still uses.
    if (!driver.Launch({.dataDir = folder.path()})) _exit(EXIT_FAILURE);
    // Completes one save before the race begins, so that there is always a sound one to find.
    SaveCounters(1);
    // Stops itself to tell the parent that it is ready. The random delay then falls within the
    // saving loop, not within the launch.
    raise(SIGSTOP);
    // Counts 1 to 9 and round again. Neighbouring saves in the loop differ, so a mixture of two
    // shows, and 0 is never written, so it can only mean a save that was lost.
    for (int count = 0;; ++count) SaveCounters(1 + count % 9);
  }
  // WUNTRACED makes this return when the child stops, not only when it ends.
  waitpid(saver, nullptr, WUNTRACED);
  kill(saver, SIGCONT);
  // From 0 to 19,999 microseconds, the same for the same seed, though the point that the child has
  // reached by then still varies.
  usleep(std::mt19937(seed)() % 20'000);
  kill(saver, SIGKILL);
  // Waits until the child is really gone, so that nothing else has the folder's files open when
  // the parent launches on them.
  waitpid(saver, nullptr, 0);

  // {3, 3, 3, 3} is whole. {4, 3, 3, 3} is a torn save, and {0, 0, 0, 0} is a lost one.
  const auto whole = [] { return Counters().front() > 0 && std::ranges::count(Counters(), Counters().front()) == 4; };
  ExpectAll(report,
            {[&] { return driver.Launch({.dataDir = folder.path()}); },
             [&] { return Outcome{whole() ? "" : fmt::format("the records hold {}", fmt::join(Counters(), ", "))}; }});
}

/// The errors that the game logs while `run` runs, whatever the log's level.
std::string ErrorsDuring(const std::function<void()>& run) {
  // Keeps the last 32 messages; older ones drop out.
  const auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32);
  const std::shared_ptr<spdlog::logger> before = spdlog::default_logger();
  const spdlog::level::level_enum level = before->level();
  spdlog::set_default_logger(std::make_shared<spdlog::logger>("errors", sink));
  // spdlog's global level applies to the loggers that are registered, so the logger is swapped
  // first and the level set after it, here and on the way back.
  spdlog::set_level(spdlog::level::err);
  run();
  spdlog::set_default_logger(before);
  spdlog::set_level(level);
  return fmt::to_string(fmt::join(sink->last_formatted(), ""));
}

/// Says what is missing from the log, if anything.
Outcome Logged(const std::string& log, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (log.find(word) == std::string::npos) return {fmt::format("the log does not say \"{}\": {}", word, log)};
  }
  return {};
}

void TryFullDisk(Report& report) {
  Driver driver;
  const auto fillDisk = [&] {
    // The save that must survive, written while the disk still takes it.
    SaveCounters(1);
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to zero. The hard limit stays, since a process without privileges
    // could not raise it again afterwards.
    const rlimit nothing{0, before.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // leaves the write to fail with an error, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothing);
    Outcome played;
    const std::string log = ErrorsDuring([&] {
      SaveCounters(2);
      played = ReachMap(driver);
      // Quits under the limit too, so that a save made on the way out cannot succeed either.
      driver.Quit();
    });
    setrlimit(RLIMIT_FSIZE, &before);
    return played ? Logged(log, {"Cannot save the game", "The last save is kept"}) : played;
  };
  // The numbers are checked after a restart, because until then the refused 2 is still in memory.
  // Reading 1 four times shows that they came from the earlier save.
  ExpectAll(report, {[&] { return StartUp(driver, {.progress = "0:20"}); }, fillDisk, [&] { return driver.Restart(); },
                     [] {
                       return Outcome{Counters() == std::vector{1, 1, 1, 1} ? "" : "the old save is gone"};
                     }});
}

/// Everything in the data folder but the store, by name.
std::map<std::string, std::string> FilesBesideTheStore(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    // Leaves out every name that begins this way, so store.sqlite.damaged is not among them;
    // setAside compares that one itself.
    if (entry.is_regular_file() && !name.starts_with("store.sqlite")) {
      std::ifstream file(entry.path());
      files[name].assign(std::istreambuf_iterator<char>(file), {});
    }
  }
  return files;
}

void TryDamagedStore(Report& report) {
  const std::string rubbish(5000, '#');
  Driver driver;
  std::map<std::string, std::string> beside;
  std::string log;
  const auto damage = [&] {
    // The game must be closed first, or it could still write to the file that is about to be
    // replaced. The other files are read after that, so they include whatever quitting wrote.
    driver.Quit();
    beside = FilesBesideTheStore(driver.dataDir());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the restart.
    std::ofstream(driver.dataDir() / "store.sqlite") << rubbish;
    Outcome restarted;
    log = ErrorsDuring([&] { restarted = driver.Restart(); });
    return restarted;
  };
  const auto setAside = [&] {
    std::ifstream file(driver.dataDir() / "store.sqlite.damaged");
    const std::string kept{std::istreambuf_iterator<char>(file), {}};
    if (kept != rubbish) return Outcome{"the damaged file was not set aside whole"};
    // The game may add to them, as to its analytics, but takes nothing away.
    const std::map<std::string, std::string> after = FilesBesideTheStore(driver.dataDir());
    // A file may grow but must keep its beginning: "ab" may become "abc", not "b". Files that are
    // new since then are not looked at.
    for (const auto& [name, bytes] : beside) {
      if (!after.contains(name) || !after.at(name).starts_with(bytes)) return Outcome{name + " was changed"};
    }
    return Logged(log, {"is damaged", "store.sqlite.damaged", "a new save is begun"});
  };
  ExpectAll(report, {[&] { return StartUp(driver, {.progress = "0:20"}); }, damage, setAside,
                     [&] { return PlayALevel(driver); }});
}

/// A save in mid-game with every kind of window open. It is made in a process of its own, as the cases are.
std::optional<SaveJson> SoundSaveToDamage(Report& report) {
  const auto make = [](Report& own) {
    Driver driver;
    ExpectAll(own, {[&] { return StartUp(driver, {.now = kEventDay, .progress = "0:80"}); },
                    [&] { return ReachMap(driver); }});
    // Notes are how a case hands text back from its own process, so the save travels as one.
    if (driver.running()) own.notes.push_back(LiveSave().dump());
  };
  const Report made = RunCases({{"saves", make}}).front();
  report.Add(made);
  // The failure is already in the report by now, so the caller only has to stop.
  if (!made.failures.empty()) return {};
  SaveJson save = SaveJson::parse(made.notes.front());
  // A merge patch goes into objects member by member but replaces a list whole. The keepsakes
  // overwrite their own places and leave the rest of the save alone.
  save.merge_patch(SaveJson::parse(kKeepsakes));
  return save;
}

void CheckSaves(const CheckOptions& options, Report& report) {
  const std::optional<SaveJson> sound = SoundSaveToDamage(report);
  if (!sound) return;
  std::vector<Case> cases;
  // The figures count cases by the part of the name before the first slash:
  // "stored/publicData/Gem:null" counts under "stored". Cases that were not asked for are neither
  // kept nor counted.
  const auto add = [&](const std::string& name, std::function<void(Report&)> run) {
    if (!options.Wants(name)) return;
    cases.push_back({"saves " + name, std::move(run)});
    ++report.figures[name.substr(0, name.find('/'))];
  };
  // The save goes in as a string of JSON inside the JSON answer, so it is parsed in a second step,
  // after the answer around it.
  const auto answerWith = [](const SaveJson& save) {
    return SaveJson{{"status", 0}, {"dataSaveToServer", save.dump()}};
  };

  std::vector<Place> places;
  AppendPlaces(*sound, Place(), places);
  for (const Place& place : places) {
    for (const auto& [how, damage] : DamagesOf(sound->at(place))) {
      // Builds the damaged save only when its case runs, instead of holding them all at once. The
      // place and the damage are copied because they end with the loop; the sound save outlives
      // the cases and is shared.
      const auto save = [&sound, place, damage = damage] { return Damaged(*sound, place, damage); };
      const std::string name = place.to_string();
      add(fmt::format("stored{}:{}", name, how), [=](Report& own) { TryStored(WithRecords(save()), name, own); });
      add(fmt::format("restored{}:{}", name, how),
          [=, &sound](Report& own) { TryAnswer(*sound, answerWith(save()).dump(), name, own); });
    }
  }
  const SaveJson answer = answerWith(*sound);
  for (const auto& [field, value] : answer.items()) {
    // Damages the envelope rather than the save: a number gets five damages and a text four.
    // Nothing in the player's own save is touched, so "nothing" is passed and all the keepsakes
    // are checked.
    for (const auto& [how, damage] : DamagesOf(value)) {
      const std::string text = Damaged(answer, Place() / field, damage).dump();
      add(fmt::format("answer/{}:{}", field, how),
          [text, &sound](Report& own) { TryAnswer(*sound, text, "nothing", own); });
    }
  }
  for (const auto& [record, key] : kRecordKeys) {
    for (int cut = 0; cut < kCutsPerRecord; ++cut) {
      DriverOptions stored = WithRecords(*sound);
      const std::string text = (*sound)[record].dump();
      // A text of 800 characters is cut to 0, 100 and so on up to 700. WithRecords has already
      // listed the sound text under the same key, so the case counts on the later entry winning.
      stored.store.emplace_back(key, text.substr(0, text.size() * cut / kCutsPerRecord));
      // Excuses all the keepsakes of the cut record; those of the other three must come through.
      add(fmt::format("cut/{}:{}", record, cut),
          [stored, record = record](Report& own) { TryStored(stored, std::string("/") + record, own); });
    }
  }
  for (int kill = 0; kill < options.inputs.value_or(kDefaultKills); ++kill) {
    add(fmt::format("killed/{:03}", kill), [kill](Report& own) { TryKill(kill, own); });
  }
  add("disk/full", TryFullDisk);
  add("disk/damaged", TryDamagedStore);
  for (const Report& one : RunCases(cases)) report.Add(one);
}

const Check kSaves("saves",
                   "No damage to a save, an answer or the save file, no kill while saving and no full disk loses what "
                   "was sound",
                   CheckSaves);

}  // namespace
}  // namespace zaffrin
