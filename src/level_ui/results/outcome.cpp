/*
 * Settles the end of a world level in the save. PayWin counts streaks and competitions, pays
 * coins, gives the tier's prizes unless the level was already finished, and then unlocks, saves
 * and reports. PayDoubleCoins adds a further payout, and CountLoss records a defeat and takes a
 * life. The helpers read the running level through GameManager and leave in DataPlayScenes what
 * the map is to show.
 */
#include "level_ui/results/outcome.h"

#include "core/lives/lives.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/tables/world_tables.h"
#include "engine/log.h"
#include "events/calendar/event_manager.h"
#include "level/game_manager.h"
#include "level_ui/level_reports.h"
#include "level_ui/rescue/mission_reminder.h"
#include "services/analytics/metrics_control.h"
#include "services/analytics/milestones.h"
#include "services/analytics/mission_counter.h"
#include "services/top_up/spend_gems.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

using Property = Analytics::USER_PROPERTIES_TYPE;

constexpr int kRovuShare = 10;
constexpr int kTopBattlePassLevel = 30;
/// The value of `show_slot_machine_ads_item` that turns the slot machine off.
constexpr int kNoSlotMachine = 2;

const GameManager& Level() { return *GameManager::instance; }
const BaseMap& Tier() { return *Level().baseMap; }
const TuningValues& Tuning() { return *RemoteConfigController::instance; }

// Creates the record on first use, so the separate payment steps all fill the same one.
StructSelectMap& HandOver() {
  if (!DataPlayScenes->newData) DataPlayScenes->newData.emplace();
  return *DataPlayScenes->newData;
}

/// Goals of coins and of combo points count coins already, their combo bonuses included.
bool GoalCountsCoins() {
  return Tier().levelTarget == TypeLevelTarget::gold || Tier().levelTarget == TypeLevelTarget::combo;
}

int CoinsForPieces(int pieces) {
  // With scaleGold at 5, 12 pieces pay 60 coins, or 120 with the doubler on.
  return pieces * Tier().scaleGold * (Level().IsBoosterOn(Booster::kPriceDoubler) ? 2 : 1);
}

void CreditCoins(int coins, std::string_view placement) {
  Credit({StringData::ItemCoin, coins}, placement);
  MetricsControl::instance->LogUserProperties(Property::sort_currency_current, Player().Coin.at(Player().selectworld));
}

void CountForCompetitions() {
  // The tournament state is the index, so its values must stay within 0 to 3 and in this order.
  // State 0 adds nothing.
  const int scores[] = {0, Level().countDishTournament, Level().countLikeTournament, Level().countCombo5Tournament};
  User().eventData.dataTournament.count_item += scores[static_cast<int>(User().tournamentState)];

  DataBattlePass& pass = User().eventData.dataBattlePass;
  if (pass.level < kTopBattlePassLevel && EventManager::CheckBattlePass()) pass.exp += Level().countCustomer;

  CountMission("win_level", 1);
  CountMission("win_level_not_lose", 1);
  // Read before PayTierPrizes raises it, so 2 and 3 still mean that the second or third tier was
  // the one just played.
  const int tier = PlayedRecord().indexChil;
  if (tier == 2 || tier == 3) CountMission(fmt::format("win_level_tier{}", tier), 1);
}

void PayCoins(int coin, bool onStreak, Winnings& won) {
  // A coin goal already includes the combo, which is taken out here and added back in the score. A
  // count of 100 with a combo of 20 gives a line of 80 and a score of 100, and a streak adds 10.
  won.coinLine = GoalCountsCoins() ? coin - won.combo : CoinsForPieces(coin);
  const int score = won.coinLine + won.combo;
  won.streakCoins = onStreak ? score / kRovuShare : 0;
  CreditCoins(score + won.streakCoins, "level_win");
  // The record leaves out the streak coins, so holding Rovu pieces does not raise it.
  PlayedRecord().highScore = std::max(PlayedRecord().highScore, score);
  HandOver().gold = GoalCountsCoins() ? score + won.streakCoins : coin;
}

void PayTierPrizes(Winnings& won) {
  if (Tier().level == User().levelSave.levelUnlock + 1) {
    engine::LogDebug("Init3.1");
  } else {
    engine::LogDebug("Init3.2");
  }
  ++Player().star;
  // The stored value is the offered tier's index plus one, so moving to the next tier takes plus
  // two. A record of 0 or 1 becomes 2, and 3 becomes 4.
  PlayedRecord().indexChil = NextTierIndex() + 2;

  won.key = Tier().isKey;
  if (won.key) {
    ++User().levelSave.curKey;
    HandOver().key = 1;
  }
  won.ticket = Tier().isTicket && Tuning().show_slot_machine_ads_item != kNoSlotMachine;
  if (won.ticket) Credit({StringData::ItemTicket, 1});

  won.gems = Tier().countItemBonus;
  if (won.gems > 0) Credit({StringData::ItemGem, won.gems}, "game_play");
  Milestones::CountGemsWon(won.gems);
}

/// The newest level opens the next, up to its stage's gate.
void UnlockNextLevel() {
  DataLevelSave& progress = User().levelSave;
  // levelUnlock counts from 0 and the table's level from 1: with levelUnlock at 7, only a win on
  // level 8 goes further.
  if (Tier().level != progress.levelUnlock + 1) return;
  if (progress.levelUnlock < User().Stage().maxLevel) {
    int& next_tier = progress.saveMap[++progress.levelUnlock].indexChil;
    // Raises an untouched record to its first tier but keeps any progress it already has.
    next_tier = std::max(next_tier, 1);
  }
  // This report is what raises `levelMax`.
  MetricsControl::instance->LogUserProperties(Property::level_unlock, Tier().level);
}

int GemIconsForMap(const Winnings& won) {
  if (won.extra || Tuning().spend != "true") return won.gems;
  // Icons do not match the amount: up to 2 gems fly as one icon, and 3 or more as two.
  return won.gems > 2 ? 2 : 1;
}

}  // namespace

DataLevel& PlayedRecord() { return User().levelSave.saveMap[Tier().level - 1]; }

// Records of 0 and 1 both give the first tier, and the upper clamp holds finished levels at 3.
int NextTierIndex() { return std::clamp(PlayedRecord().indexChil - 1, 0, kTiers); }

Winnings PayWin(int coin, int combo, int rovuPieces) {
  Tutorial& streaks = Player().tutorial;
  streaks.thualientiep = 0;
  ++streaks.choilientiep;
  ++streaks.recomendUpgrade;
  CountForCompetitions();

  // `extra` must be read before PayTierPrizes moves the record on, or the win that completes the
  // last tier would count as a repeat and pay no prizes.
  Winnings won{.combo = combo, .extra = PlayedRecord().indexChil >= DataLevel::kFinished};
  PayCoins(coin, rovuPieces >= 1, won);
  if (won.extra) {
    DataPlayScenes->isFinishExtra = Tier().level - 1;
  } else {
    PayTierPrizes(won);
  }
  // Read after the prizes, so the tier just won is included.
  won.stars = NextTierIndex();
  User().levelSave.lastLevel = Tier().level - 1;
  UnlockNextLevel();
  User().SaveDataLevel(User().levelSave, Player().selectworld);
  User().SaveSoon();

  DataPlayScenes->isRunAnim = true;
  // A second Rovu piece only flies one more gem on the map.
  HandOver().spoon = GemIconsForMap(won) + (rovuPieces >= 2 ? 1 : 0);

  ReportGemBalance();
  ReportLevelWon();
  PlayingMission::CountWin();
  Milestones::CountLevelWon();
  return won;
}

int PayDoubleCoins(int coin, int combo) {
  const int by_pieces = combo + CoinsForPieces(coin);
  int coins = 0;
  // With the unlimited ad the payout is halved and nothing is used up: a gold goal of 101 pays 50.
  // Otherwise it pays the full 101 and takes one from the remaining count.
  if (Tuning().infinity_ads_x2_coin != 0) {
    coins = (Tier().levelTarget == TypeLevelTarget::gold ? coin : by_pieces) / 2;
  } else {
    coins = GoalCountsCoins() ? coin : by_pieces;
    --Player().countAdsx2Coin;
  }
  CreditCoins(coins, "level_win_x2");
  return coins;
}

void CountLoss(bool ruleBroken) {
  Tutorial& streaks = Player().tutorial;
  ++streaks.thualientiep;
  ++streaks.choilientiep;
  // A loss pushes this counter twice as far as a win does.
  streaks.recomendUpgrade += 2;

  Milestones::CountLevelLost();
  CountMission("lose_level", 1);
  if (MissionCounter::current) MissionCounter::current->resetMissionCount("win_level_not_lose");
  PlayingMission::CountLoss();
  ReportLevelLost(ruleBroken);
  // A finished level can be lost too, and its index is 3, so lose_number needs an entry there for
  // at() not to throw.
  ++PlayedRecord().lose_number.at(NextTierIndex());
  Lives::Spend();
}

}  // namespace zaffrin
