/*
 * Checks what the platform keeps between runs and how it treats bad input: the store, the device
 * id, settings, the clock, random numbers and links. A test sets options_ and calls Start(), which
 * gives an empty string or the error text; calling it again ends the earlier run and opens the
 * same data folder anew. Facts that must survive are therefore written before one Start() and read
 * after the next.
 */
#include <signal.h>
#include <sys/wait.h>

#include <set>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/fixture.h"
#include "platform/md5.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST_F(PlatformTest, TheStoreAndTheDeviceIdOutliveARun) {
  ASSERT_EQ(Start(), "");
  const std::string id = Device().UniqueId();
  // The explicit length of 14 keeps the embedded zero byte and what follows it: ten characters,
  // the zero, a space and the two bytes of é.
  const std::string awkward("12'); DROP\0 é", 14);
  Store().SetInt("int", -7);
  Store().SetFloat("float", 2);
  Store().SetString("text", awkward);
  Store().SetString("digits", "12");
  Store().SetInt("gone", 1);
  ASSERT_TRUE(Store().Flush());
  // Deleted after the Flush() and not flushed again, so the ordinary end of the run has to save
  // it.
  Store().DeleteKey("gone");

  ASSERT_EQ(Start(), "");
  EXPECT_EQ(Store().GetInt("int"), -7);
  EXPECT_EQ(Store().GetFloat("float"), 2);
  EXPECT_EQ(Store().GetString("text"), awkward);
  // A value stored as text is not converted: GetInt returns the given default 5, not 12.
  EXPECT_EQ(Store().GetInt("digits", 5), 5);
  EXPECT_FALSE(Store().HasKey("gone"));
  EXPECT_EQ(Device().UniqueId(), id);
}

TEST_F(PlatformTest, AKilledGameKeepsWhatItFlushedAndNothingLater) {
  const auto playAndDie = [this] {
    Start();
    Store().SetInt("coins", 1);
    Store().Flush();
    Store().SetInt("coins", 2);
    raise(SIGKILL);
  };
  // EXPECT_EXIT runs the lambda in a child process, so the kill spares the test itself. The parent
  // has started no platform yet, and its Start() below must not find the folder still held by the
  // dead child.
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
  ASSERT_EQ(Start(), "");
  EXPECT_EQ(Store().GetInt("coins"), 1);
}

TEST_F(PlatformTest, AnUnusableDataFolderIsReportedAndLeftAlone) {
  ASSERT_EQ(Start(), "");
  std::string error;
  // The platform from Start() still holds the folder. The refused second one must leave it
  // running, which the DataDir() check confirms.
  EXPECT_EQ(Platform::Create(options_, error), nullptr);
  EXPECT_THAT(error, HasSubstr("in use by another copy"));
  EXPECT_EQ(DataDir(), options_.dataDir);

  options_.dataDir /= "store.sqlite/below";
  EXPECT_THAT(Start(), HasSubstr("cannot write to the data folder"));
}

TEST_F(PlatformTest, ADamagedStoreIsSetAsideWholeAndTheRestOfTheFolderKept) {
  ASSERT_EQ(Start(), "");
  const std::string id = Device().UniqueId();
  const std::filesystem::path store = options_.dataDir / "store.sqlite";
  const std::string junk(2000, 'x');
  for (const char* aside : {"store.sqlite.damaged", "store.sqlite.damaged2"}) {
    // The store is closed before its file is overwritten. In the second round the first damaged
    // copy already exists, so the new one must go to damaged2 and not replace it.
    platform_.reset();
    ASSERT_FALSE(WriteFile(store, junk));
    ASSERT_EQ(Start(), "");
    EXPECT_EQ(ReadFile(options_.dataDir / aside), junk);
    EXPECT_EQ(Device().UniqueId(), id);
  }
  Store().SetInt("coins", 3);
  ASSERT_TRUE(Store().Flush());
  ASSERT_EQ(Start(), "");
  EXPECT_EQ(Store().GetInt("coins"), 3);
}

TEST_F(PlatformTest, SettingsComeFromTheFileAndThenTheOverrides) {
  options_.settingsFile = scratch_ / "settings.toml";
  ASSERT_FALSE(WriteFile(options_.settingsFile, "[server]\nurl = 'https://a'\nsalt = 'b'\nboards = true\n"));
  // The file sets the salt to b and the override to c, and c wins; the url has no override and
  // keeps the file's value.
  options_.settings = {{"server.salt", "c"}, {"network.offline", "1"}};
  ASSERT_EQ(Start(), "");
  EXPECT_EQ(Settings().Text(Setting::ServerUrl), "https://a");
  EXPECT_EQ(Settings().Text(Setting::ServerSalt), "c");
  EXPECT_TRUE(Settings().Flag(Setting::ServerBoards));
  EXPECT_FALSE(Device().NetworkReachable());
}

TEST_F(PlatformTest, ABadSettingsFileGivesItsLineAndNoSecret) {
  options_.settingsFile = scratch_ / "settings.toml";
  EXPECT_THAT(Start(), HasSubstr("cannot read"));
  const std::pair<const char*, const char*> cases[] = {
      {"[server]\n\nsolt = 'topsecret'", "settings.toml:3: unknown setting server.solt"},
      {"server.boards = 'topsecret'", "settings.toml:1: the setting server.boards must be true or false"},
      {"\nserver.url = ['topsecret']", "settings.toml:2: the setting server.url must be"},
      {"[server]\nsalt = topsecret", "settings.toml:2: "},
  };
  for (const auto& [text, expected] : cases) {
    ASSERT_FALSE(WriteFile(options_.settingsFile, text));
    // Every quoted value in the cases begins with 'to, so finding that in the error would mean
    // that it repeats the secret.
    EXPECT_THAT(Start(), testing::AllOf(HasSubstr(expected), Not(HasSubstr("'to"))));
  }
  // Settings are read before the data folder is made, so a bad file leaves no folder behind.
  EXPECT_FALSE(std::filesystem::exists(options_.dataDir));
}

TEST_F(PlatformTest, TheSimulatedClockKeepsExactTimeOverManySteps) {
  ASSERT_EQ(Start(), "");
  // 216,000 steps of 1/60 second make exactly one hour. 1/60 has no exact binary form, so a clock
  // that let the rounding errors pile up would miss the expected second.
  for (int step = 0; step < 3600 * 60; ++step) AdvanceClock(1.0 / 60);
  EXPECT_EQ(UtcNow(), ParseUtc("2031-03-04T16:20:07Z"));
  EXPECT_EQ(ParseUtc("1970-01-02T00:00:01Z"), UtcTime(86401s));
  for (const char* bad : {"", "2031-02-30T00:00:00Z", "2031-03-04T24:00:00Z", "2031-03-04T15:20:07", "soon"}) {
    EXPECT_EQ(ParseUtc(bad), std::nullopt) << bad;
  }
}

TEST_F(PlatformTest, ASeedRepeatsItsNumbersAndRangesExcludeTheirTop) {
  // Each call starts a new run, which seeds the generator again; without that the second draw
  // would carry on the sequence instead of repeating it.
  const auto draw = [this] {
    Start();
    std::vector<int> numbers(200);
    for (int& number : numbers) number = RandomInt(-1, 2);
    return numbers;
  };
  const auto first = draw();
  EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1));
  EXPECT_EQ(draw(), first);
  options_.seed = 2;
  EXPECT_NE(draw(), first);
  // An empty range gives its lower bound.
  EXPECT_EQ(RandomInt(3, 3), 3);
}

TEST_F(PlatformTest, TheDeviceReadsItsLocaleAndOpensOnlyAddresses) {
  options_.locale = "pt_BR.UTF-8";
  ASSERT_EQ(Start(), "");
  EXPECT_EQ(Device().Language(), "pt");
  // The second link has a colon but would read as an option to a helper program, and the third is
  // a path without a scheme; neither may be opened.
  for (const char* link : {"", "--help:", "/etc/passwd", "https://example.org/?a=1"}) Device().OpenLink(link);
  EXPECT_THAT(Device().OpenedLinks(), ElementsAre("https://example.org/?a=1"));
}

TEST(Md5, MatchesThePublishedVector) { EXPECT_EQ(Md5("a"), "0cc175b9c0f1b6a831c399e269772661"); }

}  // namespace
}  // namespace platform
