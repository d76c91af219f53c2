#pragma once

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace platform {

/// Gives a node a rectangle that is anchored in its parent's. The anchors are fractions of the parent's
/// rectangle; the size is what lies between them plus `size_delta`. The node's position is the pivot's.
class RectTransform final : public Component {
 public:
  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchored_position() const { return anchored_position_; }
  Vec2 size_delta() const { return size_delta_; }

  void SetAnchorMin(Vec2 anchor) { Set(anchor_min_, anchor); }
  void SetAnchorMax(Vec2 anchor) { Set(anchor_max_, anchor); }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot) { Set(pivot_, pivot); }
  void SetAnchoredPosition(Vec2 position) { Set(anchored_position_, position); }
  void SetSizeDelta(Vec2 size) { Set(size_delta_, size); }

  /// `min` runs from the lower left anchor to the lower left corner, `max` from the upper right one to its
  /// corner.
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers the parent, less `margin` on every side.
  void Stretch(float margin = 0);

  Vec2 size() const;
  /// Reaches `size` without touching the anchors.
  void SetSize(Vec2 size) { SetSizeDelta(size - (anchor_max_ - anchor_min_) * parent_rect().size()); }
  /// In the node's own space.
  Rect rect() const;
  /// The upright box around the rectangle, in the world.
  Rect world_rect() const;

  /// The point of the parent from which `anchored_position` is measured.
  Vec2 anchor_point() const { return parent_rect().At(glm::mix(anchor_min_, anchor_max_, pivot_)); }

 private:
  Rect parent_rect() const;
  void Set(Vec2& field, Vec2 value);

  Vec2 anchor_min_{0.5f};
  Vec2 anchor_max_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchored_position_{};
  Vec2 size_delta_{100};
};

}  // namespace platform
