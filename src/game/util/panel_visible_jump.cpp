/*
 * Works out a shown and a hidden position when the node wakes, then moves between them by tween or
 * by a direct jump. Every move first kills the slide in progress, so a single tween at most drives
 * the node.
 */
#include "game/util/panel_visible_jump.h"

#include "platform/motion/tween.h"
#include "platform/scene/rect_transform.h"

namespace Tintaro {

tween::Tween PanelVisibleJump::Show(Action<> callback) {
  // Changes as the slide starts, so IsVisible tells where the panel is heading, not whether it has
  // arrived.
  visible_ = true;
  return SlideTo(_defLocalPosition, showDuration, showEase, std::move(callback));
}

tween::Tween PanelVisibleJump::Hide(Action<> callback, bool quick) {
  visible_ = false;
  if (!quick) return SlideTo(_defLocalPositionHide, hideDuration, hideEase, std::move(callback));
  JumpTo(_defLocalPositionHide);
  callback();
  return {};
}

void PanelVisibleJump::OnWake() {
  const RectTransform* rect = node().find_rect();
  _isRect = rect != nullptr;
  _defLocalPosition = _isRect ? Vec3(rect->anchored_position(), 0) : node().local_position();
  // A rectangle has to clear its own extent plus the extra; a plain node has no extent and moves
  // by the extra alone.
  _defLocalPositionHide = HiddenPosition(_isRect ? rect->size() + size : size);
  if (!_isRect) JumpTo(_defLocalPositionHide);
}

void PanelVisibleJump::OnFirstFrame() {
  if (quickHideOnStart) Hide(nullptr, /*quick=*/true);
  if (testMode) StartRoutine(Demonstrate());
}

// A panel shown at y 100 with a distance of 250 hides at y -150 for Down. Center ignores the
// distance and goes to the origin, and None returns the shown position, so hiding moves nothing.
Vec3 PanelVisibleJump::HiddenPosition(Vec2 distance) const {
  const Vec2 shown = _defLocalPosition;
  switch (_hidePanelHideDirection) {
    case PanelHideDirection::Up:
      return {shown.x, shown.y + distance.y, 0};
    case PanelHideDirection::Down:
      return {shown.x, shown.y - distance.y, 0};
    case PanelHideDirection::Left:
      return {shown.x - distance.x, shown.y, 0};
    case PanelHideDirection::Right:
      return {shown.x + distance.x, shown.y, 0};
    case PanelHideDirection::Center:
      return Vec3(0);
    case PanelHideDirection::None:
      break;
  }
  return _defLocalPosition;
}

void PanelVisibleJump::JumpTo(Vec3 position) {
  // A running tween would otherwise go on moving the node away from the new position.
  slide_.Kill();
  _isRect ? node().rect().SetAnchoredPosition(position) : node().SetLocalPosition(position);
}

tween::Tween PanelVisibleJump::SlideTo(Vec3 position, float seconds, Ease ease, Action<> callback) {
  slide_.Kill();
  slide_ =
      _isRect ? tween::AnchoredMove(node(), position, seconds) : tween::LocalMove(node(), position, seconds);
  useCustomCurve ? slide_.SetEase(customCurve) : slide_.SetEase(ease);
  return slide_.OnComplete(std::move(callback));
}

Routine PanelVisibleJump::Demonstrate() {
  constexpr float kPauseSeconds = 2;
  while (true) {
    co_yield WaitRealSeconds(kPauseSeconds);
    Show();
    while (slide_) co_yield NextFrame();
    // The loop waits for the end of Show but not of Hide, so this pause is time spent fully shown,
    // while the next one includes the slide out.
    co_yield WaitRealSeconds(kPauseSeconds);
    Hide();
  }
}

}  // namespace Tintaro
