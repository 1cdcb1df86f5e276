/*
 * Turns records into JSON text and back by walking their listed fields. Writer appends text
 * directly, while Reader walks a tree parsed by nlohmann::json; in both, overloads chosen by field
 * type call one another for nested lists and records. ToJson and FromJson wrap the two for a whole
 * record.
 */
#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/save/record_json.h"
#include "core/save/records/saved_fields.h"

// The code behind ToJson and FromJson. It is slow to compile: only a source file that owns further records includes it.
namespace zaffrin {

namespace codec {

using nlohmann::json;

template <class T>
concept SavedRecord = requires {
  T::kFieldNames;
};

class Writer {
 public:
  std::string text;

  void Write(int value) { text += std::to_string(value); }
  void Write(bool value) { text += value ? "true" : "false"; }
  // Invalid UTF-8 is replaced, where the default handler would throw. As a non-template, this
  // overload wins over the range one, which a string would also fit.
  void Write(const std::string& value) { text += json(value).dump(-1, ' ', false, json::error_handler_t::replace); }

  template <class T>
  void Write(const std::optional<T>& value) {
    if (value) {
      Write(*value);
    } else {
      text += "null";
    }
  }

  void Write(const std::ranges::random_access_range auto& list) {
    text += '[';
    for (const auto& item : list) {
      Separate();
      Write(item);
    }
    text += ']';
  }

  void Write(const std::map<std::string, bool>& flags) {
    text += '{';
    for (const auto& [name, flag] : flags) {
      Separate();
      Write(name);
      text += ':';
      Write(flag);
    }
    text += '}';
  }

  void Write(const SavedRecord auto& record) {
    text += '{';
    ForEachField(record, [this](std::string_view name, const auto& field) {
      Separate();
      text.append("\"").append(name).append("\":");
      Write(field);
    });
    text += '}';
  }

 private:
  // Needs an opening bracket already in the text. For the list 1, 2 it adds nothing after the
  // bracket and a comma after the 1. A string ending in a bracket cannot mislead it, since its
  // closing quote comes last.
  void Separate() {
    if (text.back() != '[' && text.back() != '{') text += ',';
  }
};

/// Each `Read` returns whether the JSON was of the right type. A bad list item keeps its place, so that parallel lists
/// stay in step.
class Reader {
 public:
  AbsentMembers absent;

  bool Read(const json& from, int& value) {
    if (!from.is_number()) return false;
    using Limits = std::numeric_limits<int>;
    // Clamped first, because casting an out-of-range double to int is undefined. 3000000000
    // becomes 2147483647, and 2.9 becomes 2.
    value = static_cast<int>(std::clamp<double>(from.get<double>(), Limits::min(), Limits::max()));
    return true;
  }

  bool Read(const json& from, bool& value) {
    if (from.is_boolean()) from.get_to(value);
    return from.is_boolean();
  }

  bool Read(const json& from, std::string& value) {
    if (from.is_string()) from.get_to(value);
    return from.is_string();
  }

  template <class T>
  bool Read(const json& from, std::optional<T>& value) {
    // A null or unusable value leaves the optional empty, undoing the emplace.
    if (!Read(from, value.emplace())) value.reset();
    return value.has_value();
  }

  bool Read(const json& from, std::ranges::random_access_range auto& list) {
    if (!from.is_array()) return false;
    if constexpr (requires { list.resize(0); }) list.resize(from.size());
    // A fixed array cannot be resized: of five items an array of three takes the first three, and
    // with two items its third keeps its creation value.
    for (size_t i = 0; i < std::min(from.size(), list.size()); ++i) Read(from[i], list[i]);
    return true;
  }

  bool Read(const json& from, std::map<std::string, bool>& flags) {
    if (!from.is_object()) return false;
    // The key is added before its value is read, so a value that is not a boolean leaves the flag
    // false.
    for (const auto& member : from.items()) Read(member.value(), flags[member.key()]);
    return true;
  }

  bool Read(const json& from, SavedRecord auto& record) {
    if (!from.is_object()) return false;
    ForEachField(record, [&](std::string_view name, auto& field) {
      // Just the bare name is noted, so members with the same name in different records cannot be
      // told apart.
      const auto member = from.find(name);
      if (member == from.end() || !Read(*member, field)) absent.emplace(name);
    });
    return true;
  }
};

}  // namespace codec

template <class Record>
std::string ToJson(const Record& record) {
  codec::Writer writer;
  writer.Write(record);
  return std::move(writer.text);
}

template <class Record>
bool FromJson(std::string_view text, Record& record, AbsentMembers* absent) {
  codec::Reader reader;
  // Starting from a new record gives missing members their creation values and keeps the caller's
  // record intact on failure.
  Record read;
  // With exceptions off, malformed text parses to a discarded value, which is no object and so
  // fails here.
  if (!reader.Read(nlohmann::json::parse(text, nullptr, false), read)) return false;
  record = std::move(read);
  // Merging adds to the names the caller already has, so one set can collect over several reads.
  if (absent) absent->merge(reader.absent);
  return true;
}

}  // namespace zaffrin
