#pragma once

#include "server/calendar.h"
#include "server/database.h"
#include "server/submission.h"

namespace server {

/// What the server knows: each player's furthest save and best scores.
class Ledger {
 public:
  explicit Ledger(const std::string& file);

  /// Records a form, all of it or none, and answers with the boards, the calendar and, if it has got further than the
  /// posted one, the stored save.
  Json Take(const Submission& form, Time now);

 private:
  /// Returns the stored save when that is the one to keep.
  std::string Record(const Submission& form, Time now);
  Json LeaderBoards(const std::string& player);
  Json Calendar(const std::string& player, Time now);
  Json Standings(const std::string& player, Tournament tournament);

  Database database_;
};

}  // namespace server
