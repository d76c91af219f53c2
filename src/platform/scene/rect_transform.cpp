/*
 * Works out a node's rectangle afresh on each request, climbing from parent to parent for as long
 * as the anchors differ, while the setters store a field and invalidate the node if it changed.
 */
#include "platform/scene/rect_transform.h"

#include "platform/scene/node.h"

namespace platform {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Reads the size delta set just above. Stretch(10) gives a delta of -20 and, with the pivot at
  // 0.5, a position of 10 - 20 * 0.5 = 0.
  SetAnchoredPosition(min + size_delta_ * pivot_);
}

void RectTransform::Stretch(float margin) {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(margin), Vec2(-margin));
}

Vec2 RectTransform::size() const {
  if (anchor_min_ == anchor_max_) return size_delta_;
  return (anchor_max_ - anchor_min_) * parent_rect().size() + size_delta_;
}

Rect RectTransform::rect() const {
  const Vec2 extent = size();
  return {-extent * pivot_, extent * (1.0f - pivot_)};
}

Rect RectTransform::world_rect() const {
  const Rect local = rect();
  const Vec2 first = node().ToWorld(local.min);
  Rect box{first, first};
  // On a rotated node any corner may be the outermost, so all four count towards the box.
  for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
    box = box.Including(node().ToWorld(local.At(corner)));
  return box;
}

Rect RectTransform::parent_rect() const {
  const Node* parent = node().parent_;
  return parent && parent->rect_ ? parent->rect_->rect() : Rect();
}

void RectTransform::Set(Vec2& field, Vec2 value) {
  if (std::exchange(field, value) != value) node().Invalidate();
}

}  // namespace platform
