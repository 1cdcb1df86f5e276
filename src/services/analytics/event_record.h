#pragma once

#include <fmt/format.h>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// An event record is a plain struct. It declares its parameters, then lists them in the order in which they are sent:
//
//     struct Feature_COIN {
//       EVENT_CHOICE(TYPE, type, _in, _out);
//       Text value;
//       EVENT_RECORD("coin", type, value);
//     };

/// A field of the record's own enumeration, which starts with NONE. A member is sent as its name.
#define EVENT_CHOICE(Enum, field, ...)                                                  \
  enum class Enum { NONE, __VA_ARGS__ };                                                \
  friend constexpr std::string_view MemberNames(Enum) { return "NONE, " #__VA_ARGS__; } \
  Enum field = Enum::NONE

#define EVENT_RECORD(name, ...)                                \
  void VisitFields(auto&& visit) const { visit(__VA_ARGS__); } \
  static constexpr std::string_view eventName = name;          \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__

/// An enumeration outside any record, whose members are sent as their names.
#define NAMED_ENUM(Enum, ...)      \
  enum class Enum { __VA_ARGS__ }; \
  constexpr std::string_view MemberNames(Enum) { return #__VA_ARGS__; }

namespace zaffrin::Analytics {

/// The value of a free-text parameter: any string or number. `{}` is absent, and leaves the parameter out.
class Text {
 public:
  Text() = default;
  Text(std::nullopt_t) {}
  template <std::convertible_to<std::string_view> String>
  Text(const String& text) : text_(std::string_view(text)) {}
  template <class Number>
  requires std::is_arithmetic_v<Number> Text(Number number) : text_(fmt::to_string(number)) {}

  const std::optional<std::string>& get() const { return text_; }

 private:
  std::optional<std::string> text_;
};

/// Entry `index` of a list such as "a, b, c"; empty when there is none.
std::string_view NthName(std::string_view names, int index);

template <class Enum>
std::string_view NameOf(Enum member) {
  return NthName(MemberNames(member), static_cast<int>(member));
}

}  // namespace zaffrin::Analytics
