/*
 * Carries out destruction in two stages: `Destroy` only records a sentence with its due time, and
 * `Run` executes those that are due. Components are retired, with their last callbacks, before
 * their memory is released, so `OnDestroyed` still finds its node.
 */
#include "platform/scene/destruction.h"

#include <algorithm>

#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// One of the two references is set, and the other stays null.
struct Sentence {
  Ref<Node> node;
  Ref<Component> component;
  double due;
};

struct Doomed {
  std::vector<Sentence> sentences;
};

}  // namespace

void Destroy(Ref<Node> node, float delay) {
  Static<Doomed>::Get().sentences.push_back({node, nullptr, Time::precise_now() + delay});
}

void Destroy(Ref<Component> component, float delay) {
  Static<Doomed>::Get().sentences.push_back({nullptr, component, Time::precise_now() + delay});
}

void Destruction::Run() {
  std::vector<Sentence>& sentences = Static<Doomed>::Get().sentences;
  for (std::size_t i = 0; i < sentences.size(); ++i) {  // last words may doom more
    // A copy, because a callback may call `Destroy` and reallocate the vector.
    const Sentence sentence = sentences[i];
    if (sentence.due > Time::precise_now()) continue;
    if (sentence.node) DestroyNow(*sentence.node);
    if (sentence.component) DestroyNow(*sentence.component);
  }
  // Destroying the target empties every reference to it, so a second sentence on the same node is
  // swept out here as well.
  std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.node && !sentence.component; });
}

void Destruction::DestroyNow(Node& node) {
  node.dormant_ = true;
  node.RefreshActive();
  RetireAll(node);

  OwnedNodes& siblings = node.siblings();
  // Looked up only after `RetireAll`, since its callbacks may have moved the siblings.
  const auto place = siblings.begin() + node.sibling_index();
  // Held in a local so that the slot is gone from the list before the node's destructor runs at
  // the end of the function.
  const std::unique_ptr<Node> owned = std::move(*place);
  siblings.erase(place);
}

void Destruction::DestroyNow(Component& component) {
  LifeCycle::Retire(component);

  Node& node = component.node();
  if (node.rect_ == &component) {
    // The position is copied while `rect_` is still set, so the node keeps its place as a plain
    // node.
    node.position_ = node.local_position();
    node.rect_ = nullptr;
    node.Invalidate();
  }
  const auto place = std::ranges::find(node.components_, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> owned = std::move(*place);
  node.components_.erase(place);
}

void Destruction::Empty(Scene& scene) {
  scene.SetLoaded(false);
  // All roots are retired before any is freed, so an `OnDestroyed` can still reach nodes under
  // other roots.
  for (Node& root : scene.roots()) RetireAll(root);
  while (!scene.roots_.empty()) DestroyNow(*scene.roots_.back());
}

void Destruction::RetireAll(Node& node) {
  // Collected first, because `OnDestroyed` may move nodes about.
  for (const auto& component : node.GetAllInChildren<Component>(Search::IncludeInactive)) {
    // Skips a component that an earlier callback has moved out of this subtree, as it is no longer
    // to be destroyed.
    if (component->node().IsWithin(node)) LifeCycle::Retire(*component);
  }
}

}  // namespace platform
