#pragma once

#include "engine/scene.h"

namespace engine {

/// Declares a scene that holds one prefab, for scenes that follow from a table. Its faults are reported at `source`.
void DeclareScene(std::string_view name, std::string_view prefab, const Parameters& parameters, Source source);

}  // namespace engine
