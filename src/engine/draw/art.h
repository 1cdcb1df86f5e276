#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/bitmap.h"

namespace engine {

class Sheet;

/// One picture of a sheet, or a photograph.
struct Picture {
  std::string name;
  /// Its view box, with y down.
  Rect view;
  /// The borders of a nine-slice picture: `min` is left and top, and `max` right and bottom.
  std::optional<Rect> borders;
  mutable std::optional<Bitmap> photo;
  /// Changes when a photograph is replaced.
  int version = 0;
};

/// The game's pictures, read from their sheets when first asked for.
class Art {
 public:
  Art();
  ~Art();

  const Picture* Find(const std::string& name);
  /// Whether the picture's sheet is a malformed file, which has been reported once already.
  bool InMalformedSheet(const std::string& name);
  bool AddPhoto(const std::string& name, std::string_view bytes);
  std::vector<std::string> AllNames();
  /// Draws the picture to fill `size` pixels. A nine-slice picture's borders get `density` pixels to the unit.
  Bitmap Rasterise(const Picture& picture, Vec2 size, float density);

 private:
  class Composer;

  const Sheet& SheetAt(const std::string& path);
  Bitmap Render(const Picture& picture, Vec2 size);

  std::map<std::string, std::unique_ptr<Sheet>> sheets_;
  std::unordered_map<std::string, std::optional<Picture>> pictures_;
};

}  // namespace engine
