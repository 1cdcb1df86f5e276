#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/schema.h"

namespace engine {

struct Clip;

/// The clips that a node can play, from the clip sets it names and those written inside it.
struct ClipList : std::vector<std::shared_ptr<const Clip>> {};
bool Parse(std::string_view text, ClipList& clips, const Binding& binding);

/// Plays one clip at a time on its node's subtree. Activation restarts the default clip, and a hidden node plays
/// nothing. A finished clip holds its last pose until another is played.
class Animator : public Component {
  ENGINE_COMPONENT(Animator);

  /// Starts a clip from its beginning, dropping the pending events and the pose of the one before.
  void Play(std::string_view clip);
  /// The same, but looping or not as asked, whatever the clip says.
  void Play(std::string_view clip, bool loop);
  void PlayDefault();
  /// Goes back to the pose that the scene file gave.
  void Stop();
  bool Has(std::string_view clip) const { return FindClip(clip) != nullptr; }
  float Length(std::string_view clip) const;
  /// The clip that is playing or holding its last pose; empty for none.
  std::string_view Current() const;
  bool IsPlaying() const { return current_ && !finished_; }
  /// Makes every clip follow this clock, whatever it says.
  void SetClock(Clock clock) { clock_ = clock; }
  /// Runs each time a clip reaches its end. Guard it.
  void WhenClipEnds(Action action) { at_end_ = std::move(action); }

  void AddClip(std::shared_ptr<const Clip> clip) { clips_.push_back(std::move(clip)); }

 private:
  void OnBound() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  const Clip* FindClip(std::string_view name) const;
  void ShowPose();
  bool FireEvents();

  ClipList clips_;
  std::string play_;
  std::optional<Clock> clock_;
  float speed_ = 1;

  struct Target {
    std::size_t track;
    Ref<Node> node;
  };
  const Clip* current_ = nullptr;
  std::vector<Target> targets_;
  double time_ = 0;
  std::size_t next_event_ = 0;
  bool loop_ = false;
  bool finished_ = false;
  int plays_ = 0;  // tells an event's caller that the event has changed the clip
  Action at_end_;
};

}  // namespace engine
