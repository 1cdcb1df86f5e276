#pragma once

#include "engine/schema.h"

namespace engine {

/// Arranges a node's shown children as a row, a column or a grid. A node without a size hugs them. The work is done
/// when a place or the size is next asked for, so neither is ever stale.
class Layout : public Component {
  ENGINE_COMPONENT(Layout);

  /// Children in each line; 0 puts them all in one.
  static constexpr int kOneRow = 0;

  void Invalidate();
  void Arrange() const;
  std::optional<Vec2> NaturalSize() const override;

 private:
  int columns_ = kOneRow;
  Scale gap_;
  Scale padding_;
  Anchor align_;
  mutable bool stale_ = true;
  mutable Vec2 content_;
};

}  // namespace engine
