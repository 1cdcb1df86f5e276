#include "services/link/answer.h"

#include "core/save/record_codec.h"

namespace zaffrin {
namespace {

/// The popups make a row for each entry.
constexpr size_t kLongestBoard = 100;

/// Half as much again as a finished game's save and full boards hold (about 10,500). Reading this many takes some 8 ms,
/// within a frame; a bloated answer of empty values could otherwise hold one frame for 20 ms or more.
constexpr int kMostValues = 16'000;

bool IsBloated(std::string_view json) {
  return std::ranges::count_if(json, [](char c) { return c == ',' || c == '[' || c == '{'; }) > kMostValues;
}

void Shorten(auto&... boards) { (boards.resize(std::min(boards.size(), kLongestBoard)), ...); }

}  // namespace

std::optional<DataCallBackFromSever> ReadAnswer(std::string_view body) {
  // The first character may take several bytes, as a byte-order mark does.
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  if (body.empty() || IsBloated(body)) return std::nullopt;
  do {
    body.remove_prefix(1);
  } while (!body.empty() && continues(body.front()));

  DataCallBackFromSever answer;
  AbsentMembers absent;
  if (!FromJson(body, answer, &absent)) return std::nullopt;
  if (absent.contains("status")) answer.dataSaveToServer.clear();
  TournamentEvent& tournaments = answer.tourmamentsEvent;
  Shorten(answer.leaderBoard.spend_gem, answer.leaderBoard.star, tournaments.leaderBoard_Current.leaderBoard,
          tournaments.leaderBoard_Last.leaderBoard);
  return answer;
}

std::optional<AppAccessToken> ReadToken(std::string_view body) {
  AppAccessToken token;
  if (IsBloated(body) || !FromJson(body, token)) return std::nullopt;
  return token;
}

}  // namespace zaffrin
