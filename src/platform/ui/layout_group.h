#pragma once

#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace platform {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static Padding All(float margin) { return {margin, margin, margin, margin}; }
};

/// Places the active children of its node that have a rectangle. A child is moved only when its place
/// changes, so a tween may shake it in between.
class LayoutGroup : public LayoutController, public LayoutContent {
 public:
  Padding padding;
  TextAnchor child_alignment = TextAnchor::UpperLeft;

  bool arranges_children() const final { return true; }

 protected:
  /// Good until the next call.
  const std::vector<RectTransform*>& CollectChildren();
  float PaddingAlong(Axis axis) const;
  /// 0 at the left or the top, 1 at the right or the bottom.
  float AlignmentAlong(Axis axis) const;
  /// The room inside the padding.
  float RoomAlong(Axis axis) const;
  /// Puts the child at `index` so far from the left or the top of the room.
  void Place(std::size_t index, Axis axis, float offset, float length);

 private:
  struct Placement {
    Ref<RectTransform> child;
    float position = 0;
  };

  std::vector<RectTransform*> children_;
  std::vector<Placement> placed_[2];
};

/// Lines the children up along one axis.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  /// Whether the group sizes its children, or takes them as they are.
  bool control_child_width = true;
  bool control_child_height = true;
  /// Whether spare room is shared among all children, or only among the flexible ones.
  bool expand_child_width = true;
  bool expand_child_height = true;

  LayoutSize Measure(Axis axis) final;
  void Arrange(Axis axis) final;

 protected:
  explicit LinearLayoutGroup(Axis direction) : direction_(direction) {}

 private:
  bool controls(Axis axis) const { return axis == kHorizontal ? control_child_width : control_child_height; }
  /// Fills `sizes_`, and returns what the children ask for together.
  LayoutSize MeasureChildren(Axis axis);
  void ArrangeAlong(Axis axis);
  void ArrangeAcross(Axis axis);
  void PlaceInCell(std::size_t index, Axis axis, float offset, float cell);

  Axis direction_;
  std::vector<LayoutSize> sizes_;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

/// Equal cells, filled row by row from the upper left.
class GridLayoutGroup final : public LayoutGroup {
 public:
  Vec2 cell_size{100};
  Vec2 spacing{};
  /// 0 for as many as fit.
  int columns = 0;

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  int ColumnCount() const;
  float LengthOf(int cells, Axis axis) const;
};

}  // namespace platform
