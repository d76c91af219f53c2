/*
 * Builds a node tree under a root held dormant, then wakes it; if either callback throws, the
 * half-built root is destroyed first.
 */
#include "platform/scene/template.h"

namespace platform {

Node& Template::Instantiate(Ref<Node> parent, const Builder& adjust) const {
  Node& root = parent ? parent->AddChild(name_) : Node::Create(name_);
  root.dormant_ = true;
  root.RefreshActive();
  try {
    builder_(root);
    if (adjust) adjust(root);
  } catch (...) {
    Destroy(root);
    throw;
  }
  root.dormant_ = false;
  root.RefreshActive();
  return root;
}

}  // namespace platform
