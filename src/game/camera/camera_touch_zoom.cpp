/*
 * Turns touches and the mouse into taps, swipes and pinches, and moves the camera by them. Both
 * inputs meet in BeginTouch, MoveTouch, LiftTouch and OnPinch, so the rules for a gesture are kept
 * in one place. Hub events instead send the camera on flights through FlyTo: home for a rescale or
 * a finished picture, and close to a part for the lamp. OnLateFrame then holds size and position
 * within the bounds.
 */
#include "game/camera/camera_touch_zoom.h"

#include "game/core/hub.h"
#include "game/picture/puzzle_part.h"
#include "game/util/ui_util.h"
#include "platform/core/time.h"
#include "platform/motion/tween.h"
#include "platform/ports/device.h"
#include "platform/ports/window.h"

namespace Tintaro {
namespace {

constexpr float kFlyHomeSeconds = 0.2f;
constexpr float kLampPauseSeconds = 0.3f;
constexpr float kFlyToPartSeconds = 0.6f;
/// A move shorter than this, squared and in pixels, is a finger that stands still.
constexpr float kStillDeltaSquared = 1e-10f;

// Kept apart from any one camera object, so that OnTap can be subscribed to before one exists.
struct Shared {
  Ref<CameraTouchZoom> instance;
  Event<Vec2> on_tap;
};

AspectRatio NearestAspectRatio(float height_over_width) {
  const auto nearest = std::ranges::min_element(
      floatAspectRatio, {}, [=](float ratio) { return std::abs(ratio - height_over_width); });
  // The position in floatAspectRatio is used as the enum value, so the two must keep the same
  // order. A screen of 1080 by 2340 gives 2.167, nearest to 39/18 at index 6, which is _39x18.
  return static_cast<AspectRatio>(nearest - floatAspectRatio.begin());
}

}  // namespace

Ref<CameraTouchZoom> CameraTouchZoom::instance() { return Static<Shared>::Get().instance; }
Event<Vec2>& CameraTouchZoom::OnTap() { return Static<Shared>::Get().on_tap; }

void CameraTouchZoom::ReScale() {
  // Listeners get the final size at once, not the sizes along the flight.
  Tintaro::Zoom(maxOrtho);
  FlyTo(Vec2(0), maxOrtho, kFlyHomeSeconds, /*can_swipe=*/false);
}

void CameraTouchZoom::Tutorial(PuzzlePart& part) {
  ReScale();
  // The label's place is taken now, by value, so the part itself is not needed when the flight
  // starts.
  const auto close_in = [this, label = Vec2(part.text->node().position())] {
    Tintaro::Zoom(kMinOrtho);
    FlyTo(label, kMinOrtho, kFlyToPartSeconds, /*can_swipe=*/true);
  };
  // Set after ReScale, whose FlyTo kills any coming flight and would cancel this one. The pause
  // runs from the same moment as the 0.2 second flight home, so the camera rests there for about
  // 0.1 seconds.
  coming_flight_ = tween::DelayedCall(kLampPauseSeconds, {this, close_in});
}

void CameraTouchZoom::Complete(int) {
  m_IsComplete = true;
  ReScale();
}

void CameraTouchZoom::OnWake() {
  // The first camera keeps the place, and a second one does not replace it.
  if (!instance()) Static<Shared>::Get().instance = this;
  useMouse = useMouse && Device::facts().has_mouse();
  ChooseHomeZoom();  // now, since the picture and the probe read it in their first frames
}

void CameraTouchZoom::OnActive() {
  Tintaro::OnLoaded() += {this, &CameraTouchZoom::LoadPuzzle};
  Tintaro::OnComplete() += {this, &CameraTouchZoom::Complete};
  Tintaro::OnReScale() += {this, &CameraTouchZoom::ReScale};
  Tintaro::OnTutorialPressed() += {this, &CameraTouchZoom::Tutorial};
}

void CameraTouchZoom::OnFirstFrame() {
  if (!cam) cam = Camera::main();
  cam->orthographic_size = maxOrtho;
}

void CameraTouchZoom::OnLateFrame() {
  if (!controlCamera || !useBounds) return;
  // std::clamp needs a lower limit that is not above the upper one, so a configured ortho must not
  // be less than kMinOrtho.
  cam->orthographic_size = std::clamp(cam->orthographic_size, kMinOrtho, maxOrtho);
  cam->node().SetPosition(Vec2(glm::clamp(cam->node().position(), minXY->position(), maxXY->position())));
}

void CameraTouchZoom::OnInactive() {
  Tintaro::OnLoaded() -= {this, &CameraTouchZoom::LoadPuzzle};
  Tintaro::OnComplete() -= {this, &CameraTouchZoom::Complete};
  Tintaro::OnReScale() -= {this, &CameraTouchZoom::ReScale};
  Tintaro::OnTutorialPressed() -= {this, &CameraTouchZoom::Tutorial};
}

void CameraTouchZoom::ChooseHomeZoom() {
  // The cast comes before the division; in whole numbers 2340 / 1080 would be 2.
  m_CurrentAspectRatio = NearestAspectRatio(static_cast<float>(Screen::height()) / Screen::width());
  const auto& settings = m_AspectSettingsController.aspectSettings;
  const auto found = std::ranges::find(settings, m_CurrentAspectRatio, &AspectSettings::aspectRatio);
  maxOrtho = found == settings.end() ? kDefaultMaxOrtho : found->ortho;
}

void CameraTouchZoom::UpdateWithTouch() {
  const std::span<const Touch> touches = Input::touches();
  if (touches.size() == 1) return FollowOneFinger(touches[0]);
  if (touches.size() == 2) return FollowTwoFingers(touches[0], touches[1]);
  // With no finger, or more than two, an open touch ends here and not in LiftTouch, so it cannot
  // count as a tap.
  if (isTouching) EndTouch(touch0LastPosition);
  cameraControlEnabled = true;
}

void CameraTouchZoom::UpdateWithMouse() {
  const Vec2 pointer = Input::pointer_position();
  // The press comes first because it sets touch0LastPosition; the move below then starts from a
  // zero delta and not from where the pointer was last held.
  if (Input::pointer_pressed()) BeginTouch(pointer);
  if (Input::pointer_held()) MoveTouch(pointer, pointer - touch0LastPosition);
  if (Input::pointer_released()) LiftTouch(pointer);
  if (const float wheel = Input::wheel(); wheel != 0) {
    // The wheel poses as a pinch. With a speed of 1.25, wheel up gives 1 / 1.25 and shrinks the
    // view size to 0.8 of itself, and wheel down enlarges it 1.25 times.
    OnPinch(pointer, 1, wheel > 0 ? mouseScrollSpeed : 1 / mouseScrollSpeed);
  }
}

void CameraTouchZoom::FollowOneFinger(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) BeginTouch(touch.position);
  if (touch.phase == TouchPhase::Moved) MoveTouch(touch.position, touch.delta);
  if (touch.phase == TouchPhase::Ended) LiftTouch(touch.position);
}

void CameraTouchZoom::FollowTwoFingers(const Touch& first, const Touch& second) {
  if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) return;
  isTouching = true;
  // Taking away each delta gives the fingers' previous places. Fingers that go from 100 to 200
  // pixels apart halve the view size.
  const float before = glm::distance(first.position - first.delta, second.position - second.delta);
  const float now = glm::distance(first.position, second.position);
  // Fingers that meet in one point give no ratio to zoom by.
  if (before != now && before > 0 && now > 0) OnPinch((first.position + second.position) / 2.0f, before, now);
}

void CameraTouchZoom::BeginTouch(Vec2 position) {
  // isTouching stays false for a touch that begins on the interface, so its moves and its lift are
  // ignored too.
  if (!ignoreUI && UIUtil::IsPointerOverUIObject()) return;
  touch0StartPosition = touch0LastPosition = position;
  touch0StartTime = Time::now();
  isTouching = true;
  onStartTouch(position);
}

void CameraTouchZoom::MoveTouch(Vec2 position, Vec2 delta) {
  // Recorded even for an ignored touch, since the mouse measures its next delta from here.
  touch0LastPosition = position;
  if (isTouching && glm::dot(delta, delta) >= kStillDeltaSquared) OnSwipe(delta);
}

void CameraTouchZoom::LiftTouch(Vec2 position) {
  if (!isTouching) return;
  // A tap must be both short and near its start; a long press or a drag only ends the touch.
  if (Time::now() - touch0StartTime <= maxDurationForTap &&
      glm::distance(position, touch0StartPosition) <= maxDistanceForTap) {
    onTap(position);
    OnTap()(position);
  }
  EndTouch(position);
}

void CameraTouchZoom::EndTouch(Vec2 position) {
  onEndTouch(position);
  isTouching = false;
  cameraControlEnabled = true;
}

void CameraTouchZoom::OnSwipe(Vec2 delta) {
  if (!m_IsCanSwipe) return;
  onSwipe(delta);
  // The difference of two converted points leaves only the drag's length in world units. It is
  // negated, so the camera moves against the finger and the picture goes with it.
  if (may_move_camera()) MoveCameraBy(cam->ScreenToWorld(Vec2(0)) - cam->ScreenToWorld(delta));
}

void CameraTouchZoom::OnPinch(Vec2 centre, float oldDistance, float newDistance) {
  // Listeners hear of the pinch and its end even when the camera may not move.
  onPinch(oldDistance, newDistance);
  if (may_move_camera()) ZoomAbout(centre, oldDistance / newDistance);
  onPinchEnd();
}

void CameraTouchZoom::ZoomAbout(Vec2 centre, float factor) {
  // The world point under the fingers is noted before the size changes, and the camera then shifts
  // to bring it back under them. If it lies 2 units right of the middle and the size halves, it
  // shows at 1, so the camera moves 1 to the right.
  const Vec2 pinned = cam->ScreenToWorld(centre);
  const float size = cam->orthographic_size = std::max(cam->orthographic_size * factor, kMinOrtho);
  MoveCameraBy(pinned - cam->ScreenToWorld(centre));

  const bool beyond_home = size > maxOrtho || Approximately(size, maxOrtho);
  if (beyond_home) {
    ReScale();
  } else if (factor < 1 || !flight_) {  // a pinch that is still closing lets the camera fly home
    flight_.Kill();
    m_IsCanSwipe = true;
  }
  // Beyond home the bounds hold the camera at home from this frame on, and the probe and the numbers must go
  // by that: a probe grown past its home size would paint parts far from the finger.
  Tintaro::Zoom(beyond_home ? maxOrtho : size);
}

void CameraTouchZoom::FlyTo(Vec2 place, float size, float seconds, bool can_swipe) {
  // Only one flight may steer the camera, so both the running and the waiting one give way.
  flight_.Kill();
  coming_flight_.Kill();
  if (!cam) cam = Camera::main();  // a finished picture calls this before the first frame
  flight_ = tween::NewSequence(*this)
                .Append(tween::Move(cam->node(), Vec3(place, cam->node().position().z), seconds))
                .Join(tween::OrthoSize(*cam, size, seconds))
                .OnComplete({this, [this, can_swipe] { m_IsCanSwipe = can_swipe; }});
}

void CameraTouchZoom::MoveCameraBy(Vec2 offset) {
  cam->node().SetPosition(cam->node().position() + Vec3(offset, 0));
}

}  // namespace Tintaro
