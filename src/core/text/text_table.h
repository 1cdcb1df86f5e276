#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zaffrin {

/// Texts by key, one for each language. The header row names the languages.
using TextTable = std::unordered_map<std::string, std::vector<std::string>>;
/// Texts by key, in one language.
using Phrasebook = std::unordered_map<std::string, std::string>;

inline constexpr char kHeaderKey[] = "KEY";

// These add a file's rows to the table, where the first row with a key wins. False when the file is no table.

/// Each child of the root is a row with a `key`, and each of its children a cell, taken exactly as it is written.
bool AddXmlRows(std::string_view text, TextTable& table);
/// The first cell of a line is its key, and the first line is the header whatever its key.
bool AddCsvRows(std::string_view text, TextTable& table);

/// Reads lines of "key = text". Those that begin with "//" are comments.
Phrasebook ReadPhrasebook(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace zaffrin
