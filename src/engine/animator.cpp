/*
 * Plays clips by moving the nodes under the animator and sending calls at set times. Play resolves
 * each track to its target nodes once; an update with time to add then advances the time, shows
 * the pose and fires the events that have come due, in that order. Both showing and firing can run
 * callbacks that start or stop a clip, so `plays_` rises with every Stop, and the code that ran
 * the callback compares it before it touches the clip again.
 */
#include "engine/animator.h"

#include "engine/internal/call_text.h"
#include "engine/internal/clip.h"
#include "engine/internal/world.h"
#include "engine/sound.h"
#include "engine/widgets/image.h"

namespace engine {
namespace {

/// The nearest node, from `from` upward, with a handler that suits the call.
Node* Receiver(Node& from, const CallText& call) {
  for (Node* node = &from; node; node = node->parent()) {
    for (const auto& component : node->components()) {
      const Method* method = component->schema().FindMethod(call.name);
      if (method && method->call(nullptr, call.argument)) return node;
    }
  }
  return nullptr;
}

// Falls back to `top` itself when the path finds nothing and is its name. Fill and art tracks keep
// just the nodes that have an Image.
std::vector<Node*> TargetsOf(const Track& track, Node& top) {
  std::vector<Node*> targets = top.FindAll(track.path);
  if (targets.empty() && top.name() == track.path) targets.push_back(&top);
  if (track.property == Property::kFill || track.property == Property::kArt) {
    std::erase_if(targets, [](const Node* node) { return !node->Get<Image>(); });
  }
  return targets;
}

}  // namespace

bool Parse(std::string_view text, ClipList& clips, const Binding&) {
  for (std::string_view name : SplitList(text)) {
    const Element* set = world().library.Named("clips", name);
    // Sets named before the unknown one stay appended in `clips`.
    if (!set) return false;
    const auto& shared = world().library.ClipsOf(*set);
    clips.insert(clips.end(), shared.begin(), shared.end());
  }
  return true;
}

ENGINE_DESCRIBE(Animator) {
  OPTIONAL(clips_);
  OPTIONAL(play_);
  OPTIONAL(clock_);
  OPTIONAL(speed_);
  HANDLER(Play);
}

void Animator::OnBound() {
  const Source here = node().source();
  const auto fault = [&](Source source, std::string_view what) {
    ReportProblem(source, fmt::format("{} (played at {}:{})", what, here.file, here.line));
  };
  for (const auto& clip : clips_) {
    if (play_.empty() && clip->is_default) play_ = clip->name;
    // The first clip of a name wins every lookup, so a later one of the same name can never play
    // and its tracks and events go unchecked.
    if (FindClip(clip->name) != clip.get()) continue;
    if (!clip->next.empty() && !Has(clip->next))
      fault(clip->source, fmt::format("there is no clip \"{}\"", clip->next));
    for (const Track& track : clip->tracks) {
      if (track.optional || !TargetsOf(track, node()).empty()) continue;
      fault(track.source, fmt::format("there is no node \"{}\" that this track can move", track.path));
    }
    for (const ClipEvent& event : clip->events) {
      if (event.optional || event.call.empty() || Receiver(node(), CallText(event.call))) continue;
      fault(event.source, fmt::format("nothing handles \"{}\"", event.call));
    }
  }
  if (!play_.empty() && !Has(play_)) ReportProblem(here, fmt::format("there is no clip \"{}\"", play_));
}

// A clip may have been started already, by a component whose enable came first.
void Animator::OnEnable() {
  if (!current_) PlayDefault();
}

void Animator::OnDisable() { Stop(); }

const Clip* Animator::FindClip(std::string_view name) const {
  const auto match = std::ranges::find(clips_, name, [](const auto& clip) -> std::string_view { return clip->name; });
  return match == clips_.end() ? nullptr : match->get();
}

float Animator::Length(std::string_view clip) const { return Has(clip) ? FindClip(clip)->length : 0; }

std::string_view Animator::Current() const { return current_ ? std::string_view(current_->name) : std::string_view(); }

void Animator::PlayDefault() {
  if (!play_.empty()) Play(play_);
}

void Animator::Play(std::string_view clip) { Play(clip, Has(clip) && FindClip(clip)->loop); }

void Animator::Play(std::string_view name, bool loop) {
  const Clip* clip = FindClip(name);
  if (!clip) return ReportProblem(node().source(), fmt::format("{} has no clip \"{}\"", node().Path(), name));
  if (!activeInScene()) return;
  // Must come before `current_` changes, since Stop drops the old targets through the old clip's
  // tracks.
  Stop();
  current_ = clip;
  loop_ = loop;
  for (std::size_t track = 0; track < clip->tracks.size(); ++track) {
    for (Node* target : TargetsOf(clip->tracks[track], node())) targets_.push_back({track, target});
  }
  // OnUpdate switches itself off when nothing plays. The first pose shows at once, but events at
  // time 0 wait for the next update that has a step.
  SetUpdating(true);
  ShowPose();
}

void Animator::Stop() {
  for (const auto& [track, target] : targets_) {
    if (target) current_->tracks[track].Drop(*target);
  }
  targets_.clear();
  current_ = nullptr;
  time_ = 0;
  next_event_ = 0;
  finished_ = false;
  ++plays_;
}

// Showing and hiding nodes runs callbacks, which may change the clip.
void Animator::ShowPose() {
  const int play = plays_;
  for (std::size_t i = 0; play == plays_ && i < targets_.size(); ++i) {
    if (Node* target = targets_[i].node.get()) current_->tracks[targets_[i].track].Show(*target, time_);
  }
}

/// False when an event has changed the clip.
bool Animator::FireEvents() {
  const int play = plays_;
  while (play == plays_ && next_event_ < current_->events.size() &&
         Reached(time_, current_->events[next_event_].time)) {
    // The index moves on before the call goes out, so that it does not disturb the reset if a
    // handler plays another clip.
    const ClipEvent& event = current_->events[next_event_++];
    PlaySound(event.sound);
    const CallText call(event.call);
    if (Node* receiver = Receiver(node(), call)) receiver->Send(call.name, call.argument);
  }
  return play == plays_;
}

void Animator::OnUpdate() {
  if (!IsPlaying()) return SetUpdating(false);
  const Clip& clip = *current_;
  const float step = FrameTime(clock_.value_or(clip.clock)) * speed_;
  if (step == 0) return;
  const int play = plays_;
  const double reached = time_ + step;
  // The pose and the events stop at the clip's end while `reached` keeps the excess. With a length
  // of 1, a time of 0.99 and a step of 0.02, the pose is that of 1.0 and a loop goes on from 0.01.
  time_ = std::min<double>(reached, clip.length);
  ShowPose();
  if (play != plays_ || !FireEvents() || !Reached(reached, clip.length)) return;

  if (loop_) {
    time_ = std::max(reached - clip.length, 0.0);
    next_event_ = 0;
  } else if (!clip.next.empty()) {
    Play(clip.next);
  } else {
    finished_ = true;
  }
  // Runs a copy, since the action may call WhenClipEnds and so replace the function that is
  // running. By now a following clip has already been started.
  if (at_end_) Action{at_end_}();
}

}  // namespace engine
