#pragma once

#include <vector>

#include "game/picture/puzzle_part.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"

namespace Tintaro {

/// The probe, a small trigger collider: it goes to where the player taps, collects the shapes there, and
/// paints one whose colour is the selected one.
class PointController final : public Component, public TriggerListener {
 public:
  /// Seconds from the tap to the paint, in which the probe meets the shapes.
  static constexpr float TapDelay = 0.12f;
  static constexpr Vec3 _defaultPaintPosition{1000, 1000, 0};
  /// Just in front of the picture.
  static constexpr float kDepth = -0.02873199f;

 private:
  void OnActive() override;
  void OnFirstFrame() override;
  void OnInactive() override;
  void OnTriggerEnter(Collider& other) override;

  void TapHandler(Vec2 position);
  void Paint();
  /// Keeps the probe the same size on the screen.
  void Zoom(float size) { node().SetLocalScale(m_StartScale * size / m_MaxZoom); }
  void CompleteGame(int) { node().SetActive(false); }

  std::vector<Ref<SublayerPart>> m_PartsInTrigger;
  float m_MaxZoom = 1;
  float m_StartScale = 1;
  Ref<Camera> _camera;
};

}  // namespace Tintaro
