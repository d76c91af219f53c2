/*
 * Gathers helpers that stand on their own: lookups of camera aspect and clip length, a fade
 * routine for a canvas group, and pivot arithmetic for rectangles.
 */
#include "framework/ui/view_utils.h"

#include "framework/runtime/utils.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/motion/animator.h"

namespace Klemo {
namespace {

constexpr float kOpaqueAbove = 0.99f;
constexpr float kClearBelow = 0.01f;

}  // namespace

float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return 0;
  // Sorting the bounds lets callers pass them in either order. Midway between 4:3 and 16:9, an
  // aspect of about 1.56 gives 0.5.
  return InverseLerp(std::min(min_aspect, max_aspect), std::max(min_aspect, max_aspect), camera->aspect());
}

float Utils::GetClipLength(const Animator& animator, std::string_view clipName) {
  const std::optional<float> seconds = animator.ClipLength(clipName);
  if (!seconds) Log::Error("Animator [{}] have no clip with name: {}", animator.node().name(), clipName);
  return seconds.value_or(0);
}

Routine Utils::FadeAction(Ref<CanvasGroup> group, float target, float duration, Action<> callback,
                          bool toggle_object) {
  target = Clamp01(target);
  if (toggle_object && target > kOpaqueAbove) group->node().SetActive(true);
  // The loop below then has nothing to do, and the callback comes in the first step.
  if (duration <= 0) group->alpha = target;

  const float speed = CalcMultiplier(group->alpha, target, duration);
  while (group->alpha != target) {
    group->alpha = MoveTowards(group->alpha, target, speed * Time::unscaled_delta());
    co_yield NextFrame();
  }

  if (toggle_object && target < kClearBelow) group->node().SetActive(false);
  callback();
}

void RectTransformUtils::CenterPivot(RectTransform& rect) {
  const Vec2 centre(0.5f);
  // The anchored position is that of the pivot, so moving the pivot alone would shift the
  // rectangle. From pivot (0, 0), at size 200 by 100 and scale 1, the position has to move by
  // (100, 50).
  const Vec2 shift = MultiplyV2({centre - rect.pivot(), rect.size_delta(), Vec2(rect.node().local_scale())});
  rect.SetPivot(centre);
  rect.SetAnchoredPosition(rect.anchored_position() + shift);
}

Vec2 RectTransformUtils::MultiplyV2(std::initializer_list<Vec2> factors) {
  Vec2 product(1);
  for (const Vec2 factor : factors) product *= factor;
  return product;
}

}  // namespace Klemo
