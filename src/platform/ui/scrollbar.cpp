/*
 * Turns a value and a size, both shares of the bar, into the handle's vertical anchors, and finger
 * positions back into values. A finger and a caller both go through SetValue, so listeners hear
 * either in the same way.
 */
#include "platform/ui/scrollbar.h"

#include "platform/ui/canvas.h"

namespace platform {
namespace {

/// However long the content, a finger must be able to catch the handle.
constexpr float kMinHandleShare = 0.08f;

}  // namespace

void Scrollbar::SetValue(float value) {
  if (std::exchange(value_, Clamp01(value)) == Clamp01(value)) return;
  PlaceHandle();
  on_value_changed(value_);
}

void Scrollbar::SetSize(float size) {
  size_ = std::clamp(size, kMinHandleShare, 1.0f);
  PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!handle || !IsInteractable()) return;
  const float finger = FractionAt(event.position);
  // With size 0.2 and value 0.5 the handle starts at 0.4, so a finger at 0.45 gets a grip of 0.05
  // and nothing jumps.
  grip_ = finger - value_ * (1 - size_);
  if (grip_ >= 0 && grip_ <= size_) return;
  grip_ = size_ / 2;
  MoveHandleTo(finger - grip_);
}

void Scrollbar::OnDrag(const PointerEventData& event) {
  if (handle && IsInteractable()) MoveHandleTo(FractionAt(event.position) - grip_);
}

void Scrollbar::PlaceHandle() {
  if (!handle) return;
  const float bottom = value_ * (1 - size_);
  handle->SetAnchors({0, bottom}, {1, bottom + size_});
}

float Scrollbar::FractionAt(Vec2 screen_point) const {
  Node& track = *handle->node().parent();
  const Rect bounds = track.rect().rect();
  return InverseLerp(bounds.min.y, bounds.max.y, ScreenToLocal(track, screen_point).y);
}

void Scrollbar::MoveHandleTo(float start) {
  // A handle that fills the bar has no room to slide, and the division would be by zero.
  if (size_ < 1) SetValue(start / (1 - size_));
}

}  // namespace platform
