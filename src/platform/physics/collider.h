#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace platform {

class Collider;
struct Mesh;

/// For a component beside a collider: hears, on the fixed step, of overlaps in which one of the two is a
/// trigger. There is no exit for a collider that was destroyed, nor for a trigger that was switched off.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

/// For a component beside a collider: hears when the pointer lands on it, interface above it or not. Of the
/// colliders there, the press goes to the nearest one that the topmost camera shows.
class PressListener {
 public:
  virtual void OnMouseDown() = 0;

 protected:
  ~PressListener() = default;
};

/// An area in a node's own space: a mesh if it has one, else a circle if it has a radius, else a box.
struct ColliderShape {
  Vec2 offset{};
  Vec2 size{};
  float radius = 0;
  const Mesh* mesh = nullptr;

  bool operator==(const ColliderShape&) const = default;
};

/// An area of the world's plane that moves with its node, and counts while it is active. Nothing bounces
/// off it. Its shape may be changed at any time.
class Collider : public Component {
 public:
  Vec2 offset{};
  /// A trigger looks for overlaps at each fixed step, so there should be few of them.
  bool is_trigger = false;
  /// The layers, one bit each, in which a trigger looks.
  std::uint32_t layer_mask = ~0u;

  /// The upright box around it in the world.
  const Rect& bounds() const;
  bool OverlapsCircle(Vec2 centre, float radius) const;
  bool Overlaps(const Collider& other) const;

  virtual ColliderShape shape() const = 0;

 private:
  friend class Physics;

  void OnActive() override;
  void OnInactive() override;

  // What `bounds` was last worked out from.
  mutable ColliderShape measured_shape_;
  mutable std::optional<std::uint32_t> measured_version_;
  mutable Rect bounds_;
  mutable bool changed_ = true;  // since the last fixed step

  std::vector<Ref<Collider>> touching_;
};

class BoxCollider final : public Collider {
 public:
  Vec2 size{1};

  ColliderShape shape() const override { return {.offset = offset, .size = size}; }
};

/// Stays round under a stretch, as large as the longer side.
class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;

  ColliderShape shape() const override { return {.offset = offset, .radius = radius}; }
};

/// The triangles of a mesh, so any polygon: concave, in pieces or with holes.
class PolygonCollider final : public Collider {
 public:
  std::shared_ptr<const Mesh> mesh;

  ColliderShape shape() const override { return {.offset = offset, .mesh = mesh.get()}; }
};

}  // namespace platform
