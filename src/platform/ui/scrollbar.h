#pragma once

#include "platform/core/event.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"

namespace platform {

/// A handle that slides up and down within its parent, and stands for a value from 0 at the bottom to 1 at
/// the top.
class Scrollbar final : public Selectable, public DragReceiver {
 public:
  Scrollbar() { pressed_scale = 1; }

  /// The bar sets its anchors; its offsets are kept, so make them 0.
  Ref<RectTransform> handle;
  Event<float> on_value_changed;

  float value() const { return value_; }
  /// Raises `on_value_changed` if that is a change.
  void SetValue(float value);
  /// The share of the bar that the handle covers.
  float size() const { return size_; }
  void SetSize(float size);

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;

 private:
  void OnFirstFrame() override { PlaceHandle(); }

  void PlaceHandle();
  /// Where along the bar a point of the screen lies, from the bottom.
  float FractionAt(Vec2 screen_point) const;
  void MoveHandleTo(float start);

  float value_ = 0;
  float size_ = 0.2f;
  float grip_ = 0;  // from the handle's start to the finger, as a share of the bar
};

}  // namespace platform
