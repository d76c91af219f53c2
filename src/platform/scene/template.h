#pragma once

#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace platform {

/// A recipe for a tree of nodes. Its builder fills a root that stays inactive until the builder returns.
class Template final : public Object {
 public:
  using Builder = std::function<void(Node& root)>;

  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }

  /// Builds a new instance below `parent`, or as a root of the active scene. `adjust` runs after the
  /// builder, still before anything wakes.
  Node& Instantiate(Ref<Node> parent = nullptr, const Builder& adjust = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace platform
