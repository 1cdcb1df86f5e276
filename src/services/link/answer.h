#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/records/player.h"
#include "core/save/records/saved_fields.h"

// What the web server answers. All of it comes from outside: check a number before it indexes anything.
namespace zaffrin {

/// What every row of a board shows of its player.
struct BoardPlayer {
  std::string user_id;
  std::string user_name;
  std::string country;
  int index_ava = 0;
  Avatar avatar;
};

struct ItemRank : BoardPlayer {
  int level_max = 0;
  int spend_gem = 0;  ///< Gems ever gained.
  std::string os;

  SAVED_FIELDS(user_id, country, level_max, spend_gem, user_name, os, index_ava, avatar)
};

struct ItemStar : BoardPlayer {
  int level_max = 0;
  int star = 0;
  std::string os;

  SAVED_FIELDS(user_id, country, level_max, star, user_name, os, index_ava, avatar)
};

/// The gem and star boards, best first. Places count from 1.
struct LeaderBoardTopGem {
  std::vector<ItemRank> spend_gem;
  std::vector<ItemStar> star;
  int index_spendgem_user = 0;
  int index_star_user = 0;
  std::string country;
  std::string os;
  ItemRank gem_above;
  ItemStar star_above;

  SAVED_FIELDS(spend_gem, star, index_spendgem_user, index_star_user, country, os, gem_above, star_above)
};

struct ItemRankTournament : BoardPlayer {
  int index = 0;
  int combo5 = 0;
  int like = 0;
  int dish = 0;

  SAVED_FIELDS(index, user_id, user_name, country, combo5, like, dish, index_ava, avatar)
};

/// The player's own standing in a tournament.
struct DataUserTournament {
  std::string country;
  int index = 0;  ///< The place, from 1.
  int combo5 = -1;
  int like = -1;
  int dish = -1;

  SAVED_FIELDS(country, index, combo5, like, dish)
};

struct LeaderBoard_Current {
  std::string name;  ///< "dish", "like" or "combo5"; empty when there is no such tournament.
  std::string date_end;
  DataUserTournament dataUser;
  std::vector<ItemRankTournament> leaderBoard;

  SAVED_FIELDS(name, date_end, dataUser, leaderBoard)
};
using LeaderBoard_Last = LeaderBoard_Current;

struct LeaderBoard_Next {
  std::string date_start;  ///< Empty while a tournament runs.
  std::string name;

  SAVED_FIELDS(date_start, name)
};

struct TournamentEvent {
  LeaderBoard_Next leaderBoard_Next;
  LeaderBoard_Current leaderBoard_Current;
  LeaderBoard_Last leaderBoard_Last;

  SAVED_FIELDS(leaderBoard_Next, leaderBoard_Current, leaderBoard_Last)
};

struct DataCallBackFromSever {
  int status = 0;
  std::string dataSaveToServer;  ///< The server's save, as JSON. It counts only with status 0.
  LeaderBoardTopGem leaderBoard;
  TournamentEvent tourmamentsEvent;

  SAVED_FIELDS(status, dataSaveToServer, leaderBoard, tourmamentsEvent)
};

/// The social network's token for this app, which its profile pictures need.
struct AppAccessToken {
  std::string access_token;
  std::string token_type;

  SAVED_FIELDS(access_token, token_type)
};

/// The server sends one throw-away character before its JSON.
std::optional<DataCallBackFromSever> ReadAnswer(std::string_view body);
std::optional<AppAccessToken> ReadToken(std::string_view body);

}  // namespace zaffrin
