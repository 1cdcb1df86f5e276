// What the code assumes of the clips whose events carry a rule: the handlers that each must call, in order.

#include <fmt/ranges.h>

#include <algorithm>
#include <functional>

#include "check/check.h"
#include "engine/assets.h"
#include "engine/values.h"

namespace zaffrin {
namespace {

struct ClipRule {
  // Relative to the assets folder: CheckClips reads it as it stands and puts "assets/" before it
  // only for the failure message.
  std::string_view file;
  // Matched against the name as the file writes it, so a parameter such as {won} keeps its braces.
  std::string_view clip;
  /// Each once, in this order. Other calls may come between them.
  std::vector<std::string_view> calls;
  /// The last call comes at the clip's end, and then the clip plays this one.
  std::string_view then = {};
  /// It plays while the game is stopped.
  bool realTime = false;
};

// For example, the happy1 row asks that SendMessageObj be the clip's last call, no earlier than
// its length, and that the clip's next be "idle".
const ClipRule kClipRules[] = {
    {"screens/curtain.xml", "in", {"EndIn"}, {}, true},
    {"screens/curtain.xml", "out", {"EndOut"}, {}, true},
    {"screens/reward_box.xml", "open", {"EndAnimExplosion", "endanim"}},
    {"screens/reward_box.xml", "ClaimGift", {"Restart"}},
    {"screens/tutorial.xml", "warn", {"EndAnim"}, {}, true},
    {"prefabs/flights.xml", "rise", {"EndAnim"}},
    {"hub/hub.xml", "coinFlySLM", {"EndAnim"}},
    {"prefabs/level/effects.xml", "drop", {"EndAnim"}},
    {"prefabs/customer.xml", "happy1", {"SendMessageObj"}, "idle"},
    {"prefabs/stations/widgets.xml", "change", {"ChangeImageFinish"}},
    {"prefabs/stations/widgets.xml", "anim5", {"EndAnimClean"}},
    {"prefabs/stations/kitchens.xml", "anim0", {"EndAnim"}},
    {"prefabs/stations/kitchens.xml", "anim1", {"EndAnim2"}},
    {"offers/kitty_bank.xml", "KittyBank_getGemV2", {"showAds"}},
    {"offers/kitty_bank.xml", "KittyBank_FullGemV2", {"showAds"}},
    {"map/level_node.xml", "level{won}-anim", {"End"}},
    {"map/gates.xml", "giftV2-open", {"EndAnimExplosion", "Finish"}},
    {"upgrades/upgrade_scene.xml", "unlock", {"ChangeAnim"}},
    {"offers/battle_pass.xml", "unlock_line", {"EndAnim1"}},
    {"events/weekly.xml", "SpinEndgameIcon-end", {"EndDeactive"}},
    {"events/weekly.xml", "SugarDeluxeDropIcon-outro", {"EndDeactive"}},
    {"events/weekly.xml", "RovuDelightDropIcon-end", {"EndDeactive"}},
    {"events/weekly.xml", "JackpotMenuPopup-end", {"Deactive"}},
    {"events/weekly.xml", "SugarDeluxePopUp-end", {"Deactive"}},
    {"events/weekly.xml", "RovuDelightPopup-end", {"Deactive"}},
    {"events/wheel.xml", "SpinItem-Show", {"ActiveFX", "ActiveButtonSkipp", "EndAnimShow"}},
    {"events/wheel.xml", "SpinJactpot-levelchange", {"ChangeViewSpin", "ActiveButtonContinue"}},
};

/// The won level's marker opens the next level, which must not happen before the player has seen it land.
constexpr float kEarliestMarkerEnd = 0.2f;

struct FoundClip {
  // Points into the parsed tree, which must outlive this.
  const engine::Element* clip;
  /// The clock of the node that it is written in, which its player follows.
  std::string_view nodeClock;
};

/// Every clip of a file with this name.
std::vector<FoundClip> ClipsNamed(const engine::Element& root, std::string_view name) {
  std::vector<FoundClip> found;
  // A std::function, because the lambda has to call itself. It tests the children rather than the
  // element, as the clock to record is that of the clip's parent.
  const std::function<void(const engine::Element&)> walk = [&](const engine::Element& element) {
    for (const engine::Element& child : element.children) {
      if (child.tag == "clip" && child["name"] == name) found.push_back({&child, element["clock"]});
      walk(child);
    }
  };
  walk(root);
  return found;
}

// Text that does not parse counts as 0 s.
float Seconds(std::string_view text) {
  float seconds = 0;
  return engine::Parse(text, seconds) ? seconds : 0;
}

// Gathers the clip's calls in order of time, then holds them against the rule; each part of the
// rule that fails is reported on its own.
void CheckClip(Report& report, const ClipRule& rule, const FoundClip& found) {
  const engine::Element& clip = *found.clip;
  const std::string where = fmt::format("{}:{}: clip \"{}\"", clip.source.file, clip.source.line, rule.clip);
  std::vector<std::pair<float, std::string_view>> calls;
  for (const engine::Element& event : clip.children) {
    if (event.tag == "event" && !event["call"].empty()) calls.emplace_back(Seconds(event["at"]), event["call"]);
  }
  // The file may list events in any order. Those at the same time keep the order in which they are
  // written.
  std::ranges::stable_sort(calls, {}, &std::pair<float, std::string_view>::first);
  std::vector<std::string_view> named;
  for (const auto& [at, call] : calls) {
    // Repeats are kept, so EndAnim at 0.2 s and again at 0.4 s gives two names against the rule's
    // one and fails. Calls that the rule does not list drop out here.
    if (std::ranges::count(rule.calls, call) > 0) named.push_back(call);
  }
  report.Expect(named == rule.calls, "{} must call {}, each once and in that order, not \"{}\"", where,
                fmt::join(rule.calls, " "), fmt::join(named, " "));
  if (!rule.then.empty()) {
    // This looks at all the calls, not just the listed ones, so an unlisted call after the last
    // handler fails too. With a length of 1.2, a call at 1.2 passes and one at 1.1 does not.
    const bool at_end =
        !calls.empty() && calls.back().second == rule.calls.back() && calls.back().first >= Seconds(clip["length"]);
    report.Expect(at_end && clip["next"] == rule.then, "{} must call {} at its end, and then play \"{}\"", where,
                  rule.calls.back(), rule.then);
  }
  if (rule.realTime) {
    // The clip's own clock wins: the node's counts only where the clip names none.
    report.Expect(clip["clock"] == "real" || (clip["clock"].empty() && found.nodeClock == "real"),
                  "{} must play in real time, as its node or itself says with clock=\"real\"", where);
  }
  if (rule.clip == "level{won}-anim") {
    // A clip without calls passes here, since the order test above has already reported it.
    report.Expect(calls.empty() || calls.back().first >= kEarliestMarkerEnd, "{} must call {} after {} s", where,
                  rule.calls.back(), kEarliestMarkerEnd);
  }
}

void CheckClips(Report& report) {
  for (const ClipRule& rule : kClipRules) {
    const std::string file = fmt::format("assets/{}", rule.file);
    const auto root = engine::ReadXml(rule.file);
    // A file that cannot be read gives no clips, and so is reported as a missing clip. The clips
    // point into root, which lives until this rule is done.
    const std::vector<FoundClip> clips = root ? ClipsNamed(*root, rule.clip) : std::vector<FoundClip>{};
    report.Expect(!clips.empty(), "{}: the clip \"{}\" is missing", file, rule.clip);
    // A name may occur more than once in a file, and every clip that has it must keep the rule.
    for (const FoundClip& clip : clips) CheckClip(report, rule, clip);
  }
}

// Constructing the entry is what adds CheckClips to the rules; nothing reads the array.
const AssetRule kClipChecks[] = {AssetRule(CheckClips)};

}  // namespace
}  // namespace zaffrin
