/*
 * Turns a line of input into a call on the Driver, and its result into a line of JSON. RunCommand
 * splits the line into a name and an argument, finds the name in kCommands and calls the function
 * there with a Request. That function acts on the game and may add fields to the answer. The
 * Outcome it returns decides whether those fields go out or an error does.
 */
#include "driver/commands.h"

#include <nlohmann/json.hpp>

#include "bot/autoplay.h"
#include "core/save/record_json.h"
#include "core/save/user_data.h"
#include "driver/driver.h"
#include "driver/navigation.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "platform/ads.h"

namespace zaffrin {
namespace {

using Json = nlohmann::ordered_json;

/// One command being carried out. What it adds to `answer` goes out with "ok".
struct Request {
  Driver& driver;
  std::string_view argument;
  // Refers to RunCommand's own object, so copies of the Request all write to the same answer.
  Json& answer;
};

Outcome Wait(Request request) {
  float seconds = 0;
  if (!engine::Parse(request.argument, seconds) || seconds < 0) return {"wait takes a number of seconds"};
  request.driver.Wait(seconds);
  return {};
}

Outcome Skip(Request request) {
  float seconds = 0;
  // Unlike Wait, this lets negative seconds through; the limit holds in both directions.
  if (!engine::Parse(request.argument, seconds) || std::abs(seconds) > 1e10) return {"skip takes a number of seconds"};
  request.driver.Skip(seconds);
  return {};
}

Outcome Drag(Request request) {
  std::vector<float> at;
  if (!engine::Parse(request.argument, at) || at.size() != 4) return {"drag takes X Y X Y"};
  request.driver.Drag({at[0], at[1]}, {at[2], at[3]});
  return {};
}

Outcome Ads(Request request) {
  using enum platform::AdOutcome;
  const std::map<std::string_view, platform::AdOutcome> outcomes{
      {"card", Card}, {"reward", Reward}, {"close", Close}, {"none", None}};
  // `at` throws on an unknown key, so the name is tested first.
  if (!outcomes.contains(request.argument)) return {"ads takes reward, close, none or card"};
  platform::Ads().SetOutcome(outcomes.at(request.argument));
  return {};
}

Outcome Look(Request request) {
  const Screen screen = request.driver.Look();
  Json& answer = request.answer;
  answer["scene"] = screen.scene;
  answer["timeScale"] = screen.timeScale;
  answer["popups"] = screen.popups;
  // Both arrays are in the answer even when nothing is shown.
  answer["texts"] = answer["targets"] = Json::array();
  for (const auto& [path, text, fits] : screen.texts)
    answer["texts"].push_back({{"path", path}, {"text", text}, {"fits", fits}});
  for (const auto& [path, handler, at] : screen.targets) {
    // Whole pixels, which can be sent back as "tap X Y"; 99.6 becomes 100.
    answer["targets"].push_back(
        {{"path", path}, {"handler", handler}, {"x", std::lround(at.x)}, {"y", std::lround(at.y)}});
  }
  return {};
}

Outcome Save(Request request) {
  // Parsed again so that the save goes out as nested JSON and not as one quoted string.
  request.answer["save"] = Json::parse(ToJson<SaveDataUser>(User()));
  return {};
}

Outcome PlayLevel(Request request) {
  const Playthrough played = Autoplay(request.driver);
  request.answer.update(
      {{"won", played.won}, {"score", played.score}, {"seconds", std::lround(played.seconds)}, {"taps", played.taps}});
  // An empty error means success. Otherwise RunCommand drops the figures set above.
  return {played.error};
}

Outcome Sounds(Request request) {
  request.answer["sounds"] = engine::TakeSounds();
  return {};
}

// For looking at work in progress. A player cannot do these.

Outcome ShowScene(Request request) {
  if (!engine::HasScene(request.argument)) return {"there is no such scene"};
  engine::LoadScene(request.argument);
  request.driver.Step();
  return {};
}

Outcome ShowPrefab(Request request) {
  engine::Instantiate(request.argument, engine::SceneRoot()).SetActive(true);
  return {};
}

Outcome ShowNode(Request request) {
  engine::Node* node = engine::StageRoot().Find(request.argument);
  if (!node) return {"there is no such node"};
  node->SetActive(true);
  return {};
}

/// A command that cannot fail.
template <auto action>
Outcome Simply(Request request) {
  // `action` is a template argument, so each use makes a plain function that kCommands can point
  // to.
  action(request);
  return {};
}

const std::map<std::string_view, Outcome (*)(Request)> kCommands{
    {"wait", Wait},
    {"tap", [](Request request) { return request.driver.Tap(request.argument); }},
    {"press", [](Request request) { return request.driver.Press(request.argument); }},
    {"release", Simply<[](Request request) { request.driver.Release(); }>},
    {"drag", Drag},
    {"type", Simply<[](Request request) { request.driver.Type(std::string(request.argument)); }>},
    {"back", Simply<[](Request request) { request.driver.Back(); }>},
    {"pause", Simply<[](Request request) { request.driver.game().Pause(); }>},
    {"resume", Simply<[](Request request) { request.driver.game().Resume(); }>},
    {"skip", Skip},
    {"ads", Ads},
    {"screen", Look},
    {"save", Save},
    {"autoplay", PlayLevel},
    {"map", [](Request request) { return ReachMap(request.driver); }},
    {"sounds", Sounds},
    {"shot", [](Request request) { return request.driver.Shot(request.argument); }},
    {"scene", ShowScene},
    {"prefab", ShowPrefab},
    {"show", ShowNode},
    {"quit", Simply<[](Request request) { request.driver.Quit(); }>},
};

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  line = engine::Trim(line);
  const std::string_view name = line.substr(0, line.find(' '));
  Json answer{{"ok", true}};
  Outcome outcome{fmt::format("unknown command \"{}\"", name)};
  // For "tap  12 30" the name is "tap" and the argument "12 30". A line with no space is all name
  // and leaves the argument empty.
  if (kCommands.contains(name)) outcome = kCommands.at(name)({driver, engine::Trim(line.substr(name.size())), answer});
  // Comes after the command, so even one that succeeded is answered with an error if there are
  // asset problems.
  if (engine::HasProblems()) outcome = TakeAssetProblems();
  // Replaces the whole answer, so that fields added before a failure do not go out.
  if (!outcome) answer = {{"ok", false}, {"error", outcome.error}};
  // Without an indent the JSON stays on one line, as line breaks inside strings are escaped. Bytes
  // that are not valid UTF-8 are replaced; by default they would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zaffrin
