/*
 * Lays pictures out as quads on one plain sheet, paints them in a single frame and writes that as
 * a PNG.
 */
#include "check/contact_sheet.h"

#include "engine/draw/frame.h"

namespace zaffrin {

using engine::Vec2;

bool WriteContactSheet(std::vector<engine::Bitmap> pictures, Vec2 cell, int columns,
                       const std::filesystem::path& file) {
  constexpr engine::Color kPaper{0.81f, 0.9f, 0.87f};
  const auto corner = [&](int column, int row) {
    return cell * Vec2{static_cast<float>(column), static_cast<float>(row)};
  };
  // Rounds the rows up, so 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows. Columns must not be
  // 0.
  engine::Frame frame{corner(columns, (std::ssize(pictures) + columns - 1) / columns)};
  const engine::Rect whole{{}, frame.size};
  frame.quads.push_back({.place = engine::Affine::Of({}, 0, frame.size), .color = kPaper, .crop = whole});
  for (int i = 0; i < std::ssize(pictures); ++i) {
    const Vec2 own = pictures[i].Size();
    // The 1 keeps small pictures from growing; 300x100 in a 100x100 cell scales by 1/3.
    const Vec2 size = own * std::min({1.f, cell.x / own.x, cell.y / own.y});
    // The size is read above because the bitmap is moved out here.
    frame.quads.push_back({.bitmap = std::make_shared<engine::Bitmap>(std::move(pictures[i])),
                           .place = engine::Affine::Of(corner(i % columns, i / columns) + (cell - size) / 2, 0, size),
                           .crop = whole});
  }
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  engine::Bitmap sheet = engine::Paint(frame);
  return engine::WritePng(sheet, file.c_str());
}

}  // namespace zaffrin
