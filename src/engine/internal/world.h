#pragma once

#include "engine/draw/art.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/typesetter.h"
#include "engine/internal/input.h"
#include "engine/internal/library.h"
#include "engine/internal/mixer.h"
#include "engine/internal/scheduler.h"
#include "engine/internal/stage.h"

namespace engine {

struct Time {
  std::int64_t frame = 0;
  double game = 0;
  double real = 0;
  double scene_loaded = 0;
  double game_step = 0;
  float scale = 1;
  bool held = false;
};

/// The state of one run of the engine. The Runtime owns it, and the engine's free functions work on it.
struct World {
  World(std::vector<std::filesystem::path> assets, std::filesystem::path sounds, bool audible)
      : library(std::move(assets)), mixer(std::move(sounds), audible) {}

  Library library;
  Mixer mixer;
  Art art;
  Typesetter typesetter;
  BitmapCache bitmaps;
  Time time;
  Stage stage;
  Scheduler scheduler;
  Input input;
  Vec2 screen = kCanvas;
  bool quit_requested = false;
};

World& world();

}  // namespace engine
