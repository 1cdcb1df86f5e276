#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/handler.h"

// How the text of an attribute becomes a field's value. To bind a type of your own, declare beside it
// `bool Parse(std::string_view text, T& value, const engine::Binding& binding)`. An enumeration is read as a number,
// or by name if `std::vector<std::string_view> EnumNames(T)` is declared beside it.

namespace engine {

/// Where a value is being read. References are looked for outward from `node`.
struct Binding {
  Node* node = nullptr;
  Source source;
};

bool Parse(std::string_view text, bool& value, const Binding& = {});
bool Parse(std::string_view text, int& value, const Binding& = {});
bool Parse(std::string_view text, float& value, const Binding& = {});
bool Parse(std::string_view text, std::string& value, const Binding& = {});
bool Parse(std::string_view text, Vec2& value, const Binding& = {});
bool Parse(std::string_view text, Scale& value, const Binding& = {});
bool Parse(std::string_view text, Anchor& value, const Binding& = {});
bool Parse(std::string_view text, Extent& value, const Binding& = {});
bool Parse(std::string_view text, Color& value, const Binding& = {});
bool Parse(std::string_view text, Clock& value, const Binding& = {});
bool Parse(std::string_view text, Sprite& value, const Binding& = {});
bool Parse(std::string_view text, SoundClip& value, const Binding& = {});
bool Parse(std::string_view text, Handler& value, const Binding& binding);

std::string_view Trim(std::string_view text);
/// The trimmed, non-empty pieces between any of the `separators`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");
/// A list's entries: split at commas when it has any, else at spaces.
std::vector<std::string_view> SplitList(std::string_view text);
/// The nodes that "#path", "." or ".." means, seen from the binding's node.
std::vector<Node*> Lookup(std::string_view reference, const Binding& binding);

/// In a list, this entry stands for an empty one.
inline constexpr std::string_view kNone = "-";

template <class Enum>
requires std::is_enum_v<Enum>
bool Parse(std::string_view text, Enum& value, const Binding& = {}) {
  int number = 0;
  if constexpr (requires { EnumNames(value); }) {
    const auto names = EnumNames(value);
    while (number < std::ssize(names) && names[number] != text) ++number;
    if (number == std::ssize(names)) return false;
  } else if (!Parse(text, number)) {
    return false;
  }
  value = static_cast<Enum>(number);
  return true;
}

template <class T>
bool Parse(std::string_view text, std::optional<T>& value, const Binding& binding = {}) {
  return Parse(text, value.emplace(), binding);
}

template <class T>
bool Parse(std::string_view text, std::vector<Ref<T>>& refs, const Binding& binding) {
  refs.clear();
  for (std::string_view entry : SplitList(text)) {
    const std::size_t before = refs.size();
    if (entry == kNone) refs.emplace_back();
    for (Node* node : Lookup(entry, binding)) {
      if constexpr (std::is_same_v<T, Node>) {
        refs.push_back(node);
      } else if (T* component = node->Get<T>()) {
        refs.push_back(component);
      }
    }
    if (refs.size() == before) return false;
  }
  return true;
}

template <class T>
bool Parse(std::string_view text, Ref<T>& ref, const Binding& binding) {
  std::vector<Ref<T>> refs;
  if (!Parse(text, refs, binding) || refs.empty()) return false;
  ref = refs.front();
  return true;
}

template <class T>
bool Parse(std::string_view text, std::vector<T>& values, const Binding& binding = {}) {
  values.clear();
  for (std::string_view entry : SplitList(text)) {
    T value{};
    if (entry != kNone && !Parse(entry, value, binding)) return false;
    values.push_back(std::move(value));
  }
  return true;
}

}  // namespace engine
