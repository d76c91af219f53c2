#pragma once

#include "game/camera/aspect_settings.h"
#include "platform/core/event.h"
#include "platform/graphics/camera.h"
#include "platform/motion/tween_handle.h"
#include "platform/ports/input.h"
#include "platform/scene/node.h"

namespace Tintaro {

class PuzzlePart;

/// Turns touches on the picture into taps, pans and pinches, and moves the picture's camera. "Home" is the
/// widest view, in which the whole picture shows and cannot be panned.
class CameraTouchZoom final : public Component {
 public:
  /// The closest zoom, as an orthographic size.
  static constexpr float kMinOrtho = 0.1f;
  static constexpr float kDefaultMaxOrtho = 5;

  static Ref<CameraTouchZoom> instance();
  /// With the tap's position on the screen.
  static Event<Vec2>& OnTap();

  /// In pixels.
  float maxDistanceForTap = 40;
  /// In seconds.
  float maxDurationForTap = 0.4f;
  bool useMouse = true;
  /// The zoom factor of one step of the wheel.
  float mouseScrollSpeed = 2;
  /// The main camera if it is not set.
  Ref<Camera> cam;
  /// Whether a touch counts even when it begins on the interface.
  bool ignoreUI = false;
  bool useBounds = false;
  /// The corners of the area in which the camera's centre stays.
  Ref<Node> minXY;
  Ref<Node> maxXY;
  AspectSettingsController m_AspectSettingsController;

  /// Off for as long as a booster or the tutorial owns the input.
  bool controlCamera = true;
  /// Off for the rest of one gesture.
  bool cameraControlEnabled = true;
  /// The orthographic size at home.
  float maxOrtho = kDefaultMaxOrtho;

  Event<Vec2> onStartTouch;
  Event<Vec2> onEndTouch;
  Event<Vec2> onTap;
  Event<Vec2> onSwipe;
  /// With the old and the new distance between the fingers.
  Event<float, float> onPinch;
  Event<> onPinchEnd;

  /// Flies home.
  void ReScale();
  /// Flies home, and then close up to the part's number.
  void Tutorial(PuzzlePart& part);
  void Complete(int id);

 private:
  void OnWake() override;
  void OnActive() override;
  void OnFirstFrame() override;
  void OnFrame() override { useMouse ? UpdateWithMouse() : UpdateWithTouch(); }
  void OnLateFrame() override;
  void OnInactive() override;

  void LoadPuzzle(int) { m_IsLoaded = true; }
  void ChooseHomeZoom();

  void UpdateWithTouch();
  void UpdateWithMouse();
  void FollowOneFinger(const Touch& touch);
  void FollowTwoFingers(const Touch& first, const Touch& second);
  void BeginTouch(Vec2 position);
  void MoveTouch(Vec2 position, Vec2 delta);
  void LiftTouch(Vec2 position);
  void EndTouch(Vec2 position);

  void OnSwipe(Vec2 delta);
  void OnPinch(Vec2 centre, float oldDistance, float newDistance);
  void ZoomAbout(Vec2 centre, float factor);
  void FlyTo(Vec2 place, float size, float seconds, bool can_swipe);
  void MoveCameraBy(Vec2 offset);
  bool may_move_camera() const { return controlCamera && cameraControlEnabled; }

  Vec2 touch0StartPosition{};
  Vec2 touch0LastPosition{};
  float touch0StartTime = 0;
  bool isTouching = false;
  bool m_IsComplete = false;
  bool m_IsLoaded = false;
  bool m_IsCanSwipe = false;
  AspectRatio m_CurrentAspectRatio = AspectRatio::_16x9;
  tween::Handle flight_;
  tween::Handle coming_flight_;
};

}  // namespace Tintaro
