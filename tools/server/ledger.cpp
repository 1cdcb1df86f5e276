/*
 * Stores what players post and composes the answer to each post. Take lets Record write the score
 * and the save in one transaction, and reads the boards and the calendar only after the commit, so
 * they already include the form. Both the boards and the standings go through Ranking, which cuts
 * a sorted result down to what one player gets to see. Take opens a transaction on the ledger's
 * single connection, so calls must not overlap.
 */
#include "server/ledger.h"

namespace server {
namespace {

constexpr size_t kBoardRows = 50;
constexpr int kSaveReturned = 0;
constexpr int kSaveStored = 1;

/// Rows of players, best first, as one player may see them.
struct Ranking {
  // Goes through all rows, not just those of the board, to find a player further down. Someone in
  // row 73 gets place 73, their own row and row 72 above it, while `top` ends at 50.
  Ranking(Json rows, const std::string& player) {
    for (Json& row : rows) {
      const bool theirs = row["player"] == player;
      // Erased before the row is copied anywhere, so that no answer carries the keys of other
      // players.
      row.erase("player");
      // The column holds JSON as text; parsed, it goes out as a value and not as a quoted string.
      row["avatar"] = Json::parse(row["avatar"].get<std::string>());
      const size_t index = &row - &rows.front();
      if (index < kBoardRows) top.push_back(row);
      if (!theirs) continue;
      place = index + 1;
      own = row;
      // The row before has already been through this loop, so it is stripped and parsed too. The
      // leader has nobody above and gets their own row.
      above = rows[index == 0 ? 0 : index - 1];
    }
  }

  Json top = Json::array();
  size_t place = 0;  // from 1; 0 when the player is not on it
  Json own = Json::object();
  Json above = Json::object();
};

}  // namespace

Ledger::Ledger(const std::string& file) : database_(file) {
  database_.Query(R"(CREATE TABLE IF NOT EXISTS players (
      player TEXT PRIMARY KEY, user_id TEXT, user_name TEXT, level_max INT, spend_gem INT, star INT, index_ava INT,
      avatar TEXT, save TEXT))");
  // The upsert in Record relies on this key: one row for each player and week.
  database_.Query("CREATE TABLE IF NOT EXISTS scores (week INT, player TEXT, count INT, PRIMARY KEY (week, player))");
}

Json Ledger::Take(const Submission& form, Time now) {
  std::string save;
  // Takes the write lock at once, not at the first write.
  database_.Query("BEGIN IMMEDIATE");
  try {
    save = Record(form, now);
    database_.Query("COMMIT");
  } catch (const std::exception&) {
    // Undoes a score that was written before the save failed. The caller still gets the exception.
    database_.Query("ROLLBACK");
    throw;
  }
  // An empty string from Record means that the posted save was stored.
  return {{"status", save.empty() ? kSaveStored : kSaveReturned},
          {"dataSaveToServer", save},
          {"leaderBoard", LeaderBoards(form.player)},
          {"tourmamentsEvent", Calendar(form.player, now)}};
}

std::string Ledger::Record(const Submission& form, Time now) {
  // A game that has just started does not know of the tournament, and posts zeros.
  if (const auto tournament = Tournament::Latest(now); now < tournament.End()) {
    // A form without this kind counts as 0, and so does a negative count. The best one stays: 9
    // posted after 12 leaves 12.
    const auto count = form.counts.find(tournament.Kind());
    database_.Query(
        "INSERT INTO scores VALUES (?, ?, max(?, 0)) ON CONFLICT DO UPDATE SET count = max(count, excluded.count)",
        {tournament.week, form.player, count == form.counts.end() ? 0 : count->second});
  }

  // Only a strictly higher level beats the post. With 30 stored, a post at 30 replaces the save,
  // while one at 29 gets the stored save back and leaves the player's row untouched.
  const Json further =
      database_.Query("SELECT save FROM players WHERE player = ? AND level_max > ?", {form.player, form.levelMax});
  if (!further.empty()) return further[0]["save"];
  // Gems and stars can only rise here, whereas the name, level, avatar and save follow the post.
  // user_id is not in the list, so it stays as first stored.
  database_.Query(R"(INSERT INTO players VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET
      user_name = excluded.user_name, level_max = excluded.level_max, spend_gem = max(spend_gem, excluded.spend_gem),
      star = max(star, excluded.star), index_ava = excluded.index_ava, avatar = excluded.avatar, save = excluded.save)",
                  {form.player, form.userId, form.userName, form.levelMax, form.gems, form.stars, form.indexAva,
                   form.avatar, form.save});
  return {};
}

// Ties go to the player whose row was created first, as an update keeps the rowid.
Json Ledger::LeaderBoards(const std::string& player) {
  const Ranking gems(database_.Query(R"(SELECT player, user_id, '' AS country, level_max, spend_gem, user_name,
      'Desktop' AS os, index_ava, avatar FROM players ORDER BY spend_gem DESC, rowid)"),
                     player);
  const Ranking stars(database_.Query(R"(SELECT player, user_id, '' AS country, level_max, star, user_name,
      'Desktop' AS os, index_ava, avatar FROM players ORDER BY star DESC, rowid)"),
                      player);
  return {{"spend_gem", gems.top},
          {"star", stars.top},
          {"index_spendgem_user", gems.place},
          {"index_star_user", stars.place},
          {"country", ""},
          {"os", "Desktop"},
          {"gem_above", gems.above},
          {"star_above", stars.above}};
}

Json Ledger::Calendar(const std::string& player, Time now) {
  const Tournament latest = Tournament::Latest(now);
  const Tournament next{latest.week + 1};
  const bool running = now < latest.End();
  const Json none = {{"name", ""}, {"date_end", ""}, {"dataUser", Json::object()}, {"leaderBoard", Json::array()}};
  // During a tournament the last one is the week before, and the next has no start date. On a
  // weekend `latest` is over: it becomes the last one, the current one is blank, and the next
  // shows its Monday.
  return {{"leaderBoard_Next", {{"date_start", running ? "" : TimeText(next.Start())}, {"name", next.Kind()}}},
          {"leaderBoard_Current", running ? Standings(player, latest) : none},
          {"leaderBoard_Last", Standings(player, running ? Tournament{latest.week - 1} : latest)}};
}

Json Ledger::Standings(const std::string& player, Tournament tournament) {
  // The kind is used three times, hence numbered parameters. Each comparison yields 1 or 0, so the
  // count shows under its own kind and the others are 0.
  const Ranking ranking(database_.Query(R"(SELECT player, row_number() OVER best AS "index", user_id, user_name,
      '' AS country, count * (?2 = 'combo5') AS combo5, count * (?2 = 'like') AS "like", count * (?2 = 'dish') AS dish,
      index_ava, avatar FROM scores JOIN players USING (player) WHERE week = ?1
      WINDOW best AS (ORDER BY count DESC, scores.rowid) ORDER BY "index")",
                                        {tournament.week, tournament.Kind()}),
                        player);
  Json user = {{"country", ""}, {"index", ranking.place}};
  // `own` is an empty object for a player without a score, who thus gets zeros and index 0.
  for (const char* kind : {"combo5", "like", "dish"}) user[kind] = ranking.own.value(kind, 0);
  return {{"name", tournament.Kind()},
          {"date_end", TimeText(tournament.End())},
          {"dataUser", user},
          {"leaderBoard", ranking.top}};
}

}  // namespace server
