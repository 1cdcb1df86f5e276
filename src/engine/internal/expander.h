#pragma once

#include <vector>

#include "engine/assets.h"

namespace engine {

/// Resolves prefabs, repeats, conditions and parameters, leaving only nodes, components and clips.
std::vector<Element> Expand(const Element& element);

}  // namespace engine
