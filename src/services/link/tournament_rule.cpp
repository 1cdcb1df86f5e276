/*
 * Brings the saved tournament record into line with a calendar from the server. A next
 * tournament's start date takes precedence over a running one's end date, and with neither the
 * record stays as it is. The dates kept in the record tell a new tournament from one already
 * known.
 */
#include "services/link/tournament_rule.h"

#include "services/link/answer.h"

namespace zaffrin {
namespace {

void AwaitNext(DataTournament& record, const TournamentEvent& calendar, TournamentRule rule) {
  // The same start date answered again leaves isShowPopup as it was.
  if (record.timeStart != calendar.leaderBoard_Next.date_start) {
    record.timeStart = calendar.leaderBoard_Next.date_start;
    record.isShowPopup = false;
  }
  User().tournamentState = UserData::TournamentState::None;
  record.count_item = 0;

  if (rule == TournamentRule::kLeaderboard) return;
  // A user answer flags the reward only if the calendar also names an ended tournament.
  if (rule == TournamentRule::kUser && calendar.leaderBoard_Last.date_end.empty()) return;
  if (record.index_rank != 0) record.isGetRewardEnd = true;
}

void JoinRunning(DataTournament& record, const LeaderBoard_Current& running, TournamentRule rule) {
  if (record.timeEnd != running.date_end) {
    // A new end date resets the record, rank and reward flag included; these two rules carry the
    // notice and start date over.
    const bool keepsNotice = rule == TournamentRule::kStartUp || rule == TournamentRule::kUser;
    record = keepsNotice ? DataTournament{.isShowPopup = record.isShowPopup, .timeStart = record.timeStart}
                         : DataTournament();
    record.timeEnd = running.date_end;
  }
  // A name missing from the table leaves the earlier kind in place.
  for (const auto& [name, state] : kTournamentKinds) {
    if (name == running.name) User().tournamentState = state;
  }
}

}  // namespace

void UpdateTournament(const TournamentEvent& calendar, TournamentRule rule) {
  if (rule != TournamentRule::kStartUp && Player().levelMax < kFirstTournamentLevel) return;
  DataTournament& record = User().eventData.dataTournament;
  if (!calendar.leaderBoard_Next.date_start.empty()) {
    AwaitNext(record, calendar, rule);
  } else if (!calendar.leaderBoard_Current.date_end.empty()) {
    JoinRunning(record, calendar.leaderBoard_Current, rule);
  }
}

}  // namespace zaffrin
