#include "platform/ui/scroll_rect.h"

#include "platform/core/time.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kSpeedKeptPerSecond = 0.135f;
/// In view lengths per second.
constexpr float kRestingSpeed = 0.005f;
/// How quickly the measured speed follows the finger's, per second.
constexpr float kSpeedTracking = 20;
/// How quickly the content springs back from beyond an end, per second.
constexpr float kSpringRate = 18;
/// In view lengths.
constexpr float kRestingOvershoot = 0.0002f;
/// How far the content at first follows a finger that pulls it beyond an end.
constexpr float kStretch = 0.55f;

/// Gives ever less, and never more than the view's length.
float Stretched(float pull, float view_length) {
  if (view_length <= 0) return 0;
  return std::copysign(view_length - view_length / (std::abs(pull) * kStretch / view_length + 1), pull);
}

}  // namespace

Vec2 ScrollRect::normalized_position() const {
  Vec2 position(0, 1);
  if (!content) return position;
  for (const Axis axis : {kHorizontal, kVertical}) {
    const Travel travel = TravelAlong(axis);
    if (travel.length() > 0)
      position[axis] = (travel.at_zero - content->anchored_position()[axis]) / travel.length();
  }
  return position;
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  Layout::Update();
  ScrollTo(kHorizontal, position);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  Layout::Update();
  ScrollTo(kVertical, position);
}

void ScrollRect::OnPotentialDrag(const PointerEventData&) {
  if (!dragging()) velocity_ = {};
}

bool ScrollRect::WantsDrag(Vec2 direction) const {
  return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  if (!content || dragging()) return;
  finger_ = event.pointer_id;
  finger_start_ = InContentsParent(event.position - event.delta);
  content_start_ = content->anchored_position();
  on_begin_drag();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!content || finger_ != event.pointer_id) return;
  const Vec2 wanted = content_start_ + InContentsParent(event.position) - finger_start_;
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (!scrolls(axis)) continue;
    const Travel travel = TravelAlong(axis);
    const float pull = travel.Overshoot(wanted[axis]);
    PlaceContent(axis, wanted[axis] - pull + Stretched(pull, travel.view_length));
  }
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
  if (finger_ != event.pointer_id) return;
  finger_.reset();
  on_end_drag();
}

void ScrollRect::OnLateFrame() {
  if (!content) return;
  if (!last_size_)
    Layout::Update();  // or the content would be held within the size that it had before layout

  const float seconds = Time::unscaled_delta();
  if (dragging() && seconds > 0) {
    const Vec2 speed = (content->anchored_position() - last_position_) / seconds;
    velocity_ = Lerp(velocity_, speed, seconds * kSpeedTracking);
  }
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (scrolls(axis) && !dragging()) Coast(axis, seconds);
  }
  if (vertical) SyncScrollbar();
  Report();
}

void ScrollRect::OnInactive() {
  finger_.reset();
  velocity_ = {};
}

ScrollRect::Travel ScrollRect::TravelAlong(Axis axis) const {
  const RectTransform& view = viewport ? *viewport : node().rect();
  const Node& parent = *content->node().parent();
  const auto in_parent = [&](Vec2 point) {
    return (&parent == &view.node() ? point : parent.ToLocal(view.node().ToWorld(point)))[axis];
  };
  const float view_min = in_parent(view.rect().min);
  const float view_max = in_parent(view.rect().max);

  // Content that is shorter than the view counts as grown to its length, around the pivot.
  const float length =
      std::max(content->size()[axis] * content->node().local_scale()[axis], view_max - view_min);
  const float at_zero = view_min + length * content->pivot()[axis] - content->anchor_point()[axis];
  return {at_zero, at_zero - (length - (view_max - view_min)), view_max - view_min};
}

Vec2 ScrollRect::InContentsParent(Vec2 screen_point) const {
  return ScreenToLocal(*content->node().parent(), screen_point);
}

void ScrollRect::PlaceContent(Axis axis, float position) {
  Vec2 both = content->anchored_position();
  both[axis] = position;
  content->SetAnchoredPosition(both);
}

void ScrollRect::ScrollTo(Axis axis, float normalized) {
  if (!content) return;
  const Travel travel = TravelAlong(axis);
  PlaceContent(axis, glm::mix(travel.at_zero, travel.at_one, normalized));
  velocity_[axis] = 0;
}

void ScrollRect::Coast(Axis axis, float seconds) {
  const Travel travel = TravelAlong(axis);
  if (travel.view_length <= 0) return;  // scaled to nothing, as a panel is while it opens
  float position = content->anchored_position()[axis];
  float& speed = velocity_[axis];

  if (const float beyond = travel.Overshoot(position); beyond != 0) {
    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float decay = std::exp(-kSpringRate * seconds);
    const float drift = (speed + kSpringRate * beyond) * seconds;
    const float left = (beyond + drift) * decay;
    const bool home = std::abs(left) < kRestingOvershoot * travel.view_length;
    position += (home ? 0 : left) - beyond;
    speed = home ? 0 : (speed - kSpringRate * drift) * decay;
    if (home) position -= travel.Overshoot(position);
  } else {
    speed *= std::pow(kSpeedKeptPerSecond, seconds);
    if (std::abs(speed) < kRestingSpeed * travel.view_length) speed = 0;
    position += speed * seconds;
  }
  PlaceContent(axis, position);
}

void ScrollRect::SyncScrollbar() {
  const Ref<Scrollbar> bar = vertical_scrollbar;
  if (!bar) return;
  const bool moved_by_others = bar_value_ && bar_value_ != bar->value();
  if (moved_by_others) ScrollTo(kVertical, bar->value());

  const Travel travel = TravelAlong(kVertical);
  if (auto_hide_scrollbars) bar->node().SetActive(travel.length() > 0);
  bar->SetSize(travel.length() > 0 ? travel.view_length / (travel.view_length + travel.length()) : 1);
  if (!moved_by_others) bar->SetValue(normalized_position().y);
  bar_value_ = bar->value();
}

void ScrollRect::Report() {
  const bool moved =
      std::exchange(last_position_, content->anchored_position()) != content->anchored_position();
  const bool resized = std::exchange(last_size_, content->size()) != content->size();
  if (moved || resized) on_value_changed(normalized_position());
}

}  // namespace platform
