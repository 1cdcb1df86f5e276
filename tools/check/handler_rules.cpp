// Every handler that a player needs is bound somewhere: a method that a component offers to the scene files, and that
// no file binds, is a button that no player can press.

#include <fmt/ranges.h>

#include <map>
#include <optional>
#include <regex>
#include <set>

#include "check/check.h"
#include "core/text/text_table.h"
#include "engine/assets.h"
#include "engine/schema.h"
#include "engine/values.h"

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
    // the restaurant's tutorial step, the second ways to hand a portion on, which no restaurant hands food on by, the
    // multi-space kitchen's plain serving tap, which every such kitchen replaces by handing a helping to a plate, and
    // buttons that the screens lay out differently (the HUD's back goes through the pause menu, the cupcake popup
    // closes itself), and the end of the free-gem ladder, which no clip or button of its popup reaches: its seventh ad
    // starts the ladder again.
    "AnimControlDeco::EndIntro",
    "Calltutx2coin::run",
    "CharacterOderChil::SoundIdle",
    "CupCakeControl::ClosePopUp",
    "FreeGem::End7ads",
    "GameManager::BackBt",
    "SendMessageToParent::SendMessageParent",
    "SpaceKitchenAUtoMulti::AddOnKitchenFire",
    "SpaceKitchenAUtoMulti::AddOnSpace",
    "SpaceKitchenAUtoMulti::ClickMe",
    "SpaceKitchenAuto::AddOnSpace",
    "UpgradeSLM::tutOpenRes",
    "deactiveObj::Deac",
};

/// A call as a file writes it, "Type::Method", either side perhaps a prefab's "{parameter}".
const std::regex kWrittenCall(R"(([A-Za-z_0-9{}]+)::([A-Za-z_0-9{}]+))");
const std::regex kParameter(R"(\{([A-Za-z_0-9]+)\})");
/// A call's arguments, which change nothing about the handler that it binds.
const std::regex kArguments(R"(\([^()]*\))");
constexpr std::size_t kLongestCall = 200;
/// How many defaults, written with one another, a parameter may pass through.
constexpr int kDeepestDefault = 8;

using Values = std::map<std::string, std::set<std::string>, std::less<>>;

/// Where a text is written: the prefab around it (none in a scene), and the variables of the repeats around it there.
struct Place {
  std::string prefab;
  Values variables;
};

/// A `<use>` of a prefab: the parameters that it gives, each written at the use's place.
struct Use {
  std::map<std::string, std::string, std::less<>> given;
  Place place;
};

struct WrittenHandlers {
  /// Each prefab's parameters, with their defaults.
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> parameters;
  std::map<std::string, std::vector<Use>, std::less<>> uses;
  std::vector<std::pair<std::string, Place>> texts;
  /// Clip events name only the method, which the nearest component that has it receives.
  std::set<std::string, std::less<>> events;

  void Read(const engine::Element& element, const Place& place) {
    if (element.tag == "prefab") {
      Place inside{.prefab = std::string(element["name"])};
      auto& own = parameters[inside.prefab];
      for (const engine::Attribute& attribute : element.attributes) {
        if (attribute.name == "name") continue;
        own[attribute.name] = attribute.value;
        // A default call is made only where a use leaves the parameter to its default.
        if (attribute.value.find("::") != std::string::npos) texts.emplace_back("{" + attribute.name + "}", inside);
      }
      for (const engine::Element& child : element.children) Read(child, inside);
      return;
    }
    for (const engine::Attribute& attribute : element.attributes) {
      if (attribute.value.find("::") != std::string::npos)
        texts.emplace_back(std::regex_replace(attribute.value, kArguments, ""), place);
      if (element.tag == "event" && attribute.name == "call")
        events.insert(attribute.value.substr(0, attribute.value.find('(')));
    }
    if (element.tag == "use") {
      Use& use = uses[std::string(element["prefab"])].emplace_back(Use{.place = place});
      for (const engine::Attribute& attribute : element.attributes) {
        if (attribute.name != "prefab") use.given[attribute.name] = attribute.value;
      }
    }
    const Place& within = element.tag == "repeat" ? Repeating(element, place) : place;
    for (const engine::Element& child : element.children) Read(child, within);
  }

  /// The place inside a repeat, with its counters and its entry. A repeat whose entries a parameter gives adds none.
  static Place Repeating(const engine::Element& repeat, Place place) {
    const std::vector<std::string_view> entries = engine::SplitList(repeat["each"]);
    int count = entries.size();
    if (repeat.Find("each") ? repeat["each"].find('{') != std::string_view::npos
                            : !engine::Parse(repeat["count"], count)) {
      return place;
    }
    std::set<std::string>& index = place.variables["i"] = {};
    std::set<std::string>& number = place.variables["n"] = {};
    std::set<std::string>& entry = place.variables[std::string(repeat["as"])] = {};
    for (int i = 0; i < count; ++i) {
      index.insert(std::to_string(i));
      number.insert(std::to_string(i + 1));
      entry.insert(entries.empty() ? std::to_string(i) : std::string(entries[i]));
    }
    return place;
  }

  /// `text`, written in `prefab`, with its parameters as this use gives them or, where it gives none, as the
  /// defaults do; nothing if it names what is no parameter of the prefab. What the use gives is written at the use's
  /// place, so it is left for that place to fill.
  std::optional<std::string> Given(std::string text, const std::string& prefab, const Use& use) const {
    const auto& own = parameters.at(prefab);
    std::string filled;
    std::smatch parameter;
    for (int defaults = 0; std::regex_search(text, parameter, kParameter);) {
      const std::string name = parameter[1].str();
      const auto given = use.given.find(name);
      const auto fallback = own.find(name);
      if (given != use.given.end()) {
        filled += parameter.prefix().str() + given->second;
        text = parameter.suffix().str();
      } else if (fallback != own.end() && ++defaults <= kDeepestDefault) {
        // A default may be written with the prefab's other parameters.
        text = parameter.prefix().str() + fallback->second + parameter.suffix().str();
      } else {
        return std::nullopt;
      }
    }
    return std::regex_replace(filled + text, kArguments, "");
  }

  /// "Type::Method" for every call that the texts make, with each parameter given the values that the uses of its
  /// own prefab give it, or its default where a use gives none. A prefab that no use names is built by the code, or
  /// under a name that a parameter gives, with its defaults.
  std::set<std::string> Calls() const {
    static const std::vector<Use> kBuiltByCode{Use{}};
    std::set<std::string> calls;
    std::vector<std::pair<std::string, Place>> pending = texts;
    std::set<std::tuple<std::string, std::string, Values>> seen;
    while (!pending.empty()) {
      auto [text, place] = std::move(pending.back());
      pending.pop_back();
      // Parameters that pass each other on would otherwise grow without end.
      if (text.size() > kLongestCall || !seen.emplace(text, place.prefab, place.variables).second) continue;
      const auto first = std::sregex_iterator(text.begin(), text.end(), kParameter);
      if (first == std::sregex_iterator()) {
        for (auto match = std::sregex_iterator(text.begin(), text.end(), kWrittenCall); match != std::sregex_iterator();
             ++match) {
          calls.insert((*match)[1].str() + "::" + (*match)[2].str());
        }
        continue;
      }
      // The repeats' variables first: they belong to this place, and what a use gives belongs to another.
      const auto variable = std::find_if(first, std::sregex_iterator(), [&](const std::smatch& match) {
        return place.variables.contains(match[1].str());
      });
      if (variable != std::sregex_iterator()) {
        for (const std::string& value : place.variables.find((*variable)[1].str())->second)
          pending.emplace_back(ReplaceAll(text, (*variable)[0].str(), value), place);
        continue;
      }
      if (!parameters.contains(place.prefab)) continue;
      const auto used = uses.find(place.prefab);
      for (const Use& use : used == uses.end() ? kBuiltByCode : used->second) {
        if (std::optional<std::string> given = Given(text, place.prefab, use)) pending.emplace_back(*given, use.place);
      }
    }
    return calls;
  }
};

void CheckHandlersBound(Report& report) {
  WrittenHandlers written;
  for (const std::string& path : engine::ListAssets("", ".xml")) {
    if (const auto root = engine::ReadXml(path)) written.Read(*root, {});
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
