#pragma once

#include "core/save/user_data.h"
#include "platform/files.h"
#include "services/analytics/mission_counter.h"
#include "support/game_test.h"

namespace zaffrin {

/// Stands in for the daily missions, and keeps what it is told.
class MissionTally : public engine::Component, public MissionCounter {
 public:
  MissionTally() { current = this; }
  void CheckMissionCount(std::string_view id, int value) override { counts[std::string(id)] += value; }

  std::map<std::string, int> counts;
};

/// The lines of the analytics file that hold `text`, without their times.
inline std::vector<std::string> Reported(std::string_view text) {
  const std::string file = platform::ReadFile(platform::DataDir() / "analytics.jsonl").value_or("");
  std::vector<std::string> lines;
  for (std::string_view line : engine::Split(file, "\n")) {
    if (line.find(text) != line.npos) lines.emplace_back(line.substr(0, line.rfind(",\"time\":")));
  }
  return lines;
}

}  // namespace zaffrin
