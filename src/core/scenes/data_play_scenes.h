#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/tables/string_data.h"
#include "engine/per_run.h"

namespace zaffrin {

/// What a level earned, as the map flies it in.
struct StructSelectMap {
  int gold = 0;
  int key = 0;
  int spoon = 0;  ///< Gems.
  int ticket = 0;
  bool isNext = false;
};

inline constexpr char kWorldMap[] = "worldmap";

/// What the map, a level and its results tell one another across a scene change. None of it is saved.
struct SceneHandOver {
  int level = 0;  ///< From 0.
  int indexWorld = 0;
  std::string typeWorld;                               ///< The folder of the level's tiers, such as "World1".
  std::array<int, StringData::kBoosters> listBoots{};  ///< 1 for each booster chosen.
  int indexTur = 0;                                    ///< Follows `Tutorial::tutorial`.

  bool isTest = false;  ///< The developer panel has asked for the tier `levelname`, such as "12-2".
  std::string levelname;

  bool isRunAnim = false;  ///< The map is to show the played level moving up a tier.
  bool next = false;       ///< The map is to open the next level.
  int isFinishExtra = -1;  ///< The level whose last tier has just been won.
  /// What the map has shown, and what the last level earned. Absent until the first map or level of the run.
  std::optional<StructSelectMap> lastData;
  std::optional<StructSelectMap> newData;

  /// The kind of the map that was opened last: `kWorldMap` or an event's name. Empty before the first.
  std::string nameEvent;
};

inline engine::PerRun<SceneHandOver> DataPlayScenes;

}  // namespace zaffrin
