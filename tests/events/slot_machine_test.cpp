/*
 * Drives the slot machine popup through its buttons and checks that the draw, the reels and the
 * payment agree. Saved builds the starting save, and Now takes a snapshot of what a spin may
 * change; the tests adjust one snapshot by hand and compare it with a later one. PayLine and
 * SpinAndCollect read DailySpin::instance and the reel nodes, so the popup must be open first.
 * ShowsPatternOf ties a drawn reward to the symbols on show.
 */
#include <map>

#include "core/tables/base_data_all.h"
#include "events/slot_machine/daily_spin.h"
#include "events/slot_machine/slot_table.h"
#include "map/hub/hub_test.h"
#include "platform/ads.h"
#include "platform/random.h"

namespace zaffrin {
namespace {

using testing::Contains;

// Both a row of SlotMachineTable() and a value of DailySpin::indexReward.
constexpr int kJackpot = 17;
// Id of the daily mission whose curValue rises by one with a spin.
constexpr int kRotaSpin = 35;

/// A player in world 0 whose daily reset is done, with these spin tickets and gems.
std::string Saved(int tickets, int gems = 0, std::string_view more = "") {
  // Doubled braces are fmt's escape for literal ones. The tickets land in Item[9], and the extra
  // text follows the array directly inside publicData, so it must be empty or begin with a comma.
  return fmt::format(R"({{"publicData": {{"buy_startpack": 1, "timeLogin": "03/05/2031 00:00:01", "Gem": {},
    "Item": [0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0]{}}}}})",
                     gems, tickets, more);
}

/// What a spin can change.
struct Holdings {
  int coins, gems, tickets, items, customers;
  // Defaulting this operator also declares operator==, which EXPECT_EQ needs to compare whole
  // snapshots.
  auto operator<=>(const Holdings&) const = default;
};

// Returns copies, so a snapshot taken before a spin keeps its old values. Items are summed over
// the slots below ItemTicket: a comparison sees how many were won, not which, and tickets are not
// counted twice.
Holdings Now() {
  const PublicData& player = Player();
  int items = 0;
  for (int slot = 0; slot < StringData::ItemTicket; ++slot) items += player.Item[slot];
  int customers = 0;
  for (const CustomerData& customer : User().dataCustomer.listCustomerDatas) customers += customer.unlocked;
  return {player.Coin[0], player.Gem, player.Item[StringData::ItemTicket], items, customers};
}

class SlotMachineTest : public HubTest {
 protected:
  // The wait lets the popup arrive before the stack is read. A failed ASSERT leaves this helper,
  // not the test that called it.
  void Open() {
    Tap("btn777");
    Wait(0.8);
    ASSERT_EQ(TopPopup(), "slot_machine");
  }
  /// The symbols on the pay line, reel by reel.
  std::vector<int> PayLine() const {
    std::vector<int> symbols;
    for (int reel = 0; reel < 3; ++reel) {
      const engine::Sprite shown =
          NodeAt(fmt::format("slot_machine/reel{}/symbol3", reel)).Get<engine::Image>()->sprite();
      // Looks the shown sprite up among the machine's symbols 0 to 5. No match gives 6, which fits
      // none of the patterns in ShowsPatternOf.
      int symbol = 0;
      while (symbol < 6 && DailySpin::instance->Symbol(symbol) != shown) ++symbol;
      symbols.push_back(symbol);
    }
    return symbols;
  }
  /// Spins, collects what waits for Collect, and answers what was drawn.
  int SpinAndCollect() {
    Tap("DailySpin::Spin");
    // Outlasts the turning of the reels, so that Collect can be tapped and the pay line has
    // settled.
    Wait(4.1);
    const int drawn = DailySpin::instance->indexReward;
    // Rewards 0 to 14 are coins, gems and tickets and are paid without a tap. From 15 on, the
    // item, the customer and the jackpot wait for the button.
    if (drawn > 14) Tap("DailySpin::CollectReward");
    Wait(2);
    return drawn;
  }
};

/// Whether the reels show the pattern of that reward.
bool ShowsPatternOf(int reward, std::vector<int> reels) {
  // Reward to symbol, for three alike: reward 17 wants 5, 5, 5.
  const std::map<int, int> triples = {{6, 0}, {12, 1}, {14, 4}, {15, 2}, {16, 3}, {17, 5}};
  // Reward to symbol, for two alike and one plain: reward 7 accepts 3, 0, 3 but not 3, 5, 3.
  const std::map<int, int> pairs = {{5, 0}, {7, 3}, {8, 2}, {10, 1}, {11, 5}, {13, 4}};
  const auto plain = [](int symbol) { return symbol >= 0 && symbol < 4; };
  if (triples.contains(reward)) return reels == std::vector<int>(3, triples.at(reward));
  if (pairs.contains(reward)) {
    const int symbol = pairs.at(reward);
    // With three alike this is the end iterator. The count is tested first below, so it is not
    // dereferenced then.
    const auto odd = std::ranges::find_if(reels, [&](int s) { return s != symbol; });
    return std::ranges::count(reels, symbol) == 2 && plain(*odd);
  }
  // Sorting brings equal symbols together for adjacent_find and puts the highest last. Reward 9
  // accepts 5, 0, 2, which becomes 0, 2, 5.
  std::ranges::sort(reels);
  const bool distinct = std::ranges::adjacent_find(reels) == reels.end();
  if (reward == 9) return reels[2] == 5 && plain(reels[0]) && plain(reels[1]) && distinct;
  // Rewards 0 to 4 remain, shown by three different plain symbols such as 2, 0, 3.
  return distinct && std::ranges::all_of(reels, plain);
}

TEST_F(SlotMachineTest, EachSpinPaysWhatItsReelsShowOnceAndCountsForTheMission) {
  // Fourteen tickets cover the fourteen spins even if none is won. get_customer_spin is already
  // set, the state in which the first customer's test ends.
  Arrive({.seed = 7, .progress = "0:30", .save = Saved(14, 0, R"(, "get_customer_spin": true)")});
  ASSERT_THAT(User().dailymission.itemDailyMissions,
              Contains(testing::Optional(testing::Field(&ItemDailyMission::id, kRotaSpin))))
      << "the slot machine's mission joins the day's draw";
  // Its Go leads to the machine.
  Tap("SelectLevelControl::OpenDailyMission");
  Tap("DailyMissionUI::Go(2)");
  Wait(1);
  ASSERT_EQ(TopPopup(), "slot_machine");
  const std::vector<BaseDataSlotMachine>& table = SlotMachineTable();
  for (int spin = 0; spin < 14; ++spin) {
    SCOPED_TRACE(spin);
    // Starts afresh from the present holdings, so a miss in one spin does not spill into the next.
    // A ticket prize comes on top of the ticket spent: 5 tickets and a prize of 2 make 6.
    Holdings expected = Now();
    expected.tickets -= 1;
    const int drawn = SpinAndCollect();
    ASSERT_LT(drawn, kJackpot) << "no jackpot before the 50th spin";
    EXPECT_TRUE(ShowsPatternOf(drawn, PayLine())) << drawn;
    // In a table row indexReward is the amount to pay, while DailySpin::indexReward is the number
    // of the row.
    const int amount = table[drawn].indexReward;
    if (drawn <= 6)
      expected.coins += amount;
    else if (drawn <= 12)
      expected.gems += amount;
    else if (drawn <= 14)
      expected.tickets += amount;
    else if (drawn == 15)
      expected.items += 1;
    else
      expected.customers += 1;
    // Comparing the whole snapshot also shows that nothing else was paid.
    EXPECT_EQ(Now(), expected);
    EXPECT_EQ(TextAt("tickets/value"), std::to_string(expected.tickets));
  }
  // Slots may be empty, hence the test before the id is read. The assertion at the start makes
  // sure that the mission is there to be found.
  for (const auto& slot : User().dailymission.itemDailyMissions) {
    if (slot && slot->id == kRotaSpin) {
      EXPECT_EQ(slot->curValue, 14);
    }
  }
}

// Calls RandomReward directly, with no reels and no payment, to compare many draws with the table.
TEST_F(SlotMachineTest, DrawsFollowTheTableWeightsAndTheJackpotComesOnlyFromTheFiftiethSpin) {
  Arrive({.seed = 3, .progress = "0:30", .save = Saved(1, 0, R"(, "get_customer_spin": true)")});
  Open();
  const std::vector<BaseDataSlotMachine>& table = SlotMachineTable();
  for (const bool jackpotDue : {false, true}) {
    SCOPED_TRACE(jackpotDue);
    constexpr int kDraws = 60000;
    std::vector<int> drawn(table.size());
    for (int i = 0; i < kDraws; ++i) {
      // Put back before each draw, because a jackpot sets the count to 0. The values 49 and 50
      // stand on either side of the threshold.
      Player().spin = jackpotDue ? 50 : 49;
      DailySpin::instance->RandomReward();
      ++drawn.at(DailySpin::instance->indexReward);
      if (DailySpin::instance->indexReward == kJackpot) {
        EXPECT_EQ(Player().spin, 0);
      }
    }
    double total = 0;
    // The percent column is used as a weight and divided by this total, so it need not add up to
    // 100. Before the jackpot is due its weight is left out, which raises the other shares.
    for (size_t i = 0; i < table.size(); ++i) total += i == kJackpot && !jackpotDue ? 0 : table[i].percent;
    for (size_t i = 0; i < table.size(); ++i) {
      const double share = (i == kJackpot && !jackpotDue ? 0 : table[i].percent) / total;
      // Standard deviation of a binomial count. A share of 0.1 expects 6000 of 60000 draws with a
      // sigma of about 73.5, so the check allows about 295 either way.
      const double sigma = std::sqrt(kDraws * share * (1 - share));
      EXPECT_NEAR(drawn[i], kDraws * share, 4 * sigma + 1) << "reward " << i;
    }
  }
}

TEST_F(SlotMachineTest, TheFirstCustomerWaitsForCollectAcrossAClosingAndIsGivenOnce) {
  Arrive({.seed = 1, .progress = "0:30", .save = Saved(2)});
  Open();
  const Holdings before = Now();
  Tap("DailySpin::Spin");
  Tap("DailySpin::ClosePopup");
  Wait(0.8);
  EXPECT_EQ(TopPopup(), "slot_machine") << "no closing while the reels turn";
  Wait(4.1);
  ASSERT_EQ(DailySpin::instance->indexReward, 16) << "this seed brings the customer";
  EXPECT_EQ(PayLine(), std::vector<int>(3, 3));
  // A reference into the save, so the checks after Collect see the current state; the pieces are
  // copied to compare against. The customer is already unlocked here, before Collect.
  const CustomerData& first = User().dataCustomer.listCustomerDatas[20];
  EXPECT_TRUE(first.unlocked);
  const int pieces = first.process;
  EXPECT_EQ(pieces, Tables().listBaseCustomer[20].piece_unlock);

  Tap("DailySpin::ClosePopup");
  Wait(1);
  Open();
  // The reopened machine still holds the reward, and Spin stays locked until it is collected.
  EXPECT_FALSE(driver.CanTap("DailySpin::Spin"));
  Tap("DailySpin::CollectReward");
  Wait(2);
  EXPECT_EQ(first.process, pieces);
  EXPECT_EQ(Now().customers, before.customers + 1);
  EXPECT_TRUE(driver.CanTap("DailySpin::Spin"));
  EXPECT_TRUE(Player().get_customer_spin);
}

TEST_F(SlotMachineTest, TheJackpotPaysTheSixThingsItShowsOnCollectAndStartsTheCountAgain) {
  // The count goes up before the draw, so 49 in the save makes the next spin the fiftieth.
  Arrive({.progress = "0:30", .save = Saved(5, 0, R"(, "get_customer_spin": true, "spin": 49, "spin_no_reset": 49)")});
  Open();
  const std::vector<int> items = Player().Item;
  const int gems = Player().Gem;
  // Seeded here, the draw does not hang on what the map drew as it opened.
  platform::SeedRandom(102);
  Tap("DailySpin::Spin");
  Wait(4.1);
  ASSERT_EQ(DailySpin::instance->indexReward, kJackpot) << "this seed's fiftieth spin brings the jackpot";
  EXPECT_EQ(PayLine(), std::vector<int>(3, 5));
  EXPECT_THAT(Texts(), Contains("Jackpot!"));
  EXPECT_EQ(Player().Gem, gems) << "nothing before Collect";
  Tap("DailySpin::CollectReward");
  Wait(2);
  std::vector<int> gained = Player().Item;
  for (size_t i = 0; i < gained.size(); ++i) gained[i] -= items[i];
  // Time, price doubler, crazy combo and second chance, as the cells show, and the spin's ticket.
  EXPECT_EQ(gained, (std::vector<int>{0, 1, 0, 1, 1, 0, 0, 1, 0, -1, 0, 0}));
  EXPECT_EQ(Player().Gem, gems + 200);
  // A lower bound, since the clock has run on since Collect.
  EXPECT_GT(TimeLeft(Player().timeunlimitheart), std::chrono::minutes(29));
  // The two counters part here: the jackpot sets spin to 0, while spin_no_reset goes on from 49 to
  // 50.
  EXPECT_EQ(Player().spin, 0);
  EXPECT_EQ(Player().spin_no_reset, 50);
  Tap("DailySpin::ClosePopup");
  Wait(1);
  Open();
  EXPECT_FALSE(IsShown("pack_button")) << "the count since the jackpot starts again";
}

TEST_F(SlotMachineTest, ASpinCutShortByAQuitIsPaidOnce) {
  Arrive({.seed = 5, .progress = "0:30", .save = Saved(3, 0, R"(, "get_customer_spin": true)")});
  Open();
  Holdings expected = Now();
  Tap("DailySpin::Spin");
  // Well short of the reels' stop, yet the reward is already drawn.
  Wait(1);
  const int drawn = DailySpin::instance->indexReward;
  // The expectation below covers rewards 0 to 15; a customer or a jackpot would need other fields.
  ASSERT_LT(drawn, 16);
  const int amount = drawn == 15 ? 1 : SlotMachineTable()[drawn].indexReward;
  expected.tickets -= 1;
  (drawn <= 6    ? expected.coins
   : drawn <= 12 ? expected.gems
   : drawn <= 14 ? expected.tickets
                 : expected.items) += amount;
  Restart();
  EXPECT_EQ(Now(), expected);
  // The first comparison shows that the restart paid the spin. Going on to the map must not pay it
  // again.
  GoToMap();
  Dismiss();
  EXPECT_EQ(Now(), expected);
}

TEST_F(SlotMachineTest, WithoutTicketsTheTopUpSellsThemForAnAdGemsOrMoney) {
  Arrive({.progress = "0:30", .save = Saved(0, 60)});
  Open();
  Tap("DailySpin::Spin");
  Wait(0.8);
  ASSERT_EQ(TopPopup(), "ticket_top_up");

  // With no ad to show, the tap must end in a notice and give no ticket.
  platform::Ads().SetOutcome(platform::AdOutcome::None);
  Tap("GetMoreTicket::BuyTicketAds");
  Wait(0.5);
  EXPECT_EQ(TopPopup(), "no_ads");
  Tap("NoAdsControl::Close");
  Wait(0.8);
  EXPECT_EQ(Now().tickets, 0);

  platform::Ads().SetOutcome(platform::AdOutcome::Reward);
  Tap("GetMoreTicket::BuyTicketAds");
  Wait(1.5);
  EXPECT_EQ(TopPopup(), "slot_machine");
  EXPECT_EQ(Now().tickets, 1);
  EXPECT_EQ(TextAt("tickets/value"), "1");
  EXPECT_EQ(Player().countAdsSpin, 1);

  // The day's ads used up, the button gives way to a countdown to the daily reset.
  Player().countAdsSpin = 5;
  Tap("DailySpin::OpenGetMoreTicket");
  Wait(0.8);
  EXPECT_FALSE(IsShown("ticket_top_up/ad/choice/button"));
  // Compares hours and minutes, as the seconds run on while the test waits.
  EXPECT_EQ(TextAt("ad_later/timer/time").substr(0, 5), "08:39") << "one second after midnight";

  Tap("GetMoreTicket::BuyTicketGem");
  Wait(1);
  // Five tickets for 50 gems: 1 becomes 6 and 60 becomes 10. The 10 left do not cover a second
  // purchase, which opens the gem top-up and takes nothing.
  EXPECT_EQ(Now().tickets, 6);
  EXPECT_EQ(Now().gems, 10);
  Tap("DailySpin::OpenGetMoreTicket");
  Tap("GetMoreTicket::BuyTicketGem");
  Wait(0.8);
  EXPECT_EQ(TopPopup(), "gem_top_up");
  EXPECT_EQ(Now().tickets, 6);
  EXPECT_EQ(Now().gems, 10);
  // Uncovers the ticket top-up, which is still open beneath and is needed for the next tap.
  PopupStack::instance->CloseTop();
  Wait(0.8);

  Tap("GetMoreTicket::BuyIap");
  Wait(1);
  EXPECT_EQ(Now().tickets, 16);
  EXPECT_EQ(TextAt("tickets/value"), "16");
}

TEST_F(SlotMachineTest, TheTicketPackIsOfferedFromTheTwentiethSpinAndSoldOnce) {
  Arrive({.progress = "0:30", .save = Saved(1, 0, R"(, "spin": 20, "spin_no_reset": 20)")});
  Open();
  ASSERT_TRUE(IsShown("pack_button"));
  Tap("DailySpin::ClickTicketPack");
  const Holdings before = Now();
  Tap("DailySpin::BuyTicketPack");
  Wait(0.1);
  EXPECT_EQ(Now().tickets, before.tickets + 100);
  EXPECT_EQ(TextAt("tickets/value"), std::to_string(before.tickets + 100)) << "the tickets show at once";
  // Fifteen in total over the slots that Now sums, apart from the 100 tickets.
  EXPECT_EQ(Now().items, before.items + 15);
  EXPECT_TRUE(Player().buy_ticket_pack);
  EXPECT_TRUE(IsAhead(Player().timeunlimitheart));
  Wait(1);
  EXPECT_EQ(TopPopup(), "slot_machine");
  EXPECT_FALSE(IsShown("pack_button"));
}

}  // namespace
}  // namespace zaffrin
