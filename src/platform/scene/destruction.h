#pragma once

#include "platform/scene/node.h"

namespace platform {

/// Frees nodes and components. Only the frame loop and the scene manager call it, at moments when no
/// callback of the game is on the stack.
class Destruction {
 public:
  /// Carries out the calls of `Destroy` that are due.
  static void Run();

  static void DestroyNow(Node& node);
  static void DestroyNow(Component& component);
  /// Switches all of the scene off before any of it is destroyed.
  static void Empty(Scene& scene);

 private:
  static void RetireAll(Node& node);
};

}  // namespace platform
