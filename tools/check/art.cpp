/*
 * Sorts the wanted pictures into groups by name, then draws each group and lays it out as one
 * sheet. Drawing comes after the launch, and a failed launch ends the check.
 */
#include "check/check.h"
#include "check/contact_sheet.h"
#include "driver/driver.h"
#include "engine/inspect.h"

namespace zaffrin {
namespace {

constexpr engine::Vec2 kCell{200, 200};
constexpr int kColumns = 8;

void DrawArt(const CheckOptions& options, Report& report) {
  Driver driver;
  const Outcome launched = driver.Launch({});
  report.Expect(static_cast<bool>(launched), "{}", launched.error);
  if (!launched) return;

  std::map<std::string, std::vector<std::string>> sheets;
  for (const std::string& name : engine::AllPictures()) {
    // The key is what stands before the last slash: "a/b/c" goes to "a/b", and a name without a
    // slash is its own key.
    if (options.Wants(name)) sheets[name.substr(0, name.rfind('/'))].push_back(name);
  }
  for (const auto& [sheet, names] : sheets) {
    std::vector<engine::Bitmap> pictures;
    for (const std::string& name : names) {
      // The box is 190 by 190, a little less than the cell. A picture that yields no bitmap is
      // left off the sheet.
      if (auto picture = engine::RasterisePicture({name}, kCell * 0.95f, 1.5f)) pictures.push_back(std::move(*picture));
      report.ExpectNoProblems();
    }
    const std::filesystem::path file = options.out / (sheet + ".png");
    // Without an output folder the pictures are still drawn, for the problems that this may raise.
    if (!options.out.empty())
      report.Expect(WriteContactSheet(std::move(pictures), kCell, kColumns, file), "cannot write {}", file.string());
  }
}

const Check kArt("art", "Every picture can be drawn; with --out, writes a contact sheet for each file of art", DrawArt);

}  // namespace
}  // namespace zaffrin
