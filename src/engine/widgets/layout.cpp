/*
 * Places a node's children line by line and measures the whole. Invalidate only raises a flag;
 * Arrange does the work if the flag is up, and leaves its results in each child's `place_` and in
 * `content_`, which NaturalSize reads.
 */
#include "engine/widgets/layout.h"

namespace engine {

ENGINE_DESCRIBE(Layout) {
  OPTIONAL(columns_);
  OPTIONAL(gap_);
  OPTIONAL(padding_);
  OPTIONAL(align_);
}

void Layout::Invalidate() {
  stale_ = true;
  node().Resized();
}

std::optional<Vec2> Layout::NaturalSize() const {
  Arrange();
  return content_ + padding_ * 2;
}

void Layout::Arrange() const {
  // The flag drops before the work starts, so a call that comes back here during the measuring
  // returns at once.
  if (!std::exchange(stale_, false)) return;
  struct Cell {
    Node* node;
    Rect box;
    Vec2 size;
  };
  std::vector<Cell> cells;
  Vec2 largest;
  for (const auto& child : node().children_) {
    if (!child->active_ || child->floating_) continue;
    const Rect box = Affine::Of({}, 0, child->room_).Bounds(child->Box());
    cells.push_back({child.get(), box, box.Size()});
    largest = {std::max(largest.x, box.Size().x), std::max(largest.y, box.Size().y)};
  }
  if (columns_ > 1) {
    // In a grid each cell takes the largest size, which lines the columns up.
    for (Cell& cell : cells) cell.size = largest;
  }

  const std::size_t per_line = columns_ > 0 ? columns_ : cells.size();
  std::vector<Vec2> lines;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Starting one gap short cancels the gap added before the first cell: widths 10 and 20 with a
    // gap of 5 give 35.
    if (i % per_line == 0) lines.push_back({-gap_.x, 0});
    lines.back() = {lines.back().x + gap_.x + cells[i].size.x, std::max(lines.back().y, cells[i].size.y)};
  }
  content_ = {0, lines.empty() ? 0 : -gap_.y};
  for (Vec2 line : lines) content_ = {std::max(content_.x, line.x), content_.y + gap_.y + line.y};

  const Rect box = node().Box();
  const Vec2 room = box.Size() - padding_ * 2;
  Vec2 pen{0, box.Centre().y + align_.y * (room.y - content_.y) + content_.y / 2};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Vec2 line = lines[i / per_line];
    if (i % per_line == 0) {
      pen.x = box.Centre().x + align_.x * (room.x - line.x) - line.x / 2;
      if (i > 0) pen.y -= lines[i / per_line - 1].y + gap_.y;
    }
    const Cell& cell = cells[i];
    const Vec2 centre{pen.x + cell.size.x / 2, pen.y - line.y / 2 + align_.y * (line.y - cell.size.y)};
    // A child's box need not be centred on its origin, so its own centre is taken off.
    cell.node->place_ = centre - cell.box.Centre();
    pen.x += cell.size.x + gap_.x;
  }
}

}  // namespace engine
