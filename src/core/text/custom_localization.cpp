/*
 * Finds texts by key in the table column of the current language, or in a phrasebook of one
 * language while no column is selected. Lookups go through language(), which on first use takes
 * the stored name or else the first of kLanguages, and so sets off the loading of the table. A
 * switch then works through the shared state in a fixed order: name, table, column, font.
 */
#include "core/text/custom_localization.h"

#include <optional>

#include "core/text/languages.h"
#include "engine/engine.h"
#include "platform/store.h"

namespace zaffrin::CustomLocalization {
namespace {

constexpr char kStoredLanguage[] = "Language";
constexpr char kTextFolder[] = "text";
constexpr char kVariantSuffix[] = " Mobile";

struct State {
  bool localizationHasBeenSet = false;
  TextTable mDictionary;
  Phrasebook mOldDictionary;  // stands in for a table that cannot be used
  // Counts the cells after the key, so 0 is the header's first language. Empty while no column is
  // in use.
  std::optional<size_t> mLanguageIndex;
  std::string mLanguage;
};
engine::PerRun<State> state;

void ApplyFontRule() {
  const auto match = std::ranges::find(kLanguages, state->mLanguage, &GameLanguage::name);
  const GameLanguage& rule = match == kLanguages.end() ? kLanguages.front() : *match;
  engine::SetLanguage({std::string(rule.font), std::string(rule.code), rule.bold, Localize});
}

bool SelectLanguage(const std::string& name) {
  // Cleared first, so that a name without a column does not go on reading the previous language's.
  // The phrasebook and the stored name change only once a column is found.
  state->mLanguageIndex.reset();
  const auto header = state->mDictionary.find(kHeaderKey);
  if (header == state->mDictionary.end()) return false;
  const auto column = std::ranges::find(header->second, name);
  if (column == header->second.end()) return false;
  state->mOldDictionary.clear();
  state->mLanguageIndex = column - header->second.begin();
  platform::Store().SetString(kStoredLanguage, name);
  return true;
}

bool Install(TextTable table) {
  if (table.size() < 2 || !table.contains(kHeaderKey)) return false;
  state->mDictionary = std::move(table);
  state->localizationHasBeenSet = true;
  // The new table may order its languages differently, so the column is looked up again.
  SelectLanguage(state->mLanguage);
  return true;
}

bool ReadTable() {
  TextTable table;
  // A later file's header row is refused as a duplicate key, so its cells must follow the language
  // order of the file listed first.
  for (const std::string& file : engine::ListAssets(kTextFolder, ".xml")) {
    if (!AddXmlRows(engine::ReadAsset(file).value_or(""), table)) engine::LogError("{} is no text table", file);
  }
  return Install(std::move(table));
}

/// Reads the table once a run. Without it, looks for the language's own file.
void LoadDictionary(const std::string& name) {
  // The flag is set before reading, so a folder without a usable table is read once, and later
  // calls go straight to the language's own file.
  if (!std::exchange(state->localizationHasBeenSet, true) && ReadTable()) return;
  if (std::ranges::find(kLanguages, name, &GameLanguage::name) == kLanguages.end()) return;
  if (const auto text = engine::ReadAsset(fmt::format("{}/{}.txt", kTextFolder, name))) {
    Set(name, ReadPhrasebook(*text));
  }
}

std::optional<std::string> Find(const std::string& key) {
  if (const auto row = state->mDictionary.find(key); state->mLanguageIndex && row != state->mDictionary.end()) {
    // A row shorter than the header has no text here, which lets the variant key be tried next.
    if (*state->mLanguageIndex >= row->second.size()) return {};
    return row->second[*state->mLanguageIndex];
  }
  const auto phrase = state->mOldDictionary.find(key);
  if (phrase == state->mOldDictionary.end()) return {};
  return phrase->second;
}

std::optional<std::string> FindOrVariant(std::string_view key) {
  language();
  const std::string plain(key);
  const auto text = Find(plain);
  return text ? text : Find(plain + kVariantSuffix);
}

}  // namespace

std::string Get(std::string_view key) {
  const std::string text = FindOrVariant(key).value_or(std::string(key));
  std::string tidy;
  for (std::string_view word : engine::Split(text)) tidy.append(word) += ' ';
  return ReplaceAll(std::move(tidy), "\\n", "\n");
}

std::string Localize(std::string_view key) {
  std::string text = Get(key);
  // A text without words comes back empty, and pop_back needs at least one character.
  if (!text.empty()) text.pop_back();
  return text;
}

bool Exists(std::string_view key) { return FindOrVariant(key).has_value(); }

std::string FormatTexts(std::string_view key, const std::vector<std::string>& parameters) {
  std::string text = Localize(key);
  // Doubled braces print as literal ones, so i = 0 looks for "{0}".
  for (size_t i = 0; i < parameters.size(); ++i) text = ReplaceAll(text, fmt::format("{{{}}}", i), parameters[i]);
  return text;
}

const std::string& language() {
  if (state->mLanguage.empty()) SetLanguage(platform::Store().GetString(kStoredLanguage));
  // With neither a column nor phrases the name has led to no texts, so the first language takes
  // over.
  if (!state->mLanguageIndex && state->mOldDictionary.empty()) SetLanguage(kLanguages.front().name);
  return state->mLanguage;
}

void SetLanguage(std::string_view name) {
  if (name.empty() || name == state->mLanguage) return;
  state->mLanguage = name;
  if (state->mDictionary.empty()) LoadDictionary(std::string(name));
  SelectLanguage(state->mLanguage);
  ApplyFontRule();
}

void SetLanguage(int index) {
  if (index >= 0 && index < std::ssize(kLanguages)) SetLanguage(kLanguages[index].name);
}

std::vector<std::string> knownLanguages() {
  const std::string& current = language();
  // The index is set only from a header row, so at() finds one here.
  return state->mLanguageIndex ? state->mDictionary.at(kHeaderKey) : std::vector{current};
}

const TextTable& dictionary() {
  language();
  return state->mDictionary;
}

bool LoadXML(std::string_view text) {
  TextTable table;
  return AddXmlRows(text, table) && Install(std::move(table));
}

bool LoadCSV(std::string_view text) {
  TextTable table;
  return AddCsvRows(text, table) && Install(std::move(table));
}

void Set(std::string_view name, Phrasebook phrases) {
  state->mLanguage = name;
  state->mLanguageIndex.reset();
  state->mOldDictionary = std::move(phrases);
  platform::Store().SetString(kStoredLanguage, name);
  ApplyFontRule();
}

}  // namespace zaffrin::CustomLocalization
