/*
 * Adds root nodes, and switches a whole scene by marking every root before any component is told.
 */
#include "platform/scene/scene.h"

namespace platform {

Node& Scene::AddRoot(std::string name) {
  return *roots_.emplace_back(new Node(std::move(name), *this, nullptr));
}

void Scene::SetLoaded(bool loaded) {
  loaded_ = loaded;
  std::vector<Ref<Component>> affected;
  for (Node& root : roots()) root.MarkActive(affected);
  Node::Notify(affected);
}

}  // namespace platform
