#pragma once

#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace platform {

/// Owns a forest of nodes. While it is being built, none of them is active, so each component wakes with
/// its fields filled.
class Scene final : public Object {
 public:
  using Builder = std::function<void(Scene&)>;

  Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}

  const std::string& name() const { return name_; }
  /// Its place among the scenes of the build; -1 for one made at run time.
  int build_index() const { return build_index_; }
  bool loaded() const { return loaded_; }

  Node& AddRoot(std::string name);
  NodeRange roots() const { return NodeRange(roots_); }

  /// For the scene manager: switches all of the scene on or off.
  void SetLoaded(bool loaded);

 private:
  friend class Destruction;
  friend class Node;

  std::string name_;
  int build_index_;
  bool loaded_ = false;
  OwnedNodes roots_;
};

}  // namespace platform
