#pragma once

#include "core/save/user_data.h"

namespace zaffrin {

struct TournamentEvent;

/// The least `levelMax` that takes part.
inline constexpr int kFirstTournamentLevel = 16;

/// The server's name for each kind of tournament, in the form's order.
inline constexpr std::pair<std::string_view, UserData::TournamentState> kTournamentKinds[] = {
    {"like", UserData::TournamentState::Like},
    {"combo5", UserData::TournamentState::Combo5},
    {"dish", UserData::TournamentState::Dish},
};

/// Which request an answer belongs to. Each treats the turn from one tournament to the next a little differently.
enum class TournamentRule { kStartUp, kUser, kLeaderboard, kTournament };

/// Brings the saved tournament record, and the running kind, up to the server's calendar.
void UpdateTournament(const TournamentEvent& calendar, TournamentRule rule);

}  // namespace zaffrin
