#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/core/event.h"
#include "platform/scene/scene.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

/// A scene that is being loaded or unloaded. It moves on at the start of each frame.
struct SceneOperation : AsyncOperation {
  /// A load that may not activate waits at this progress.
  static constexpr float kReadyProgress = 0.9f;

  bool allow_activation = true;
};

/// The scenes of the build and those that are open. Names are matched ignoring case.
namespace SceneManager {

/// Adds a scene to the build, or replaces the builder of that name. The first one opens at start-up.
void Register(std::string name, Scene::Builder builder);
std::vector<std::string> build_scene_names();
bool CanLoad(std::string_view name);

/// Where new nodes go. Before the first scene it is an empty one without a name.
Scene& active();
void SetActive(Scene& scene);
/// The home of the nodes that survive scene loads.
Scene& persistent();
/// The open scenes, oldest first, without the persistent one.
std::vector<Ref<Scene>> open_scenes();
Ref<Scene> Find(std::string_view name);

/// Opens a new, empty scene beside the others.
Scene& Create(std::string name);
/// Null, with an error in the log, for a scene that is not in the build.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
/// Null for a scene that is not open, and for the last one.
std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

// A load raises these in this order, after the new scene has woken and before its first frame.
Event<const std::string&>& OnSceneUnloaded();
/// With the names of the old and the new active scene.
Event<const std::string&, const std::string&>& OnActiveSceneChanged();
Event<Scene&, LoadSceneMode>& OnSceneLoaded();

/// Searches of every open scene and the persistent nodes; these two see only active nodes.
Ref<Node> FindNode(std::string_view name);
Ref<Node> FindWithTag(std::string_view tag);
std::vector<Ref<Node>> all_roots();

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> all;
  for (const Ref<Node>& root : all_roots()) {
    if (!root->active_self() && search == Search::ActiveOnly) continue;
    root->ForEachInChildren<T>([&all](T& component) { all.emplace_back(component); }, search);
  }
  return all;
}

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
  const std::vector<Ref<T>> all = FindComponents<T>(search);
  return all.empty() ? nullptr : all.front();
}

// For the application.
void OpenFirstScene();
void AdvanceOperations();
void DestroyEverything();

}  // namespace SceneManager

}  // namespace platform
