#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/ease.h"
#include "engine/node.h"

namespace engine {

enum class Property { kX, kY, kPos, kScale, kRotation, kAlpha, kTint, kVisible, kFill, kArt, kActive };

struct Key {
  float time = 0;
  /// The curve that leads to this key.
  Ease ease = Ease::kLinear;
  /// Numbers, pairs and flags use the first channels.
  Color value;
  Sprite art;
};

/// One property of the nodes at one path.
struct Track {
  std::string path;
  bool optional = false;
  Property property = Property::kX;
  std::vector<Key> keys;
  Source source;

  void Show(Node& node, float time) const;
  /// Takes away what Show has laid over the node.
  void Drop(Node& node) const;
};

struct ClipEvent {
  float time = 0;
  std::string call;
  SoundClip sound;
  bool optional = false;
  Source source;
};

struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  bool is_default = false;
  std::string next;
  Clock clock = Clock::kGame;
  std::vector<Track> tracks;
  /// In order of time.
  std::vector<ClipEvent> events;
  Source source;
};

std::shared_ptr<const Clip> ReadClip(const Element& element, Clock clock);
std::vector<std::shared_ptr<const Clip>> ReadClipSet(const Element& set);

}  // namespace engine
