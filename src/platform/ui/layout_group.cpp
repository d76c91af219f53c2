/*
 * Places children in a row, a column or a grid, one axis at a time. `Measure` and `Arrange` both
 * gather the children afresh, so neither relies on the other having run. An index means the same
 * child in `children_`, `placed_` and `sizes_`, so the three must be filled together before
 * anything is placed. All placing ends in `Place`, which sets a child's size and, if needed, its
 * anchors and position.
 */
#include "platform/ui/layout_group.h"

namespace platform {
namespace {

/// Keeps rounding from dropping a column that fits exactly.
constexpr float kColumnTolerance = 0.001f;

Vec2 With(Vec2 vector, Axis axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
  children_.clear();
  for (const Node& child : node().children()) {
    if (!child.active_self() || !child.find_rect()) continue;
    const auto* element = child.Implementing<LayoutElement>();
    // A `LayoutElement` that is disabled cannot take its node out of the layout.
    if (!element || !element->enabled() || !element->ignore_layout) children_.push_back(child.find_rect());
  }
  for (auto& placements : placed_) placements.resize(children_.size());
  return children_;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
  return axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
  const int anchor = static_cast<int>(child_alignment);
  // Reads the alignment as a cell of a 3 by 3 table, row by row from the top left, so the
  // enumerators must keep that order. The value 5 gives column 2 and row 1, hence 1 across and 0.5
  // down.
  return (axis == kHorizontal ? anchor % 3 : anchor / 3) / 2.0f;
}

float LayoutGroup::RoomAlong(Axis axis) const { return node().rect().size()[axis] - PaddingAlong(axis); }

void LayoutGroup::Place(std::size_t index, Axis axis, float offset, float length) {
  RectTransform& child = *children_[index];
  // Children hang from the left and the top edge. As y grows upwards, vertical positions are
  // negative: padding 10, offset 20, length 40 and a pivot of 0.5 give -50.
  const float anchor = axis == kHorizontal ? 0 : 1;
  const float position = axis == kHorizontal ? padding.left + offset + length * child.pivot().x
                                             : -(padding.top + offset + length * (1 - child.pivot().y));
  child.SetSizeDelta(With(child.size_delta(), axis, length));

  Placement& last = placed_[axis][index];
  const bool anchored = child.anchor_min()[axis] == anchor && child.anchor_max()[axis] == anchor;
  // Compares with the position last set here, not with where the child is now. A child that
  // something else has moved, such as an animation, is left there until its place in the layout
  // changes. The child is compared too, since another may have taken over this index.
  if (anchored && last.child.get() == &child && last.position == position) return;
  last = {child, position};
  child.SetAnchors(With(child.anchor_min(), axis, anchor), With(child.anchor_max(), axis, anchor));
  child.SetAnchoredPosition(With(child.anchored_position(), axis, position));
}

LayoutSize LinearLayoutGroup::Measure(Axis axis) {
  const LayoutSize size = MeasureChildren(axis);
  return {size.min + PaddingAlong(axis), size.preferred + PaddingAlong(axis), size.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) { axis == direction_ ? ArrangeAlong(axis) : ArrangeAcross(axis); }

LayoutSize LinearLayoutGroup::MeasureChildren(Axis axis) {
  const bool expand = axis == kHorizontal ? expand_child_width : expand_child_height;
  LayoutSize total;
  sizes_.clear();
  for (const RectTransform* child : CollectChildren()) {
    const float own = child->size_delta()[axis];
    // A child whose size is not controlled counts with its present size delta, as both minimum and
    // preferred size.
    LayoutSize size = controls(axis) ? Layout::Measure(child->node(), axis) : LayoutSize{own, own, 0};
    if (expand) size.flexible = std::max(size.flexible, 1.0f);
    if (axis == direction_) {
      // Gaps lie between children, not before the first: three of 50 with a spacing of 10 come to
      // 170.
      const float gap = sizes_.empty() ? 0 : spacing;
      total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
               total.flexible + size.flexible};
    } else {
      total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
               std::max(total.flexible, size.flexible)};
    }
    sizes_.push_back(size);
  }
  return total;
}

void LinearLayoutGroup::ArrangeAlong(Axis axis) {
  const LayoutSize total = MeasureChildren(axis);
  const float room = RoomAlong(axis);
  const float spare = std::max(room - total.preferred, 0.0f);
  // Between minimum and preferred size all children grow by the same fraction. Two that ask for 50
  // to 100 in a room of 150 without spacing get a growth of 0.5, and 75 each.
  const float growth = InverseLerp(total.min, total.preferred, room);

  float offset = total.flexible > 0 ? 0 : spare * AlignmentAlong(axis);
  for (std::size_t i = 0; i < sizes_.size(); ++i) {
    const LayoutSize& size = sizes_[i];
    // With 200 to spare, flexible shares of 1 and 3 get 50 and 150. The spare room is then used
    // up, which is why `offset` starts at 0 in that case.
    const float share = total.flexible > 0 ? spare * size.flexible / total.flexible : 0;
    const float cell = Lerp(size.min, size.preferred, growth) + share;
    PlaceInCell(i, axis, offset, cell);
    offset += cell + spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
  MeasureChildren(axis);
  const float room = RoomAlong(axis);
  for (std::size_t i = 0; i < sizes_.size(); ++i) {
    const LayoutSize& size = sizes_[i];
    // A flexible child takes the whole room, another its preferred size at most. The minimum wins
    // over both, so a child with a minimum of 100 sticks out of a room of 80.
    const float cell = std::max(size.min, size.flexible > 0 ? room : std::min(room, size.preferred));
    PlaceInCell(i, axis, (room - cell) * AlignmentAlong(axis), cell);
  }
}

void LinearLayoutGroup::PlaceInCell(std::size_t index, Axis axis, float offset, float cell) {
  // A child that is not controlled keeps its own length and is aligned within the cell: 60 in a
  // cell of 100, centred, starts 20 further on.
  const float length = controls(axis) ? cell : sizes_[index].preferred;
  Place(index, axis, offset + (cell - length) * AlignmentAlong(axis), length);
}

LayoutSize GridLayoutGroup::Measure(Axis axis) {
  const int count = static_cast<int>(CollectChildren().size());
  // The group's own width is still open when its width is asked for, so a grid without fixed
  // columns asks for one. The height is asked for later and can use the columns that really fit.
  const int across = axis == kHorizontal ? std::max(columns, 1) : ColumnCount();
  // Rounds up, so 7 children in 3 columns need 3 rows.
  const int cells = axis == kHorizontal ? across : (count + across - 1) / across;
  const float length = LengthOf(cells, axis) + PaddingAlong(axis);
  return {length, length, 0};
}

void GridLayoutGroup::Arrange(Axis axis) {
  const int count = static_cast<int>(CollectChildren().size());
  const int across = ColumnCount();
  // A short first row stays in its columns, so that filtering a gallery does not shift its tiles sideways.
  const int cells = axis == kHorizontal ? across : (count + across - 1) / across;
  const float start = (RoomAlong(axis) - LengthOf(cells, axis)) * AlignmentAlong(axis);
  for (int i = 0; i < count; ++i) {
    const int cell = axis == kHorizontal ? i % across : i / across;
    Place(i, axis, start + cell * (cell_size[axis] + spacing[axis]), cell_size[axis]);
  }
}

int GridLayoutGroup::ColumnCount() const {
  const float stride = cell_size.x + spacing.x;
  // A fixed number of columns wins. A stride of zero or less cannot be divided by and gives one
  // column.
  if (columns > 0 || stride <= 0) return std::max(columns, 1);
  // The last column needs no gap after it, so one spacing is added to the room. Cells of 100
  // spaced by 10 in a room of 320 give 330 / 110, which is 3.
  return std::max(static_cast<int>((RoomAlong(kHorizontal) + spacing.x) / stride + kColumnTolerance), 1);
}

float GridLayoutGroup::LengthOf(int cells, Axis axis) const {
  // Without cells there are no gaps either; the formula alone would give minus one spacing.
  return cells == 0 ? 0 : cells * cell_size[axis] + (cells - 1) * spacing[axis];
}

}  // namespace platform
