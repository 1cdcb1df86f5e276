#pragma once

#include <filesystem>
#include <vector>

#include "engine/draw/bitmap.h"

namespace zaffrin {

/// Writes pictures in rows of `columns`, each shrunk if need be to fit a cell.
bool WriteContactSheet(std::vector<engine::Bitmap> pictures, engine::Vec2 cell, int columns,
                       const std::filesystem::path& file);

}  // namespace zaffrin
