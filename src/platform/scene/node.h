#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/component_cast.h"
#include "platform/scene/transform.h"

namespace platform {

class Node;
class RectTransform;
class Scene;

using OwnedNodes = std::vector<std::unique_ptr<Node>>;

/// A view of sibling nodes, in order. Nodes may be appended during a walk over it, but not moved.
class NodeRange {
 public:
  struct Iterator {
    Node& operator*() const { return *(*nodes)[index]; }
    void operator++() { ++index; }
    bool operator!=(const Iterator& end) const { return index < end.index && index < nodes->size(); }

    const OwnedNodes* nodes;
    std::size_t index;
  };

  explicit NodeRange(const OwnedNodes& nodes) : nodes_(&nodes) {}

  Iterator begin() const { return {nodes_, 0}; }
  Iterator end() const { return {nodes_, nodes_->size()}; }

 private:
  const OwnedNodes* nodes_;
};

/// Whether a search below a node enters inactive nodes.
enum class Search { ActiveOnly, IncludeInactive };

/// What a node keeps when it gets another parent.
enum class Keep { World, Local };

/// A named place in a scene that owns components and child nodes.
class Node final : public Object, public Transform {
 public:
  /// A new root of the active scene.
  static Node& Create(std::string name);
  ~Node() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag;
  /// From 0 to 31. Cameras and physics queries select by it; a new child inherits it.
  int layer = 0;

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  Scene& scene() const { return *scene_; }
  /// Moves a root out of its scene, so that it survives scene loads.
  void MakePersistent();

  Ref<Node> parent() const { return parent_; }
  Node& root() { return parent_ ? parent_->root() : *this; }
  NodeRange children() const { return NodeRange(children_); }
  int child_count() const { return static_cast<int>(children_.size()); }
  /// Throws if there is no such child.
  Node& child(int index) const { return *children_.at(index); }
  Node& AddChild(std::string name);
  /// A child by name, or a deeper node by a path such as "Panel/Title". Inactive nodes count.
  Ref<Node> Find(std::string_view path) const;
  /// True also for `ancestor` itself.
  bool IsWithin(const Node& ancestor) const;
  /// With no parent, the node becomes a root of its scene.
  void SetParent(Ref<Node> parent, Keep keep = Keep::World);
  int sibling_index() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }
  /// Puts all the children in order of rank at once. Those of equal rank keep their order.
  void SortChildren(const std::function<int(const Node&)>& rank);

  /// The node's rectangle, which is added if it has none.
  RectTransform& rect();
  /// Null for a node without a rectangle.
  RectTransform* find_rect() const { return rect_; }

  /// On an active node, the component wakes and becomes active before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Implementing<T>();
    return existing ? *existing : Add<T>();
  }

  template <class T>
  Ref<T> Get() const {
    return Implementing<T>();
  }
  /// On this node or the nearest one above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  /// On this node or below it, depth first.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    Ref<T> found = Get<T>();
    for (const auto& child : children_) {
      if (!found && child->IsEnteredBy(search)) found = child->GetInChildren<T>(search);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> all;
    ForEachInChildren<T>([&all](T& component) { all.emplace_back(component); }, search);
    return all;
  }

  /// The first component that is a `T`, which may be any interface. Good until the end of the frame.
  template <class T>
  T* Implementing() const {
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) return match;
    }
    return nullptr;
  }
  /// Calls `visit(T&)` for each component that is a `T`, which may be any interface.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      if (T* match = As<T>(*components_[i])) visit(*match);
    }
  }
  template <class T, class Visit>
  void ForEachInChildren(Visit&& visit, Search search = Search::ActiveOnly) const {
    ForEach<T>(visit);
    for (const Node& child : children()) {
      if (child.IsEnteredBy(search)) child.ForEachInChildren<T>(visit, search);
    }
  }

 private:
  friend class Destruction;
  friend class RectTransform;
  friend class Scene;
  friend class Template;
  friend class Transform;

  Node(std::string name, Scene& scene, Node* parent);

  bool IsEnteredBy(Search search) const { return active_self_ || search == Search::IncludeInactive; }
  OwnedNodes& siblings() const;
  Component& Attach(std::unique_ptr<Component> component);
  void MoveTo(Scene& scene, Node* parent);
  void EnterScene(Scene& scene);

  /// Works out anew which nodes are active from here down, and tells their components.
  void RefreshActive();
  void MarkActive(std::vector<Ref<Component>>& affected);
  static void Notify(const std::vector<Ref<Component>>& affected);

  std::string name_;
  Scene* scene_;
  Node* parent_;
  OwnedNodes children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform* rect_ = nullptr;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool dormant_ = false;  // while a template builds it, and while it is being destroyed
};

/// Destroys at the end of the frame, or of the frame in which `delay` seconds of game time have passed.
void Destroy(Ref<Node> node, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);

}  // namespace platform
