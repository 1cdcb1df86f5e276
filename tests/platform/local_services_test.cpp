/*
 * Exercises reminders, links, analytics files and picture checks through their real services, in a
 * scratch folder and mostly on a simulated clock. Start() begins a run with the current options_
 * and returns an empty string on success, so options are changed before it, and a second Start()
 * in one test plays the next run. The tests move the clock first and then call Poll(), which lets
 * due reminders show.
 */
#include <thread>

#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/fixture.h"
#include "platform/picture.h"
#include "platform/reminders.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

TEST_F(PlatformTest, AReminderShowsWhenDueInItsOwnRunAndIsOnlyListedInTheNext) {
  ASSERT_EQ(Start(), "");
  Reminders().Schedule({.id = 1, .due = UtcNow() + 10s});
  Reminders().Schedule({.id = 2, .due = UtcNow() + 5s});
  Reminders().Schedule({.id = 3, .text = "Come back", .due = UtcNow() + 1h});
  Reminders().Cancel(2);
  // At 9 seconds reminder 2, due at 5, would have shown but for its Cancel, while reminder 1, due
  // at 10, is still a second away.
  AdvanceClock(9);
  platform_->Poll();
  EXPECT_THAT(Reminders().Shown(), IsEmpty());
  AdvanceClock(1);
  platform_->Poll();
  EXPECT_THAT(Reminders().Shown(), ElementsAre(Field(&Reminder::id, 1)));

  *options_.simulatedStart += 2h;
  options_.deepLink = "zaffrin://open?call_back=cupcake";
  ASSERT_EQ(Start(), "");
  // This run starts an hour after reminder 3 fell due, yet Poll() must leave it in Scheduled() and
  // not show it.
  platform_->Poll();
  EXPECT_THAT(Reminders().Shown(), IsEmpty());
  EXPECT_THAT(Reminders().Scheduled(), ElementsAre(Field(&Reminder::text, "Come back")));
  EXPECT_EQ(Reminders().TakeOpener(), "cupcake");
  EXPECT_EQ(Reminders().TakeOpener(), "");
}

TEST_F(PlatformTest, ARealDesktopOpensLinksWithoutAShellAndHearsOfAClickedReminder) {
  // Stand-ins for the two helpers, which note their arguments. The notification is clicked at once.
  for (const char* helper : {"xdg-open", "notify-send"}) {
    // Each argument is logged in its own brackets, so a split or joined one would show, and the
    // closing ] tells the polling lambda below that the log has been written.
    ASSERT_FALSE(WriteFile(scratch_ / helper, "#!/bin/sh\necho default\nprintf '[%s]' \"$@\" > \"$0.log\"\n"));
    std::filesystem::permissions(scratch_ / helper, std::filesystem::perms::owner_all);
  }
  const auto arguments = [this](const char* log) {
    std::string text;
    for (int tries = 0; tries < 6000 && !text.ends_with("]"); ++tries) {
      std::this_thread::sleep_for(5ms);
      text = ReadFile(scratch_ / log).value_or("");
    }
    return text;
  };
  options_.simulatedStart.reset();
  ASSERT_EQ(Start(), "");
  const std::string path = std::getenv("PATH");
  setenv("PATH", scratch_.c_str(), 1);
  Device().OpenLink("https://example.org/$(id); x");
  Reminders().Schedule({.id = 1, .title = "-t", .text = "Come back", .due = UtcNow(), .callBack = "cupcake"});
  platform_->Poll();
  setenv("PATH", path.c_str(), 1);

  EXPECT_EQ(arguments("xdg-open.log"), "[https://example.org/$(id); x]");
  EXPECT_THAT(arguments("notify-send.log"), testing::EndsWith("[--][-t][Come back]"));
  Reminders().ClearShown();
  EXPECT_EQ(Reminders().TakeOpener(), "cupcake");
}

TEST_F(PlatformTest, TheAnalyticsFilesStayBounded) {
  ASSERT_EQ(Start(), "");
  // 500 events of 10,001 bytes make about 5 MB, over twice the limit checked below, so older
  // events have to go. The \xFF byte is not valid UTF-8.
  const AnalyticsParameter filler[] = {{"filler", std::string(10'000, 'x') + "\xFF"}};
  for (int i = 0; i < 500; ++i) Analytics().LogEvent("big", filler);
  Analytics().LogEvent("last");
  size_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DataDir())) total += entry.file_size();
  EXPECT_LT(total, 2'300'000u);
  EXPECT_THAT(*ReadFile(DataDir() / "analytics.jsonl"), testing::HasSubstr(R"({"event":"last","parameters":{})"));
}

TEST(Pictures, OnlyWholePicturesOfASensibleSizePass) {
  using namespace std::string_literals;
  const std::string png =
      "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x06\0\0\0\x1F\x15\xC4\x89\0\0\0\nIDATx\x9C\x63\0\1\0\0\5\0\1\r"
      "\n"
      "-\xB4\0\0\0\0IEND\xAE\x42\x60\x82"s;
  EXPECT_TRUE(IsPicture(png));
  std::string jpeg = EncodeAsJpeg(png).value();
  EXPECT_TRUE(IsPicture(jpeg));
  // The height follows two marker bytes, two length bytes and one precision byte, so offset 5 is
  // its high byte, and 0x10 there means at least 4096.
  jpeg[jpeg.find("\xFF\xC0") + 5] = 0x10;  // Over 4,000 pixels high.
  // The first 40 bytes of the PNG hold its signature and whole IHDR chunk, 33 bytes, and break off
  // inside the next chunk's header.
  for (const std::string& bytes : {""s, "<svg/>"s, png.substr(0, 40), jpeg}) EXPECT_FALSE(IsPicture(bytes));
}

}  // namespace
}  // namespace platform
