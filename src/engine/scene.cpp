/*
 * Acts on the one running world: scene changes go to its stage as requests, while a prefab is
 * built at once. A scene declared from code becomes an ordinary library entry that holds a single
 * use element, and Instantiate builds from the same kind of element, so parameters reach a prefab
 * in the same way both times.
 */
#include "engine/scene.h"

#include "engine/derived_scene.h"
#include "engine/internal/builder.h"
#include "engine/internal/world.h"

namespace engine {
namespace {

Element UseOf(std::string_view prefab, const Parameters& parameters, Source source) {
  Element use{.tag = "use", .attributes = {{"prefab", std::string(prefab), source}}, .source = source};
  for (const auto& [name, value] : parameters) use.attributes.push_back({name, value, source});
  return use;
}

}  // namespace

void DeclareScene(std::string_view name, std::string_view prefab, const Parameters& parameters, Source source) {
  const Element scene{.tag = "scene",
                      .attributes = {{"name", std::string(name), source}},
                      .children = {UseOf(prefab, parameters, source)},
                      .source = source};
  world().library.Add({.tag = "library", .children = {scene}});
}

bool HasScene(std::string_view name) { return world().library.Named("scene", name) != nullptr; }

void LoadScene(std::string_view name) { world().stage.RequestScene(name); }

bool IsSceneLoading() { return world().stage.loading(); }

const std::string& SceneName() { return world().stage.sceneName(); }

Node& SceneRoot() { return *Ref<Node>(world().stage.scene()); }

Node& Instantiate(std::string_view prefab, Node& parent, const Parameters& parameters) {
  // A call has no place in a file, so the made-up element takes the parent's source for itself and
  // its attributes.
  Node& node = Builder::Build(UseOf(prefab, parameters, parent.source()), parent);
  world().stage.Refresh(node);
  return node;
}

Vec2 ScreenSize() { return world().screen; }

void RequestQuit() { world().quit_requested = true; }

}  // namespace engine
