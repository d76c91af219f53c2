/*
 * Answers where a collider lies in the world and what it overlaps. `AnyPiece` turns its shape into
 * convex pieces in world space, and the overlap tests compare bounds first and pieces only if
 * those meet. Bounds are cached and measured again on demand.
 */
#include "platform/physics/collider.h"

#include "platform/graphics/draw_list.h"
#include "platform/physics/convex.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

/// Whether `test` holds for any of the collider's pieces, as they lie in the world.
template <class Test>
bool AnyPiece(const Collider& collider, Test test) {
  const ColliderShape shape = collider.shape();
  const glm::mat4& matrix = collider.node().matrix();
  const auto place = [&](Vec2 point) { return Vec2(matrix * glm::vec4(point + shape.offset, 0, 1)); };

  if (const Mesh* mesh = shape.mesh) {
    const auto corner = [&](std::size_t i) { return place(mesh->vertices[mesh->indices[i]]); };
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
      if (test(Convex{{corner(i), corner(i + 1), corner(i + 2)}, 3})) return true;
    }
    return false;
  }
  if (shape.radius > 0) {
    // A circle can't become an ellipse here, so the larger stretch counts: radius 0.5 under a
    // scale of 2 by 3 becomes 1.5.
    const float scale = std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
    return test(Convex::Circle(place({0, 0}), shape.radius * scale));
  }
  const Vec2 half = shape.size / 2.0f;
  return test(Convex{{place(-half), place({half.x, -half.y}), place(half), place({-half.x, half.y})}, 4});
}

bool Meets(const Collider& collider, const Convex& other) {
  return collider.bounds().Overlaps(other.Bounds()) &&
         AnyPiece(collider, [&other](const Convex& piece) { return piece.Overlaps(other); });
}

Rect Measure(const Collider& collider) {
  const ColliderShape shape = collider.shape();
  if (shape.mesh) {
    // Transforms the mesh's ready-made box instead of going through its triangles.
    const Rect& local = shape.mesh->bounds;
    return TransformedBounds(collider.node().matrix(), {local.min + shape.offset, local.max + shape.offset});
  }
  Rect bounds;
  // Without a mesh there is exactly one piece, so the test can store its bounds and stop.
  AnyPiece(collider, [&bounds](const Convex& only_piece) {
    bounds = only_piece.Bounds();
    return true;
  });
  return bounds;
}

}  // namespace

const Rect& Collider::bounds() const {
  const std::uint32_t version = node().transform_version();
  // The version is empty at first, so the first call always measures. A mesh is compared by its
  // pointer, not by its contents.
  if (const ColliderShape now = shape(); measured_version_ != version || measured_shape_ != now) {
    measured_version_ = version;
    measured_shape_ = now;
    bounds_ = Measure(*this);
    changed_ = true;
  }
  return bounds_;
}

bool Collider::OverlapsCircle(Vec2 centre, float radius) const {
  return Meets(*this, Convex::Circle(centre, radius));
}

bool Collider::Overlaps(const Collider& other) const {
  // Each piece of this collider goes through `Meets`, which checks it against the other's bounds
  // before trying the other's pieces.
  return bounds().Overlaps(other.bounds()) &&
         AnyPiece(*this, [&other](const Convex& piece) { return Meets(other, piece); });
}

void Collider::OnActive() { Physics::Add(*this); }

void Collider::OnInactive() { Physics::Remove(*this); }

}  // namespace platform
