#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/collider.h"

namespace platform {

/// The active colliders: what lies where, who has run into whom, and who was pressed.
class Physics {
 public:
  static std::vector<Ref<Collider>> OverlapPoint(Vec2 world, std::uint32_t layer_mask = ~0u);
  static std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, std::uint32_t layer_mask = ~0u);

  // For colliders.
  static void Add(Collider& collider);
  static void Remove(Collider& collider);

  // For the frame loop.
  static void DeliverPress();
  static void Step();

 private:
  static void FindExits(Collider& trigger);
  static void FindEntries(Collider& trigger);
};

}  // namespace platform
