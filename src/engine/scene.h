#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.h"

namespace engine {

bool HasScene(std::string_view name);
/// Replaces the current scene at the end of this step. Persistent nodes, and whatever they are playing, carry on.
void LoadScene(std::string_view name);
bool IsSceneLoading();
const std::string& SceneName();
/// The node that holds the current scene.
Node& SceneRoot();

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// Builds a prefab as the last child of `parent`, as `<use>` does in a scene file.
Node& Instantiate(std::string_view prefab, Node& parent, const Parameters& parameters = {});

/// The window's size in pixels.
Vec2 ScreenSize();
/// Asks the app to save and quit after this step.
void RequestQuit();

}  // namespace engine
