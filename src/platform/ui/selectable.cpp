/*
 * Counts the fingers down on a control and over it, and in each frame drives a damped spring
 * towards pressed or rest. The spring's depth becomes the tint and zoom that Affect writes into
 * the canvas state.
 */
#include "platform/ui/selectable.h"

#include "platform/core/time.h"
#include "platform/ui/event_system.h"

namespace platform {
namespace {

// A spring that is down within a tenth of a second, and bounces once on its way back.
constexpr float kSpringStiffness = 900;  // per second squared
constexpr float kSpringDamping = 26;     // per second
constexpr float kMaxSpringSeconds = 1.0f / 45;
constexpr float kRestTolerance = 0.01f;

}  // namespace

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Starts at the node itself; a disabled group blocks nothing.
  for (Ref<Node> above = node(); above; above = above->parent()) {
    const auto* group = above->Implementing<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  ++fingers_down_;
  if (const Ref<EventSystem> system = EventSystem::current()) system->SetSelected(node());
}

// Stays at 0 when the press was never counted, or OnInactive has cleared it since.
void Selectable::OnPointerUp(const PointerEventData&) { fingers_down_ = std::max(fingers_down_ - 1, 0); }
void Selectable::OnPointerEnter(const PointerEventData&) { ++fingers_over_; }
void Selectable::OnPointerExit(const PointerEventData&) { fingers_over_ = std::max(fingers_over_ - 1, 0); }

void Selectable::Affect(CanvasState& state) {
  if (interactable && depth_ == 0) return;
  state.tinted = target_graphic ? target_graphic.get() : node().Implementing<Graphic>();
  state.tint = interactable ? Lerp(kWhite, pressed_tint, depth_) : disabled_tint;

  const float scale = glm::mix(1.0f, pressed_scale, depth_);
  const Vec2 centre = node().rect().world_rect().centre();
  // Keeps the centre in place: at zoom 1, a centre at 100 scaled by 0.94 lands on 94, and the
  // shift adds the missing 6.
  state.shift += centre * (1 - scale) * state.zoom;
  state.zoom *= scale;
}

void Selectable::OnInactive() {
  fingers_down_ = fingers_over_ = 0;
  depth_ = depth_speed_ = 0;
}

void Selectable::OnFrame() {
  const float goal = pressed() ? 1 : 0;
  // Both must be small, as the spring is still fast when it crosses its goal.
  if (std::abs(depth_ - goal) < kRestTolerance && std::abs(depth_speed_) < kRestTolerance) {
    depth_ = goal;
    depth_speed_ = 0;
    return;
  }
  // In too long a step this integration would swing ever wider instead of settling.
  const float seconds = std::min(Time::unscaled_delta(), kMaxSpringSeconds);
  depth_speed_ += (kSpringStiffness * (goal - depth_) - kSpringDamping * depth_speed_) * seconds;
  depth_ += depth_speed_ * seconds;
}

}  // namespace platform
