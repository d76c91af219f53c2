#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/scrollbar.h"

namespace platform {

/// Lets a finger drag and fling a content rectangle behind a viewport, on unscaled time. Pulled beyond an
/// end, the content gives a little and springs back. The viewport needs a `Mask` to clip the content, and a
/// graphic (a clear one will do) to be touched between the items.
class ScrollRect final : public Component, public DragReceiver {
 public:
  Ref<RectTransform> content;
  /// The node's own rectangle when it is not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  Ref<Scrollbar> vertical_scrollbar;
  /// Switches the bar's node off while the content fits.
  bool auto_hide_scrollbars = false;

  /// With the normalised position, in each frame in which the content moved or changed its size.
  Event<Vec2> on_value_changed;
  Event<> on_begin_drag;
  Event<> on_end_drag;

  /// (0, 0) shows the content's lower left corner, and (1, 1) its upper right one. Along an axis on which
  /// the content fits, it counts as showing its start: the left, or the top.
  Vec2 normalized_position() const;
  /// These lay the content out first, and stop a fling.
  void SetHorizontalNormalizedPosition(float position);
  void SetVerticalNormalizedPosition(float position);

  /// In the content's parent's units per second.
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return finger_.has_value(); }

  void OnPotentialDrag(const PointerEventData& event) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  /// Along one axis, the anchored positions of the content at which the viewport shows its two ends.
  struct Travel {
    float at_zero = 0;
    float at_one = 0;
    float view_length = 0;

    float length() const { return at_zero - at_one; }
    float Overshoot(float position) const { return position - std::clamp(position, at_one, at_zero); }
  };

  void OnLateFrame() override;
  void OnInactive() override;

  bool scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
  Travel TravelAlong(Axis axis) const;
  Vec2 InContentsParent(Vec2 screen_point) const;
  void PlaceContent(Axis axis, float position);
  void ScrollTo(Axis axis, float normalized);
  void Coast(Axis axis, float seconds);
  void SyncScrollbar();
  void Report();

  std::optional<int> finger_;
  Vec2 finger_start_{};
  Vec2 content_start_{};
  Vec2 velocity_{};
  Vec2 last_position_{};
  std::optional<Vec2> last_size_;
  std::optional<float> bar_value_;  // what the scroll bar was last given
};

}  // namespace platform
