#include "driver/navigation.h"

#include <fmt/format.h>

#include <array>
#include <ranges>
#include <span>

#include "core/popups/popup_stack.h"
#include "core/scenes/loading_control.h"
#include "core/tutorial/tutorial_control.h"
#include "engine/inspect.h"

namespace zaffrin {
namespace {

constexpr int kMostMoves = 400;
constexpr double kSecondsPerMove = 0.4;
/// A map may still open something this long after the last thing on it has closed.
constexpr int kQuietMoves = 8;

/// Buttons that lead towards the map where the back key does not, the most pressing first.
constexpr std::string_view kWaysOut[] = {
    "AdCard::Close",
    "TutorialControl::ClickButton",
    "TutorialControl::DoubleClick",
    "DataLevelControl::Play",
    "OpenBox::ClaimReward(1)",
    "UIControl::ClosePopUpNhacNho",
    "UIControl::WorldMapBt",
    "UIControl::ConfirmQuit",
    "EndGameControl::SLM",
    // The customer shop fills the screen off the popup stack, and there the back key would ask to quit.
    "ShopCustomer::CloseShop",
};

/// The customer shop and its notices keep off the back stack, so their own buttons lead out.
constexpr std::string_view kShopWaysOut[] = {"ShopCustomer::ClosepopupTut", "ShopCustomer::ClosePopupUnlockEvent",
                                             "ShopCustomer::ClosePopupChange", "ShopCustomer::CloseShop"};

bool MakeWayOut(Driver& driver) {
  const Screen screen = driver.Look();
  const std::array<std::span<const std::string_view>, 2> lists{kWaysOut, kShopWaysOut};
  for (std::string_view handler : lists | std::views::join) {
    const auto target = std::ranges::find(screen.targets, handler, &Screen::Target::handler);
    if (target == screen.targets.end()) continue;
    driver.TapAt(target->at);
    if (handler.ends_with("DoubleClick")) driver.TapAt(target->at);
    return true;
  }
  return false;
}

/// Where the back key does nothing, such as on a wheel that must be spun, there is little else to tap.
void TapWhatThereIs(Driver& driver, int move) {
  std::vector<Screen::Target> targets = driver.Look().targets;
  std::erase_if(targets, [](const Screen::Target& target) {
    return target.handler.find("Buy") != std::string::npos || target.handler.ends_with("::Quit");
  });
  if (!targets.empty()) driver.TapAt(targets[move % targets.size()].at);
}

std::string Situation(const Driver& driver) {
  const Screen screen = driver.Look();
  std::vector<std::string> handlers;
  for (const Screen::Target& target : screen.targets) handlers.push_back(target.handler);
  return fmt::format("{} at time scale {}, popups [{}], targets [{}]", screen.scene, screen.timeScale,
                     fmt::join(screen.popups, " "), fmt::join(handlers, " "));
}

/// Where a node of the map would be on the screen, going by two level nodes that show.
std::optional<float> ScreenX(const Driver& driver, const engine::Node& node) {
  std::vector<std::pair<float, float>> shown;  // on the screen, and in the world
  for (const Screen::Target& target : driver.Look().targets) {
    if (target.path.find("/land/levels/") == std::string::npos) continue;
    if (const engine::Node* level = NodeOf(target.path)) shown.emplace_back(target.at.x, level->WorldPosition().x);
  }
  if (shown.size() < 2 || shown.front().second == shown.back().second) return std::nullopt;
  const auto [screen, world] = shown.front();
  const float scale = (shown.back().first - screen) / (shown.back().second - world);
  return screen + (node.WorldPosition().x - world) * scale;
}

}  // namespace

engine::Node* NodeOf(std::string_view path) {
  const std::size_t below_scene = path.find('/');
  return below_scene == std::string_view::npos ? nullptr : engine::SceneRoot().Find(path.substr(below_scene + 1));
}

bool ScrollMapTo(Driver& driver, std::string_view path) {
  constexpr int kMostDrags = 20;
  constexpr float kLongestDrag = 0.4f;  // of the screen's width
  for (int drag = 0; drag < kMostDrags && !driver.CanTap(path); ++drag) {
    const engine::Node* found = engine::SceneRoot().Find(path);
    const std::optional<float> x = found && found->activeInScene() ? ScreenX(driver, *found) : std::nullopt;
    if (!x) return false;
    const engine::Vec2 middle = engine::kCanvas * 0.5f;
    const float longest = engine::kCanvas.x * kLongestDrag;
    driver.Drag(middle, {middle.x + std::clamp(middle.x - *x, -longest, longest), middle.y});
    driver.Wait(1);
  }
  return driver.CanTap(path);
}

bool OnQuietMap(Driver& driver) {
  return driver.running() && engine::SceneName() == WorldMapScene() && !LoadingControl::IsShowing() &&
         !TutorialControl::IsShowing() && PopupStack::instance->Empty() && engine::TimeScale() > 0 &&
         driver.CanTap("SettingControl::Init");
}

Outcome ReachMap(Driver& driver) {
  constexpr int kFruitlessBackKeys = 6;
  std::string before;
  for (int move = 0, quiet = 0, stuck = 0; move < kMostMoves && driver.running(); ++move) {
    quiet = OnQuietMap(driver) ? quiet + 1 : 0;
    if (quiet == kQuietMoves) return {};
    if (quiet == 0 && !LoadingControl::IsShowing() && !MakeWayOut(driver)) {
      const std::string now = Situation(driver);
      stuck = now == std::exchange(before, now) ? stuck + 1 : 0;
      // On a world map with nothing open, the back key would only ask to quit.
      const bool asksToQuit = engine::SceneName() == WorldMapScene() && PopupStack::instance->Empty();
      if (stuck > kFruitlessBackKeys) {
        TapWhatThereIs(driver, move);
      } else if (!asksToQuit) {
        driver.Back();
      }
    }
    driver.Wait(kSecondsPerMove);
  }
  return {"the map cannot be reached from " + (driver.running() ? Situation(driver) : "a game that has quit")};
}

}  // namespace zaffrin
