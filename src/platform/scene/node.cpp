/*
 * Builds and reshapes the node tree and keeps each node's effective active state in step with it.
 * siblings() finds the list that owns a node, its parent's children or its scene's roots, from
 * parent_ and scene_. MoveTo passes a node between such lists without touching active states, so
 * SetParent ends with RefreshActive. That marks the whole subtree first and only then lets
 * components call back, when the tree is already in its new shape.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_manager.h"

namespace platform {

Node::Node(std::string name, Scene& scene, Node* parent)
    : name_(std::move(name)), scene_(&scene), parent_(parent) {
  layer = parent ? parent->layer : 0;
  // A root of a scene that is still being built starts inactive, and so does all that is added
  // below it, until Scene::SetLoaded marks them anew.
  active_in_hierarchy_ = parent ? parent->active_in_hierarchy_ : scene.loaded();
}

Node::~Node() {
  // No destructor below may reach a neighbour that is half gone.
  Expire();
  for (const auto& component : components_) component->Expire();
}

Node& Node::Create(std::string name) { return SceneManager::active().AddRoot(std::move(name)); }

void Node::SetActive(bool active) {
  if (std::exchange(active_self_, active) != active) RefreshActive();
}

void Node::MakePersistent() {
  if (parent_) return Log::Warning("\"{}\" cannot become persistent: it is not a root", name_);
  MoveTo(SceneManager::persistent(), nullptr);
}

Node& Node::AddChild(std::string name) {
  return *children_.emplace_back(new Node(std::move(name), *scene_, this));
}

Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Node& child : children()) {
    if (child.name_ != path.substr(0, slash)) continue;
    // With "Panel/Title", a first Panel that has no Title does not end the search: the loop goes
    // on to the next child named Panel.
    if (const Ref<Node> found = slash == path.npos ? child : child.Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
  if (parent.get() == parent_) return;
  if (parent && parent->IsWithin(*this)) throw std::invalid_argument("A node cannot go below itself");
  // The world values are read while the old parent still applies, since MoveTo changes what they
  // are worked out from.
  const Vec3 old_position = position();
  const Vec3 old_euler = euler();
  Vec3 scale = lossy_scale();

  MoveTo(parent ? parent->scene() : *scene_, parent.get());
  if (keep == Keep::World) {
    const Vec3 inherited = parent ? parent->lossy_scale() : Vec3(1);
    // A world scale of 2 below a parent of scale 4 becomes a local 0.5. An inherited 0 yields 0
    // instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
      scale[axis] = inherited[axis] == 0 ? 0 : scale[axis] / inherited[axis];
    SetPosition(old_position);
    SetEuler(old_euler);
    SetLocalScale(scale);
  }
  RefreshActive();
}

int Node::sibling_index() const {
  return static_cast<int>(std::ranges::find(siblings(), this, &std::unique_ptr<Node>::get) -
                          siblings().begin());
}

void Node::SetSiblingIndex(int index) {
  OwnedNodes& nodes = siblings();
  const auto from = nodes.begin() + sibling_index();
  const auto to = nodes.begin() + std::clamp(index, 0, static_cast<int>(nodes.size()) - 1);
  // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C; the others keep
  // their order.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::SortChildren(const std::function<int(const Node&)>& rank) {
  std::ranges::stable_sort(children_, {}, [&rank](const auto& child) { return rank(*child); });
}

RectTransform& Node::rect() { return rect_ ? *rect_ : Add<RectTransform>(); }

OwnedNodes& Node::siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

Component& Node::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.node_ = this;
  if (auto* rect = dynamic_cast<RectTransform*>(&component); rect && !rect_) {
    rect_ = rect;
    rect->SetAnchoredPosition(Vec2(position_));
    // The setter above invalidates only on a change, so a node at the origin needs this call.
    Invalidate();
  }
  LifeCycle::Wake(component);
  LifeCycle::Settle(component);
  return component;
}

void Node::MoveTo(Scene& scene, Node* parent) {
  OwnedNodes& old_siblings = siblings();
  const auto place = old_siblings.begin() + sibling_index();
  // Taken out before the erase, which would otherwise destroy the node.
  std::unique_ptr<Node> owned = std::move(*place);
  old_siblings.erase(place);

  parent_ = parent;
  EnterScene(scene);
  // Both parent_ and scene_ must be new by now, or siblings() would return the old list.
  siblings().push_back(std::move(owned));
  Invalidate();
}

void Node::EnterScene(Scene& scene) {
  if (std::exchange(scene_, &scene) == &scene) return;
  for (Node& child : children()) child.EnterScene(scene);
}

void Node::RefreshActive() {
  std::vector<Ref<Component>> affected;
  MarkActive(affected);
  Notify(affected);
}

void Node::MarkActive(std::vector<Ref<Component>>& affected) {
  const bool active =
      active_self_ && !dormant_ && (parent_ ? parent_->active_in_hierarchy_ : scene_->loaded());
  // Nodes below depend only on this result and their own flags, so an unchanged node ends the
  // walk.
  if (std::exchange(active_in_hierarchy_, active) == active) return;
  for (const auto& component : components_) affected.emplace_back(*component);
  for (Node& child : children()) child.MarkActive(affected);
}

void Node::Notify(const std::vector<Ref<Component>>& affected) {
  // The whole batch goes through Wake before the first Settle, so no component is settled while
  // another still waits to wake.
  for (const Ref<Component>& component : affected) LifeCycle::Wake(*component);
  for (const Ref<Component>& component : affected) LifeCycle::Settle(*component);
}

}  // namespace platform
