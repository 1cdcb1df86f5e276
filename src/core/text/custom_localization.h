#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_table.h"

/// Every text that the player reads, by key, in the current language. The table is all of assets/text/*.xml, read on
/// first use. Choosing a language also retranslates every `<text key>` and gives all texts that language's font.
namespace zaffrin::CustomLocalization {

/// The text, or else the key itself. It ends in one space, so that a number or suffix can follow at once.
std::string Get(std::string_view key);
/// The same without the final space.
std::string Localize(std::string_view key);
bool Exists(std::string_view key);

std::string FormatTexts(std::string_view key, const std::vector<std::string>& parameters);
/// The text with "{0}", "{1}" and so on replaced by the parameters.
template <class... Parameters>
std::string Format(std::string_view key, const Parameters&... parameters) {
  return FormatTexts(key, {fmt::to_string(parameters)...});
}

/// The current language's name, such as "German".
const std::string& language();
/// Also remembers the choice in the local store.
void SetLanguage(std::string_view name);
/// By the index that the save holds. One out of range selects nothing.
void SetLanguage(int index);
std::vector<std::string> knownLanguages();
const TextTable& dictionary();

// These replace the table, and are false for a text that is none.
bool LoadXML(std::string_view text);
bool LoadCSV(std::string_view text);
/// Makes `name` the current language, with these texts in place of the table's.
void Set(std::string_view name, Phrasebook phrases);

}  // namespace zaffrin::CustomLocalization
