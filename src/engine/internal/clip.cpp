/*
 * Reads animation clips from elements and plays single tracks onto nodes. ReadClip hands its
 * children to ReadTracks or ReadEvent, which fill the clip and stretch its length, then lets the
 * clip's own attributes have the last word. Bad input is reported, and reading goes on with what
 * is left. Show and Drop work on a node later: Show lays a track's value over it, and Drop sets
 * the track's part of the pose back to rest.
 */
#include "engine/internal/clip.h"

#include "engine/internal/expander.h"
#include "engine/internal/scheduler.h"
#include "engine/widgets/image.h"

namespace engine {

// In the same order as Property, from kX to kActive; change both together.
std::vector<std::string_view> EnumNames(Property) {
  return {"x", "y", "pos", "scale", "rotation", "alpha", "tint", "visible", "fill", "art", "active"};
}

namespace {

template <class T>
void Take(const Element& element, std::string_view name, T& value) {
  // A missing attribute leaves `value` as it was, so callers set defaults beforehand.
  const Attribute* attribute = element.Find(name);
  if (attribute && !Parse(attribute->value, value)) {
    ReportProblem(attribute->source, fmt::format("<{}>: {}=\"{}\" is not valid", element.tag, name, attribute->value));
  }
}

void Allow(const Element& element, std::initializer_list<std::string_view> names) {
  for (const Attribute& attribute : element.attributes) {
    if (std::ranges::find(names, attribute.name) != names.end()) continue;
    ReportProblem(attribute.source, fmt::format("<{}> has no field \"{}\"", element.tag, attribute.name));
  }
}

bool ParseValue(std::string_view text, Property property, Key& key) {
  switch (property) {
    case Property::kTint: return Parse(text, key.value);
    // kNone leaves the key with its default Sprite and needs no parsing.
    case Property::kArt: return text == kNone || Parse(text, key.art);
    case Property::kPos:
    case Property::kScale: {
      Scale pair;
      const bool valid = Parse(text, pair);
      key.value = {pair.x, pair.y};
      return valid;
    }
    case Property::kVisible:
    case Property::kActive: {
      bool flag = false;
      const bool valid = Parse(text, flag);
      key.value.r = flag;
      return valid;
    }
    default: return Parse(text, key.value.r);
  }
}

/// "time: value curve", where a lone value is a key at time 0.
bool ParseKey(std::string_view text, Property property, Key& key) {
  if (const std::size_t colon = text.find(':'); colon != text.npos) {
    if (!Parse(text.substr(0, colon), key.time)) return false;
    text = Trim(text.substr(colon + 1));
  }
  // Only a last word that names a curve is cut off: "0.5: 10 out" gives time 0.5, value 10 and the
  // curve "out", while any other last word stays in the value.
  if (const std::size_t space = text.rfind(' '); space != text.npos) {
    if (const std::optional<Ease> ease = EaseNamed(text.substr(space + 1))) {
      key.ease = *ease;
      text = Trim(text.substr(0, space));
    }
  }
  return ParseValue(text, property, key);
}

void ReadTracks(const Element& element, Clip& clip) {
  const std::optional<Ease> ease = element.Find("ease") ? EaseNamed(element["ease"]) : Ease::kLinear;
  if (!ease) return ReportProblem(element.source, fmt::format("there is no curve \"{}\"", element["ease"]));
  std::string_view path = element["node"];
  if (path.starts_with('#')) path.remove_prefix(1);

  for (const auto& [name, keys, source] : element.attributes) {
    // Whatever is left names a property, so one element can yield several tracks.
    if (name == "node" || name == "ease" || name == "optional") continue;
    Track track{.path = std::string(path), .source = source};
    Take(element, "optional", track.optional);
    if (!Parse(name, track.property)) return ReportProblem(source, fmt::format("a track cannot move \"{}\"", name));
    for (std::string_view text : Split(keys, ";")) {
      Key key{.ease = *ease};
      // Equal times are allowed: with values 0 and 10 both at time 1, the track jumps to 10 there.
      if (!ParseKey(text, track.property, key) || (!track.keys.empty() && key.time < track.keys.back().time)) {
        return ReportProblem(source, fmt::format("{}: the key \"{}\" is not valid, or is out of order", name, text));
      }
      clip.length = std::max(clip.length, key.time);
      track.keys.push_back(std::move(key));
    }
    // Show relies on a track having at least one key.
    if (!track.keys.empty()) clip.tracks.push_back(std::move(track));
  }
}

void ReadEvent(const Element& element, Clip& clip) {
  Allow(element, {"at", "call", "sound", "optional"});
  ClipEvent event{.source = element.source};
  Take(element, "at", event.time);
  Take(element, "call", event.call);
  Take(element, "sound", event.sound);
  Take(element, "optional", event.optional);
  clip.length = std::max(clip.length, event.time);
  clip.events.push_back(std::move(event));
}

}  // namespace

std::shared_ptr<const Clip> ReadClip(const Element& element, Clock clock) {
  auto clip = std::make_shared<Clip>(Clip{.clock = clock, .source = element.source});
  for (const Element& child : element.children) {
    if (child.tag == "track") {
      ReadTracks(child, *clip);
    } else if (child.tag == "event") {
      ReadEvent(child, *clip);
    } else {
      ReportProblem(child.source, fmt::format("<clip> cannot hold <{}>", child.tag));
    }
  }
  Allow(element, {"name", "length", "loop", "default", "next", "clock"});
  Take(element, "name", clip->name);
  // Runs after the children, so a written length replaces the one measured from keys and events.
  Take(element, "length", clip->length);
  Take(element, "loop", clip->loop);
  Take(element, "default", clip->is_default);
  Take(element, "next", clip->next);
  Take(element, "clock", clip->clock);
  // Events at the same time keep their written order, and the last one is then the latest, which
  // the check below needs.
  std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
  if (clip->name.empty()) ReportProblem(element.source, "<clip> needs a name");
  if (!clip->events.empty() && clip->events.back().time > clip->length) {
    ReportProblem(clip->events.back().source, "the event comes after the clip's end");
  }
  return clip;
}

std::vector<std::shared_ptr<const Clip>> ReadClipSet(const Element& set) {
  Allow(set, {"name", "clock"});
  Clock clock = Clock::kGame;
  Take(set, "clock", clock);
  std::vector<std::shared_ptr<const Clip>> clips;
  for (const Element& child : set.children) {
    // Expanding first lets one child yield several clips, or none.
    for (const Element& element : Expand(child)) {
      if (element.tag != "clip") ReportProblem(element.source, fmt::format("<clips> cannot hold <{}>", element.tag));
      // The set's clock is a default that a clip's own "clock" replaces.
      clips.push_back(ReadClip(element, clock));
    }
  }
  return clips;
}

void Track::Show(Node& node, float time) const {
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return !Reached(time, key.time); });
  // Before the first key the first value holds, and after the last key the last one does.
  const Key& last = next == keys.begin() ? *next : *(next - 1);
  Color value = last.value;
  if (next != keys.begin() && next != keys.end()) {
    // Value 0 at time 0 and 10 at time 2, with a linear curve, give 2.5 at time 0.5. The two times
    // cannot be equal, since one is reached and the other is not.
    value = Mix(last.value, next->value, Apply(next->ease, (time - last.time) / (next->time - last.time)));
  }
  Pose& pose = node.pose();
  switch (property) {
    case Property::kX: pose.offset.x = value.r; break;
    case Property::kY: pose.offset.y = value.r; break;
    case Property::kPos: pose.offset = {value.r, value.g}; break;
    case Property::kScale: pose.scale = {value.r, value.g}; break;
    case Property::kRotation: pose.rotation = value.r; break;
    case Property::kAlpha: pose.alpha = value.r; break;
    case Property::kTint: pose.tint = value; break;
    // Flags and pictures cannot be mixed, so they switch when a key is reached.
    case Property::kVisible: pose.visible = last.value.r != 0; break;
    case Property::kActive: node.SetActive(last.value.r != 0); break;
    // Fill and art are written to the Image itself, so the node must have one.
    case Property::kFill: node.Get<Image>()->SetFill(value.r); break;
    case Property::kArt: node.Get<Image>()->SetSprite(last.art); break;
  }
}

void Track::Drop(Node& node) const {
  const Pose rest;
  Pose& pose = node.pose();
  switch (property) {
    // Resets one axis only, as another track may hold the other.
    case Property::kX: pose.offset.x = 0; break;
    case Property::kY: pose.offset.y = 0; break;
    case Property::kPos: pose.offset = rest.offset; break;
    case Property::kScale: pose.scale = rest.scale; break;
    case Property::kRotation: pose.rotation = rest.rotation; break;
    case Property::kAlpha: pose.alpha = rest.alpha; break;
    case Property::kTint: pose.tint = rest.tint; break;
    case Property::kVisible: pose.visible = rest.visible; break;
    // These were set on the node or its Image, not in the pose, so they stay as last shown.
    case Property::kFill:
    case Property::kArt:
    case Property::kActive: break;
  }
}

}  // namespace engine
