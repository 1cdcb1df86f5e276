#include "bot/autoplay.h"
#include "core/lives/lives.h"
#include "core/save/user_data.h"
#include "map/hub/hub_test.h"
#include "platform/ads.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kLoveWindow[] = "2031-03-04T10:00:00Z";
constexpr char kHalloweenWindow[] = "2031-10-05T10:00:00Z";
constexpr char kLoveScene[] = "selectmapLoveEvent";
constexpr char kHalloweenScene[] = "selectmapHalloween";

/// A player past the events' level with the starter pack bought and the day's reset done, and this record of a season.
std::string SeasonSave(std::string_view record) {
  return fmt::format(R"({{"publicData": {{"buy_startpack": 1, "timeLogin": "12/31/2031 00:00:01"}},
    "eventData": {{{}}}}})",
                     record);
}

/// The love event and halloween, each reached from the world map by the taps that lead to its map.
struct Season {
  const char* name;
  const char* now;
  const char* map;
  const char* record;  ///< Its save record's name.
  const char* extra;   ///< What else its record holds, so that the window keeps it.
  std::vector<std::string> taps;
  const char* back;  ///< The level end panel's way back to the map.
  const char* prize;
  int customer;
};

const Season kSeasons[] = {
    {"love",
     kLoveWindow,
     kLoveScene,
     "dataEventLove",
     R"("show_popup": true)",
     {"btnWomenDay", "SelectLevelControl::PlayNewEvent"},
     "UILoveEventEndGame::BackFoodCourt",
     "love_prize",
     27},
    {"halloween",
     kHalloweenWindow,
     kHalloweenScene,
     "dataHalloween",
     R"("timeEnd": "11/21/2031 00:00:01")",
     {"btnHalloween", "EventHalloween::PlayHalloweenEvent"},
     "UIHalloweenEndGame::BackFoodCourt",
     "halloween_prize",
     35},
};

class SeasonMapTest : public HubTest {
 protected:
  /// Starts on the world map with the season's record at `won` levels, and goes to its map by taps.
  void Reach(const Season& season, int won) {
    Arrive({.now = season.now,
            .progress = "0:30",
            .save = SeasonSave(fmt::format(R"("{}": {{"level_index": {}, {}}})", season.record, won, season.extra))});
    Calm();
    for (const std::string& tap : season.taps) {
      Tap(tap);
      Wait(0.5);
    }
    WaitForScene(season.map);
    Wait(0.5);
    Dismiss();
  }
  /// Nothing but the season's own popups opens by itself on the map.
  static void Calm() {
    platform::Ads().SetOutcome(platform::AdOutcome::Reward);
    Player().rateInGame = true;
    Player().countAdsGem = 99;
    RemoteConfigController::instance->percent_show_freegem = 100;
  }
  /// Starts the level from its node and lets the bot play it through.
  bool Play(const std::string& node) {
    Tap(node);
    Tap("PopUpSelectMap::PlayEvent");
    return Autoplay(driver).won;
  }
  void BackToMap(const Season& season) {
    if (driver.CanTap("AdCard::Close")) Tap("AdCard::Close");
    Tap(season.back);
    WaitForScene(season.map);
    Wait(0.5);
  }
  static int LevelIndex(const Season& season) {
    const EventData& events = User().eventData;
    return season.customer == 27 ? events.dataEventLove.level_index : events.dataHalloween.level_index;
  }
  static bool RewardTaken(const Season& season) {
    const EventData& events = User().eventData;
    return season.customer == 27 ? events.dataEventLove.get_reward : events.dataHalloween.get_reward;
  }
};

TEST_F(SeasonMapTest, TheLoveEventIsAnnouncedOnceAndItsPlayLeadsToItsMap) {
  Enter({.now = kLoveWindow, .progress = "0:30", .save = SeasonSave(R"("dataEventLove": {"show_popup": false})")});
  EXPECT_THAT(Popups(), ElementsAre("love_announcement"));
  EXPECT_TRUE(User().eventData.dataEventLove.show_popup);
  EXPECT_TRUE(User().eventData.dataEventLove.open_event);
  Tap("SelectLevelControl::PlayNewEvent");
  WaitForScene(kLoveScene);
  Wait(0.5);
  Dismiss();
  EXPECT_TRUE(User().useHeartEvent);

  // The map's reward button shows what the thirty levels bring; Back leads to the world map, which shows hearts again.
  Tap("PopupStack::Show(love_preview)");
  EXPECT_THAT(Popups(), ElementsAre("love_preview"));
  Tap("PopupStack::CloseTop");
  Tap("SelectLevelControl::BackCity");
  WaitForScene(WorldMapScene());
  Wait(0.5);
  EXPECT_FALSE(User().useHeartEvent);
  EXPECT_THAT(Popups(), testing::Not(testing::Contains("love_announcement")));
}

TEST_F(SeasonMapTest, AWinMovesTheSeasonOnAndALossCostsStaminaNotAHeart) {
  for (const Season& season : kSeasons) {
    SCOPED_TRACE(season.name);
    Reach(season, 0);
    ASSERT_TRUE(Play("stop0"));
    BackToMap(season);
    EXPECT_EQ(LevelIndex(season), 1);
    EXPECT_EQ(Lives::Count(), 5);

    Tap("stop1");
    Tap("PopUpSelectMap::PlayEvent");
    StandIdle(driver);
    ASSERT_THAT(Popups(), testing::Contains("rescue"));
    Tap("NotiEndGame::close");
    Wait(1);
    BackToMap(season);
    EXPECT_EQ(LevelIndex(season), 1);
    EXPECT_EQ(Player().staminaEvent.stamina, 4);
    EXPECT_EQ(Player().heart, 5);
  }
}

TEST_F(SeasonMapTest, TheThirtiethWinBringsTheFinalRewardPaidOnceByTaps) {
  for (const Season& season : kSeasons) {
    SCOPED_TRACE(season.name);
    Reach(season, 29);
    ASSERT_TRUE(Play("stop29"));
    BackToMap(season);
    EXPECT_EQ(LevelIndex(season), 30);
    ASSERT_THAT(Popups(), ElementsAre(season.prize));
    EXPECT_FALSE(RewardTaken(season)) << "shown is not yet taken";

    const int candies = Player().Item[StringData::ItemCandyRain];
    Tap("EventPrize::Collect");
    Wait(2);
    EXPECT_TRUE(RewardTaken(season));
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Player().Item[StringData::ItemCandyRain], candies + 2);
    const CustomerData& customer = User().dataCustomer.listCustomerDatas.at(season.customer);
    EXPECT_TRUE(customer.unlocked);
    EXPECT_EQ(customer.process, 30);

    // Coming back pays nothing more, and the finished map opens no level.
    LoadingControl::instance->Loading(season.map);
    WaitForScene(season.map);
    Wait(1);
    EXPECT_THAT(Popups(), testing::Not(testing::Contains(season.prize)));
    Dismiss();
    if (driver.CanTap("stop29")) Tap("stop29");
    EXPECT_FALSE(IsShown("level_start"));
    EXPECT_EQ(Player().Item[StringData::ItemCandyRain], candies + 2);
    EXPECT_EQ(LevelIndex(season), 30);

    // The world map no longer offers the finished event.
    Tap("SelectLevelControl::BackCity");
    WaitForScene(WorldMapScene());
    Wait(0.5);
    EXPECT_FALSE(IsShown(season.taps.front()));
  }
}

}  // namespace
}  // namespace zaffrin
