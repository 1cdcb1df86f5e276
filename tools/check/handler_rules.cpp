// Every handler that a player needs is bound somewhere: a method that a component offers to the scene files, and that
// no file binds, is a button that no player can press.

#include <fmt/ranges.h>

#include <map>
#include <regex>
#include <set>

#include "check/check.h"
#include "engine/assets.h"
#include "engine/schema.h"

namespace zaffrin {
namespace {

/// Handlers that no file needs to bind: the code calls them itself, or they answer a control that no scene has.
const std::set<std::string, std::less<>> kUnboundHandlers{
    // The engine's own, which any scene may bind.
    "Animator::Play",
    "Particles::Play",
    "Particles::Stop",
    "Sound::Play",
    "Sound::Stop",
    // Called by the code, directly or by name, as well as offered to the files.
    "AudioController::BackButton",
    "AudioController::ClickButton",
    "AudioController::ClickDiamond",
    "AudioController::ClickDiamondFull",
    "AudioController::ClickPopup",
    "DepoolObj::des",
    "EventFoodCourt::ShowPopupIntro",
    "EventFoodCourt::ShowPopupReward",
    "EventFoodCourt::ShowPopupThuong",
    "EventFoodTruck::ClickGift",
    "EventFoodTruck::ClickTruck",
    "EventFoodTruck::PlayGame",
    "EventGameplayManager::Init",
    "FirstOpenItem::Change",
    "GameManager::ClosePopup",
    "GetMoreSpoon::Open",
    "GetmoreHeart::Open",
    "KitchenFireControl::AddOnSpaceMuti",
    "MapOffers::OpenPopupBeautiful",
    "MapOffers::OpenPopupRemoveAds",
    "MapOffers::ShowBundle",
    "PopupStack::Back",
    "SelectLevelControl::ClosePopup",
    "SpinUIControl::EndShowJackpot",
    "SpinUIControl::LoadWorldMap",
    "UpdateControl::Init",
    "WeeklyPopup::Open",
    "animUnscalse::PlayAnimation",
    "hideObject::hide",
    "light::LightShine1",
    // Offered to the scenes for a control or a clip that none of them has: shared behaviours, the figure's idle voice,
    // the restaurant's tutorial step, the second ways to hand a portion on, and buttons that the screens lay out
    // differently (the HUD's back goes through the pause menu, the cupcake popup closes itself).
    "AnimControlDeco::EndIntro",
    "Calltutx2coin::run",
    "CharacterOderChil::SoundIdle",
    "CupCakeControl::ClosePopUp",
    "GameManager::BackBt",
    "SendMessageToParent::SendMessageParent",
    "SpaceKitchenAUtoMulti::AddOnKitchenFire",
    "SpaceKitchenAuto::AddOnSpace",
    "UpgradeSLM::tutOpenRes",
    "deactiveObj::Deac",
};

/// A call as a file writes it, "Type::Method", either side perhaps a prefab's "{parameter}".
const std::regex kWrittenCall(R"(([A-Za-z_0-9{}]+)::([A-Za-z_0-9{}]+))");
const std::regex kParameter(R"(\{([A-Za-z_0-9]+)\})");
constexpr std::size_t kLongestCall = 200;

struct WrittenHandlers {
  /// Every value that each attribute takes, anywhere, for a prefab's "{parameter}" to stand for.
  std::map<std::string, std::set<std::string>, std::less<>> values;
  std::set<std::string> texts;
  /// Clip events name only the method, which the nearest component that has it receives.
  std::set<std::string, std::less<>> events;

  void Read(const engine::Element& element) {
    for (const engine::Attribute& attribute : element.attributes) {
      values[attribute.name].insert(attribute.value);
      if (attribute.value.find("::") != std::string::npos) texts.insert(attribute.value);
      if (element.tag == "event" && attribute.name == "call")
        events.insert(attribute.value.substr(0, attribute.value.find('(')));
    }
    for (const engine::Element& child : element.children) Read(child);
  }

  /// "Type::Method" for every call that the texts make, with each parameter given every value it is ever given.
  std::set<std::string> Calls() const {
    std::set<std::string> calls;
    std::set<std::string> pending = texts;
    std::set<std::string> seen;
    while (!pending.empty()) {
      const std::string text = *pending.begin();
      pending.erase(pending.begin());
      // Parameters that pass each other on would otherwise grow without end.
      if (text.size() > kLongestCall || !seen.insert(text).second) continue;
      std::smatch parameter;
      if (std::regex_search(text, parameter, kParameter)) {
        const auto given = values.find(parameter[1].str());
        if (given == values.end()) continue;
        for (const std::string& value : given->second) {
          // A prefab that passes its own parameter on gives it no new value.
          if (value.find(parameter[0].str()) != std::string::npos) continue;
          pending.insert(parameter.prefix().str() + value + parameter.suffix().str());
        }
        continue;
      }
      for (auto match = std::sregex_iterator(text.begin(), text.end(), kWrittenCall); match != std::sregex_iterator();
           ++match) {
        calls.insert((*match)[1].str() + "::" + (*match)[2].str());
      }
    }
    return calls;
  }
};

void CheckHandlersBound(Report& report) {
  WrittenHandlers written;
  for (const std::string& path : engine::ListAssets("", ".xml")) {
    if (const auto root = engine::ReadXml(path)) written.Read(*root);
  }
  // A method inherited from a base component is one handler, whichever component's name binds it.
  std::set<decltype(engine::Method::call)> bound;
  for (const std::string& call : written.Calls()) {
    const std::size_t colons = call.find("::");
    const auto type = engine::ComponentTypes().find(std::string_view(call).substr(0, colons));
    if (type == engine::ComponentTypes().end()) continue;
    if (const engine::Method* method = type->second->FindMethod(std::string_view(call).substr(colons + 2))) {
      bound.insert(method->call);
    }
  }
  std::map<decltype(engine::Method::call), std::string> unbound;
  for (const auto& [name, schema] : engine::ComponentTypes()) {
    for (const engine::Method& method : schema->methods) {
      if (bound.contains(method.call) || written.events.contains(method.name)) continue;
      // Named after the component that declares it, which every other one that has it derives from.
      std::string& named = unbound[method.call];
      if (!named.empty() && !engine::ComponentTypes().at(named)->IsA(name)) continue;
      named = name;
    }
  }
  std::set<std::string> names;
  std::set<std::string, std::less<>> listed;
  for (const auto& [call, type] : unbound) {
    for (const engine::Method& method : engine::ComponentTypes().at(type)->methods) {
      const std::string handler = fmt::format("{}::{}", type, method.name);
      if (method.call != call) continue;
      if (kUnboundHandlers.contains(handler)) {
        listed.insert(handler);
      } else {
        names.insert(handler);
      }
    }
  }
  for (const std::string& name : names) report.Expect(false, "the handler {} is bound in no file", name);
  // The list stays short: a handler that some file binds after all, or that has gone, comes off it.
  for (const std::string& name : kUnboundHandlers) {
    report.Expect(listed.contains(name), "the handler {} is listed as bound in no file, but is bound or gone", name);
  }
}

const AssetRule kHandlerRules[] = {AssetRule(CheckHandlersBound)};

}  // namespace
}  // namespace zaffrin
