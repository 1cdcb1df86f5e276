/*
 * Reads the recipes for level files from XML into plain structs, one folder for each child of the
 * root. Bad ramps are reported through the row and still returned, so a caller must look at the
 * reported problems before it uses the result.
 */
#include "levels/curves.h"

#include "core/tables/table_row.h"
#include "engine/assets.h"

namespace zaffrin {
namespace {

Ramp ReadRamp(TableRow& row, std::string_view name) {
  const std::vector<float> ends = row.List<float>(name, 2);
  if (ends[0] <= 0 || ends[1] <= 0) row.Complain(name, "needs two numbers above 0");
  return {ends[0], ends[1]};
}

// The values are matched to the fields of Curve by position, so both orders must change together;
// swapped ramps would still compile.
Curve ReadCurve(TableRow row) {
  return {row.Required<std::string>("scene"),
          ReadRamp(row, "seconds"),
          ReadRamp(row, "customers"),
          ReadRamp(row, "dishes"),
          ReadRamp(row, "spawn"),
          ReadRamp(row, "wait")};
}

Novelty ReadNovelty(const engine::Element& element) {
  TableRow row(element);
  // The table counts levels from 1 and the code from 0, so 5 becomes 4.
  Novelty novelty{.level = row.Required<int>("at") - 1, .lesson = row.Optional<BaseMap::TutorialName>("lesson")};
  if (!element["goal"].empty()) novelty.goal = row.Required<TypeLevelTarget>("goal");
  if (!element["rule"].empty()) novelty.rule = row.Required<TypeLevel2>("rule");
  return novelty;
}

FolderCurves ReadFolder(const engine::Element& element) {
  TableRow row(element);
  FolderCurves folder{.name = row.Required<std::string>("name"),
                      .world = row.Optional<int>("world"),
                      .eventLevels = row.Optional<int>("levels"),
                      .handWritten = row.Optional<int>("handWritten"),
                      .gentle = row.Optional<int>("gentle")};
  for (const engine::Element& child : element.children) {
    if (child.tag == "new") {
      folder.novelties.push_back(ReadNovelty(child));
    } else {
      // Every tag other than "new" is read as a curve.
      folder.curves.push_back(ReadCurve(TableRow(child)));
    }
  }
  return folder;
}

}  // namespace

std::vector<FolderCurves> ReadCurves() {
  // If the file cannot be read, the root is empty and no folders come back.
  const engine::Element root = engine::ReadXml("tables/curves.xml").value_or(engine::Element());
  std::vector<FolderCurves> folders;
  for (const engine::Element& element : root.children) folders.push_back(ReadFolder(element));
  return folders;
}

}  // namespace zaffrin
