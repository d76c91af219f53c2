#include "game/painting/point_controller.h"

#include "framework/runtime/random_utils.h"
#include "game/camera/camera_touch_zoom.h"
#include "game/core/hub.h"
#include "game/painting/puzzle_controller.h"

namespace Tintaro {

void PointController::OnActive() {
  CameraTouchZoom::OnTap() += {this, &PointController::TapHandler};
  Tintaro::OnZoom() += {this, &PointController::Zoom};
  Tintaro::OnComplete() += {this, &PointController::CompleteGame};
  if (_camera) Zoom(_camera->orthographic_size);  // the camera may have moved while the probe was off
}

void PointController::OnFirstFrame() {
  m_MaxZoom = CameraTouchZoom::instance()->maxOrtho;
  m_StartScale = node().local_scale().x;
  _camera = Camera::main();
}

void PointController::OnInactive() {
  CameraTouchZoom::OnTap() -= {this, &PointController::TapHandler};
  Tintaro::OnZoom() -= {this, &PointController::Zoom};
  Tintaro::OnComplete() -= {this, &PointController::CompleteGame};
}

void PointController::OnTriggerEnter(Collider& other) {
  if (const auto shape = other.node().Get<SublayerPart>()) m_PartsInTrigger.push_back(shape);
}

void PointController::TapHandler(Vec2 position) {
  // Only what lies under this tap counts. Switching the collider off and on makes it meet those shapes
  // anew, even if the tap before left it on the same ones.
  m_PartsInTrigger.clear();
  Collider& collider = *node().Get<Collider>();
  collider.SetEnabled(false);
  node().SetPosition(Vec3(_camera->ScreenToWorld(position), kDepth));
  collider.SetEnabled(true);

  CancelInvokes();
  Invoke({this, &PointController::Paint}, TapDelay);
}

void PointController::Paint() {
  const PuzzleController& controller = *PuzzleController::instance();
  if (!controller.IsСolorSelect()) return Tintaro::PaintWithoutColor();

  std::vector<Ref<PuzzlePart>> candidates;
  for (const Ref<SublayerPart>& shape : std::exchange(m_PartsInTrigger, {})) {
    const Ref<PuzzlePart> part = shape->puzzlePart;
    if (!part->isColoured && controller.IsSelected(*part->colorsOfPart)) candidates.push_back(part);
  }
  node().SetPosition(_defaultPaintPosition);
  if (!candidates.empty()) Utils::GetRandomElement(candidates)->Paint();
}

}  // namespace Tintaro
