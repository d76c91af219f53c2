/*
 * Keeps a node's local position, angles and scale, and derives its world matrix from them on
 * demand. A setter that changes a value marks the node and what is below it stale. The next call
 * to matrix rebuilds stale parents before the node itself, so it leaves no stale ancestor behind,
 * which is what lets Invalidate stop early.
 */
#include "platform/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"

namespace platform {
namespace {

glm::quat Rotation(Vec3 degrees) {
  if (degrees == Vec3(0)) return {1, 0, 0, 0};
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 Degrees(glm::quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // With the turns multiplied as y * x * z, -m[2][1] is the sine of x. Rounding can push it just
  // past 1, where asin would give NaN, hence the clamp.
  const Vec3 angles(std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)), std::atan2(m[2][0], m[2][2]),
                    std::atan2(m[0][1], m[1][1]));
  // The raw angles may be negative: -90 becomes 270, while 90 becomes 450 and wraps back to 90.
  return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

glm::quat WorldRotation(const Node* node) {
  return node ? WorldRotation(node->parent().get()) * Rotation(node->local_euler()) : Rotation(Vec3(0));
}

}  // namespace

const Node& Transform::self() const { return static_cast<const Node&>(*this); }
Node& Transform::self() { return static_cast<Node&>(*this); }

Vec3 Transform::local_position() const {
  const RectTransform* rect = self().rect_;
  return rect ? Vec3(rect->anchor_point() + rect->anchored_position(), position_.z) : position_;
}

void Transform::SetLocalPosition(Vec3 position) {
  if (RectTransform* rect = self().rect_) rect->SetAnchoredPosition(Vec2(position) - rect->anchor_point());
  if (std::exchange(position_, position) != position) Invalidate();
}

void Transform::SetLocalEuler(Vec3 degrees) {
  if (std::exchange(euler_, degrees) != degrees) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) Invalidate();
}

Vec3 Transform::euler() const { return Degrees(WorldRotation(&self())); }

Vec3 Transform::lossy_scale() const {
  return self().parent_ ? self().parent_->lossy_scale() * scale_ : scale_;
}

void Transform::SetPosition(Vec3 world) {
  SetLocalPosition(self().parent_ ? self().parent_->ToLocal(world) : world);
}

void Transform::SetEuler(Vec3 degrees) {
  const glm::quat parent = WorldRotation(self().parent_);
  // Under an unturned parent the angles are kept as given, so -30 stays -30; otherwise Degrees
  // brings them back as 330 and the like. The comparison can be exact because Rotation returns a
  // true identity for zero angles.
  SetLocalEuler(parent == Rotation(Vec3(0)) ? degrees : Degrees(glm::inverse(parent) * Rotation(degrees)));
}

const glm::mat4& Transform::matrix() const {
  if (!stale_) return matrix_;
  glm::mat4 local = glm::mat4_cast(Rotation(euler_));
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = glm::vec4(local_position(), 1);
  matrix_ = self().parent_ ? self().parent_->matrix() * local : local;
  stale_ = false;
  ++version_;
  return matrix_;
}

Vec3 Transform::ToLocal(Vec3 world) const {
  const Vec3 in_parent = self().parent_ ? self().parent_->ToLocal(world) : world;
  Vec3 local = glm::inverse(Rotation(euler_)) * (in_parent - local_position());
  // Undoes position, turn and scale in that order: at position 10 with scale 2, 14 in the parent
  // gives 2.
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
  return local;
}

std::uint32_t Transform::transform_version() const {
  // A stale node still carries its old version, so the matrix is brought up to date before the
  // number is read.
  matrix();
  return version_;
}

void Transform::Invalidate() {
  if (std::exchange(stale_, true)) return;  // what is below a stale node is stale already
  for (Node& child : self().children()) child.Invalidate();
}

}  // namespace platform
