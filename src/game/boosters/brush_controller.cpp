/*
 * Drives one brush stroke, from a press to its release. OnActive parks the brush with its collider
 * off, OnFrame moves it with the finger and turns the collider on, and the trigger callback paints
 * what it meets. EndStroke and Complete switch the node off, and OnInactive then stops the sound
 * and reports the booster as used.
 */
#include "game/boosters/brush_controller.h"

#include "game/camera/camera_touch_zoom.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/painting/puzzle_controller.h"
#include "game/picture/puzzle_part.h"
#include "platform/graphics/camera.h"
#include "platform/motion/tween.h"
#include "platform/ports/input.h"

namespace Tintaro {
namespace {

const std::string& BrushSound() { return PuzzleController::instance()->globalSettings().brushBoosterSound; }

}  // namespace

void BrushController::OnActive() {
  Tintaro::OnComplete() += {this, &BrushController::Complete};
  Tintaro::StartUsingBooster();
  Tintaro::ReScale();
  m_TransformParent->SetPosition(Vec3(0));
  Bristles().SetEnabled(false);
  // The short wait keeps the tap that chose the brush from starting the stroke.
  tween::DelayedCall(kTouchDelay, {this, [this] { m_IsCanUseBooster = true; }}).SetUnscaled();
}

void BrushController::OnInactive() {
  Tintaro::OnComplete() -= {this, &BrushController::Complete};
  Tintaro::StopUsingBooster(Boosters::Brush);
  AudioController::StopSound(BrushSound(), StreamGroup::FX);
  m_IsCanUseBooster = false;
  m_IsStartUsing = false;
}

void BrushController::OnFrame() {
  if (!m_IsCanUseBooster) return;
  // Only a fresh press begins a stroke. A finger already down when the wait ends must lift and
  // press again.
  if (Input::pointer_pressed()) {
    AudioController::PlaySound(BrushSound(), StreamGroup::FX, 1, /*loop=*/true);
    m_IsStartUsing = true;
  }
  if (!m_IsStartUsing) return;
  if (Input::pointer_held()) {
    const Vec2 world = Camera::main()->ScreenToWorld(Input::pointer_position());
    m_TransformParent->SetPosition(Vec3(world, kDepth));
    // Only now: where it waits for the stroke, it would paint what lies there.
    Bristles().SetEnabled(true);
  }
  if (Input::pointer_released()) EndStroke();
}

void BrushController::EndStroke() {
  // The collider goes off before the brush returns to the origin, where it would paint whatever
  // lies there.
  Bristles().SetEnabled(false);
  m_TransformParent->SetPosition(Vec3(0));
  CameraTouchZoom::instance()->cameraControlEnabled = true;
  node().SetActive(false);
  m_IsStartUsing = false;
}

void BrushController::OnTriggerEnter(Collider& other) {
  if (const Ref<SublayerPart> shape = other.node().Get<SublayerPart>()) shape->puzzlePart->PaintPart();
}

void BrushController::Complete(int) {
  node().SetActive(false);
  m_IsStartUsing = false;
}

}  // namespace Tintaro
