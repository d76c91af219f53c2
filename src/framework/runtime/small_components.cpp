/*
 * Gives nodes a steady spin, a delayed end or a complaint that they are obsolete.
 */
#include "framework/runtime/small_components.h"

#include <glm/gtx/euler_angles.hpp>

#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"

namespace Klemo {
namespace {

glm::mat4 Rotation(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // The order Y, X, Z must match the extraction in OnFrame, or the angles read back would describe
  // another rotation.
  return glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
}

}  // namespace

void EndlessRotation::OnFrame() {
  Vec3 angles{};
  // Multiplying by the step on the right turns the node about its own axes.
  glm::extractEulerAngleYXZ(Rotation(node().local_euler()) * Rotation(speed), angles.y, angles.x, angles.z);
  node().SetLocalEuler(glm::degrees(angles));
}

void Utility::DestroyWithDelay::OnStart() { Destroy(node(), seconds); }

void Utility::ObsoletedPrefabComponent::OnFirstFrame() {
  Log::Error("Game object {} on scene {} are obsoleted: {}", node().name(), SceneManager::active().name(),
             comment);
  node().SetActive(false);
}

}  // namespace Klemo
