#include "engine/scene.h"

#include "engine/internal/builder.h"
#include "engine/internal/world.h"

namespace engine {

bool HasScene(std::string_view name) { return world().library.Named("scene", name) != nullptr; }

void LoadScene(std::string_view name) { world().stage.RequestScene(name); }

bool IsSceneLoading() { return world().stage.loading(); }

const std::string& SceneName() { return world().stage.sceneName(); }

Node& SceneRoot() { return *Ref<Node>(world().stage.scene()); }

Node& Instantiate(std::string_view prefab, Node& parent, const Parameters& parameters) {
  Element use{
      .tag = "use", .attributes = {{"prefab", std::string(prefab), parent.source()}}, .source = parent.source()};
  for (const auto& [name, value] : parameters) use.attributes.push_back({name, value, parent.source()});
  Node& node = Builder::Build(use, parent);
  world().stage.Refresh(node);
  return node;
}

Vec2 ScreenSize() { return world().screen; }

void RequestQuit() { world().quit_requested = true; }

}  // namespace engine
