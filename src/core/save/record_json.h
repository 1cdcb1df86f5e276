#pragma once

#include <set>
#include <string>
#include <string_view>

namespace zaffrin {

/// The names of the members, at any depth, that a text lacked or held as something unusable.
using AbsentMembers = std::set<std::string, std::less<>>;

/// A record as compact JSON, its members in the order listed. Defined for `SaveDataUser` and the four root records.
template <class Record>
std::string ToJson(const Record& record);

/// Reads a record anew. A member that is missing, null or of the wrong type keeps its creation value, an unknown one is
/// ignored, and a number is held to 32 bits. Returns false, and leaves `record` alone, if the text is no JSON object.
template <class Record>
bool FromJson(std::string_view text, Record& record, AbsentMembers* absent = nullptr);

}  // namespace zaffrin
