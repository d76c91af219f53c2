/*
 * Keeps the destroy functions of living statics as a stack, under one recursive mutex: creation
 * pushes, and shutdown pops until nothing is left.
 */
#include "platform/core/static.h"

#include <mutex>
#include <vector>

namespace platform {
namespace {

using Destroyer = void (*)();

struct Registry {
  std::recursive_mutex mutex;  // one static's constructor may use another
  std::vector<Destroyer> destroyers;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

Destroyer TakeYoungest() {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  if (registry.destroyers.empty()) return nullptr;
  const Destroyer youngest = registry.destroyers.back();
  registry.destroyers.pop_back();
  return youngest;
}

}  // namespace

void detail::CreateStatic(bool (*create)(), void (*destroy)()) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  // A static that `create` itself asks for is pushed first, so it outlives the one that uses it.
  if (create()) registry.destroyers.push_back(destroy);
}

// Each destroyer runs with the lock released.
void DestroyStatics() {
  while (const Destroyer destroy = TakeYoungest()) destroy();
}

}  // namespace platform
