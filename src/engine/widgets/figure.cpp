/*
 * Joins the skin and piece names into a sprite name for each image it dresses.
 */
#include "engine/widgets/figure.h"

#include "engine/widgets/image.h"

namespace engine {

ENGINE_DESCRIBE(Figure) {
  OPTIONAL(skin_);
  OPTIONAL(fallback_);
}

void Figure::SetSkin(std::string skin) {
  skin_ = std::move(skin);
  // An empty skin counts as used, so a figure that wears only its fallback reports nothing.
  bool skin_is_used = skin_.empty();
  for (Image* image : node().GetAllInChildren<Image>()) {
    // Images that answer to another Figure, such as a nested one, are left alone.
    if (image->piece().empty() || image->node().GetInParents<Figure>() != this) continue;
    const Sprite own{skin_ + "/" + image->piece()}, common{fallback_ + "/" + image->piece()};
    skin_is_used |= Exists(own);
    image->SetSprite(Exists(own) ? own : Exists(common) ? common : Sprite{});
  }
  if (!skin_is_used)
    ReportProblem(node().source(), fmt::format("the skin \"{}\" has none of this figure's pieces", skin_));
}

}  // namespace engine
