/*
 * Turns XML, CSV or plain lines into texts by key. The two table readers cut a row into cells and
 * insert it only when its key is new, logging a refused one, so several files can be merged into
 * one table.
 */
#include "core/text/text_table.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/log.h"
#include "engine/values.h"

namespace zaffrin {
namespace {

std::string Markup(pugi::xml_node node) {
  if (node.type() == pugi::node_pcdata) return node.value();
  std::ostringstream markup;
  // Tags inside a cell stay in its text. Entities stay as written too, since AddXmlRows parses
  // without parse_escapes and nothing is escaped again here.
  node.print(markup, "", pugi::format_raw | pugi::format_no_escapes);
  return markup.str();
}

std::vector<std::string> Cells(pugi::xml_node row) {
  std::vector<std::string> cells;
  for (pugi::xml_node cell : row) {
    std::string& text = cells.emplace_back();
    for (pugi::xml_node part : cell) text += Markup(part);
  }
  return cells;
}

/// A cell in double quotes may hold commas and line breaks, and doubles its own quotes.
std::vector<std::vector<std::string>> SplitCsv(std::string_view text) {
  std::vector<std::vector<std::string>> rows{{""}};
  bool quoted = false;
  char previous = 0;
  for (char c : text) {
    if (c == '"') {
      // A quoted a""b gives a"b: the first inner quote ends the quoting, and the second, right
      // after it, adds a quote and resumes it.
      if (!quoted && previous == '"') rows.back().back() += c;
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      rows.back().emplace_back();
    } else if (!quoted && c == '\n') {
      rows.push_back({""});
    } else if (c != '\r') {
      rows.back().back() += c;
    }
    previous = c;
  }
  return rows;
}

}  // namespace

bool AddXmlRows(std::string_view text, TextTable& table) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_comments | pugi::parse_cdata)) return false;
  for (pugi::xml_node row : document.document_element()) {
    if (row.type() == pugi::node_comment) continue;
    const pugi::xml_attribute key = row.attribute("key");
    if (!key || !table.emplace(key.value(), Cells(row)).second) engine::LogError("Node: {}", Markup(row));
  }
  return true;
}

bool AddCsvRows(std::string_view text, TextTable& table) {
  auto rows = SplitCsv(text);
  if (rows.front().size() < 2) return false;
  rows.front().front() = kHeaderKey;
  for (const auto& row : rows) {
    // Skips one-cell rows, such as the empty one after a final line break. The key is left out of
    // the cells, so cell 0 belongs to the first language.
    if (row.size() >= 2 && !table.try_emplace(row.front(), row.begin() + 1, row.end()).second) {
      engine::LogError("Unable to add '{}' to the Localization dictionary.\nThe key is taken.", row.front());
    }
  }
  return true;
}

Phrasebook ReadPhrasebook(std::string_view text) {
  Phrasebook phrases;
  for (std::string_view line : engine::Split(text, "\r\n")) {
    const size_t equals = line.find('=');
    // Only the first equals sign divides a line, so "a=b=c" gives the key "a" the text "b=c".
    if (line.starts_with("//") || equals == line.npos) continue;
    const std::string key(engine::Trim(line.substr(0, equals)));
    const std::string phrase(engine::Trim(line.substr(equals + 1)));
    if (!key.empty() && !phrase.empty()) phrases[key] = ReplaceAll(phrase, "\\n", "\n");
  }
  return phrases;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Searching on after the inserted text keeps a replacement that contains `from` from being
  // replaced again. `from` must not be empty, as that matches everywhere.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace zaffrin
