/*
 * Writes the level files and restaurant prices that follow from the curves. GenerateLevels makes
 * one case of each wanted curve; a case calibrates its tiers in order, rewrites the prices and
 * hands its level lines back as notes. The level files are merged afterwards, one report at a
 * time, because several restaurants may share a file. A restaurant with a failure leaves the
 * levels in its file as they were.
 */
#include "levels/generator.h"

#include <fstream>
#include <sstream>

#include "app/folders.h"
#include "check/parallel.h"
#include "core/tables/base_data_all.h"
#include "levels/calibration.h"
#include "levels/prices.h"

namespace zaffrin {
namespace {

std::string LevelFile(const std::string& folder) { return fmt::format("levels/{}.xml", folder); }

void WriteAsset(Report& report, const std::string& path, const std::string& text) {
  std::ofstream file(AssetFolder() / path);
  // Flushing before the check brings out errors that would otherwise show only when the file
  // closes.
  report.Expect((file << text).flush().good(), "cannot write {}", path);
}

/// Notes the lines of one restaurant's levels, and rewrites its prices.
void GenerateRestaurant(Report& report, const FolderCurves& folder, const Curve& curve) {
  Rehearsal rehearsal;
  const Outcome launched = rehearsal.Launch(folder.world);
  const std::optional<RestaurantSurvey> restaurant = launched ? RestaurantSurvey::Of(curve.scene) : std::nullopt;
  report.Expect(restaurant.has_value(), "{} cannot be played. {}", curve.scene, launched.error);
  if (!restaurant) return;

  std::vector<ListBaseMap> hand_written;
  // These are copies, because the first trial replaces the folder in the tables.
  for (int index = 0; index < folder.handWritten; ++index) hand_written.push_back(Tables().Levels(folder.name)[index]);
  Calibration calibration(rehearsal, folder, curve, *restaurant);
  std::map<int, int> earned;
  bool has_key = false;
  for (const Outline& outline : OutlineLevels(folder, *restaurant)) {
    const CalibratedTier tier = outline.index < folder.handWritten
                                    ? calibration.Keep(hand_written[outline.index].baseMap[outline.tier], outline)
                                    : calibration.Calibrate(outline);
    report.Expect(tier.fault.empty(), "{}/{}-{}: {}", folder.name, outline.index + 1, outline.tier + 1, tier.fault);
    // One fault ends the restaurant before its prices are touched.
    if (!tier.fault.empty()) return;
    ++report.figures["tiers"];
    report.notes.insert(report.notes.end(), tier.lines.begin(), tier.lines.end());
    if (outline.tier == 0) has_key = false;
    // Coins count up to and including the key tier. With 30, 40 and 50 coins and the key on the
    // second tier, the level earns 70. This needs each level's tiers to come in order, from 0.
    if (!has_key) earned[outline.index] += tier.coins;
    has_key |= outline.key;
  }
  if (folder.IsEvent()) return;
  const std::string path = fmt::format("restaurants/{}.xml", restaurant->tables->id);
  WriteAsset(report, path, Repriced(engine::ReadAsset(path).value_or(""), *restaurant, earned));
}

/// The lines of a level file that belong to a level, by its number.
template <class Lines>
std::map<int, std::string> ByLevel(const Lines& lines) {
  std::map<int, std::string> levels;
  for (std::string_view line : lines) {
    const std::vector<std::string_view> words = engine::Split(line, " \"-");
    // An id of 12-1 puts the line under level 12. Lines without an id as their second word, such
    // as the heading and the enclosing tags, drop out, and WriteLevels writes those anew.
    if (int level = 0; words.size() > 2 && words[1] == "id=" && engine::Parse(words[2], level)) {
      levels[level] += fmt::format("  {}\n", engine::Trim(line));
    }
  }
  return levels;
}

/// Replaces some levels of a file, and keeps the others.
void WriteLevels(Report& report, const std::string& folder, const std::vector<std::string>& lines) {
  std::stringstream old;
  // The old text must be in memory before WriteAsset opens the same file and empties it.
  old << std::ifstream(AssetFolder() / LevelFile(folder)).rdbuf();
  std::map<int, std::string> levels = ByLevel(lines);
  // Merging keeps the entries already there, so a new level replaces all the old lines of that
  // number. New lines for level 3 leave levels 1, 2 and 4 as they were.
  levels.merge(ByLevel(engine::Split(old.view(), "\n")));
  std::string text = "<!-- Written by zaffrin-levels from tables/curves.xml. See docs/generator.md. -->\n<levels>";
  for (const auto& [number, level] : levels) text += "\n" + level;
  WriteAsset(report, LevelFile(folder), text + "</levels>\n");
}

}  // namespace

void GenerateLevels(const CheckOptions& options, Report& report) {
  std::vector<FolderCurves> folders;
  WithTables([&] { folders = ReadCurves(); });
  report.ExpectNoProblems();
  if (!report.failures.empty()) return;

  std::vector<Case> cases;
  std::vector<std::string> files;
  for (const FolderCurves& folder : folders) {
    for (const Curve& curve : folder.curves) {
      if (!options.Wants(fmt::format("{}/{}", folder.name, curve.scene))) continue;
      // The game knows an event's folder by its file.
      if (!std::filesystem::exists(AssetFolder() / LevelFile(folder.name))) WriteLevels(report, folder.name, {});
      // The case refers to elements of `folders`, which must stay unchanged until RunCases has
      // returned.
      cases.push_back({.run = [&](Report& found) { GenerateRestaurant(found, folder, curve); }});
      files.push_back(folder.name);
    }
  }
  report.Expect(!cases.empty(), "no curve has such a name");
  auto file = files.begin();
  // Reports are matched to files by position, so the iterator moves on after a failed case too.
  for (const Report& found : RunCases(cases)) {
    report.Add(found);
    if (found.failures.empty()) WriteLevels(report, *file, found.notes);
    ++file;
  }
}

}  // namespace zaffrin
