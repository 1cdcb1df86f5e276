/*
 * Checks the game's texts in the asset files and puts what is wrong into a Report. One check walks
 * the rows of the text tables, one holds the lines shared by two lessons against the names of the
 * dishes, and one looks up the keys that scenes show. They share nothing but the report. A text
 * file that cannot be read is passed over here.
 */
#include <algorithm>
#include <cctype>
#include <set>

#include "check/check.h"
#include "core/tables/base_data_all.h"
#include "core/text/custom_localization.h"
#include "core/text/languages.h"
#include "engine/inspect.h"

namespace zaffrin {
namespace {

/// The digits of the "{0}", "{1}" and so on that a text holds.
std::set<char> Parameters(std::string_view text) {
  // Only a single digit between braces counts, and it counts once: "{1} of {0}, {1}" gives 0 and
  // 1. A translation may therefore reorder or repeat its parameters.
  std::set<char> digits;
  for (char digit = '0'; digit <= '9'; ++digit) {
    if (text.find(std::string{'{', digit, '}'}) != text.npos) digits.insert(digit);
  }
  return digits;
}

// CheckRows passes the row's first cell as `english`, so that cell is also compared with itself
// and can fail only the other tests.
bool IsSound(const engine::Element& cell, const engine::Element& english) {
  return cell.children.empty() && !engine::Trim(cell.text).empty() && cell.text.find_first_of("&<") == cell.text.npos &&
         Parameters(cell.text) == Parameters(english.text);
}

void CheckRows(Report& report) {
  // Kept across the files, so a key must be unique in all of them together.
  std::set<std::string> keys;
  for (const std::string& file : engine::ListAssets("text", ".xml")) {
    const auto table = engine::ReadXml(file);
    if (!table) continue;
    for (const engine::Element& row : table->children) {
      const std::string where = fmt::format("{}:{}: \"{}\"", row.source.file, row.source.line, row["key"]);
      const auto& cells = row.children;
      report.Expect(keys.emplace(row["key"]).second, "{} is the key of another row", where);
      report.Expect(cells.size() == kLanguages.size(), "{} has {} cells", where, cells.size());
      // In a row with no cells nothing is tested and `front` is not reached; the count above deals
      // with such a row.
      report.Expect(std::ranges::all_of(cells, [&](const auto& cell) { return IsSound(cell, cells.front()); }),
                    "{} has a cell that is empty, holds markup or differs in its parameters", where);
    }
  }
  report.figures["texts"] = keys.size();
  report.figures["languages"] = kLanguages.size();
}

/// These lines serve two lessons, each with its own dish, so they must name none.
constexpr std::string_view kSharedLessonTexts[] = {"tut2_1", "tut2_2", "tut3"};

std::string Lower(std::string text) {
  // `std::tolower` must not be given a negative char, which the bytes of UTF-8 text can be; hence
  // the unsigned parameter.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

void CheckSharedLessonTexts(Report& report) {
  std::set<std::string> dishes;
  for (const engine::Element* element : engine::Declarations("restaurant")) {
    for (const BaseFood& food : ListBaseUpgrade::Read(*element).baseFoods) {
      if (CustomLocalization::Exists(food.nameObj)) dishes.insert(Lower(CustomLocalization::Get(food.nameObj)));
    }
  }
  for (const std::string& file : engine::ListAssets("text", ".xml")) {
    const auto table = engine::ReadXml(file);
    if (!table) continue;
    for (const engine::Element& row : table->children) {
      // Rows without cells are left out here because `front` is read below.
      if (std::ranges::find(kSharedLessonTexts, row["key"]) == std::end(kSharedLessonTexts) || row.children.empty())
        continue;
      const std::string said = Lower(row.children.front().text);
      for (const std::string& dish : dishes) {
        report.Expect(said.find(dish) == said.npos, "{}:{}: \"{}\" serves two lessons, so it must not name {}",
                      row.source.file, row.source.line, row["key"], dish);
      }
    }
  }
}

void CheckSceneKeys(Report& report) {
  // A key shown in several places is looked up once and reported where it was first met.
  std::set<std::string> seen;
  for (const engine::Element* scene : engine::Declarations("scene")) {
    engine::Examine((*scene)["name"], [&](engine::Node& root) {
      for (const engine::Text* text : root.GetAllInChildren<engine::Text>()) {
        if (text->key().empty() || !seen.insert(text->key()).second) continue;
        report.Expect(CustomLocalization::Exists(text->key()), "{} shows the unknown text \"{}\"", text->node().Path(),
                      text->key());
      }
    });
  }
}

const AssetRule kRules[] = {AssetRule(CheckRows), AssetRule(CheckSharedLessonTexts), AssetRule(CheckSceneKeys)};

}  // namespace
}  // namespace zaffrin
