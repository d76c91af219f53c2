#pragma once

#include <glm/mat4x4.hpp>

#include <cstdint>

#include "platform/core/maths.h"

namespace platform {

class Node;

/// Where a node stands: relative to its parent ("local") and in the world. Angles are degrees, applied
/// about z, then x, then y; a positive turn about z is anticlockwise. Every `Node` is one.
class Transform {
 public:
  Vec3 local_position() const;
  Vec3 local_euler() const { return euler_; }
  Vec3 local_scale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
  void SetLocalEuler(Vec3 degrees);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 position() const { return Vec3(matrix()[3]); }
  /// Each angle from 0 to 360.
  Vec3 euler() const;
  /// The product of the scales from the root down: exact unless a turned node has a stretched parent.
  Vec3 lossy_scale() const;
  void SetPosition(Vec3 world);
  /// Keeps the depth.
  void SetPosition(Vec2 world) { SetPosition(Vec3(world, position().z)); }
  void SetEuler(Vec3 degrees);

  /// From this node's space to the world.
  const glm::mat4& matrix() const;
  Vec3 ToWorld(Vec3 local) const { return Vec3(matrix() * glm::vec4(local, 1)); }
  Vec2 ToWorld(Vec2 local) const { return Vec2(ToWorld(Vec3(local, 0))); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 world) const;
  Vec2 ToLocal(Vec2 world) const { return Vec2(ToLocal(Vec3(world, position().z))); }

  /// Changes whenever `matrix` may have, so that what is derived from it can be cached.
  std::uint32_t transform_version() const;

 private:
  friend class Destruction;
  friend class Node;
  friend class RectTransform;

  Transform() = default;

  const Node& self() const;
  Node& self();
  /// Marks this matrix and all below it as stale.
  void Invalidate();

  Vec3 position_{};  // on a node with a `RectTransform`, only its z counts
  Vec3 euler_{};
  Vec3 scale_{1};

  mutable glm::mat4 matrix_{1};
  mutable std::uint32_t version_ = 0;
  mutable bool stale_ = true;
};

}  // namespace platform
