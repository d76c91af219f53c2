/*
 * Builds the tweens that take one property from its present value to another. Most go through
 * `Change`, which wraps a getter and a setter in a plan; `Start` puts the plan in a
 * `ValueTimeline` and launches it. The timeline calls the plan once, when it is prepared, and from
 * then on hands eased progress to the resulting motion. That is why a delayed tween starts from
 * the value found after its delay, not from the one at the time of the call.
 */
#include "platform/motion/tween.h"

#include "platform/core/log.h"
#include "platform/graphics/camera.h"
#include "platform/motion/timeline.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/image.h"

namespace platform::tween {
namespace {

class ValueTimeline final : public Timeline {
 public:
  ValueTimeline(Lifeline target, float seconds, std::function<Motion()> plan)
      : Timeline(target, std::max(0.0f, seconds)), plan_(std::move(plan)) {}

 private:
  float Begin() override {
    // A delayed call has no plan, so its motion stays empty and its distance 0.
    if (plan_) motion_ = plan_();
    return motion_.distance;
  }

  // The next loop starts from the beginning again, so its waypoints have to be reported anew.
  void Wrap() override { waypoints_reached_ = 0; }

  void Show(float progress, const Pass* pass) override {
    if (motion_.apply) motion_.apply(progress);
    const auto& waypoints = motion_.waypoints;
    // Counts the waypoints at or below `progress`: with 0.25, 0.5 and 1, a progress of 0.5 gives
    // 2, and indices 0 and 1 are reported.
    const auto reached = static_cast<int>(std::ranges::upper_bound(waypoints, progress) - waypoints.begin());
    // Going back or moving silently just sets the count. This also makes it equal to `reached`
    // when `pass` is null, so the loop below never reads a null pass.
    if (!pass || !pass->with_callbacks) waypoints_reached_ = reached;
    while (waypoints_reached_ < reached && pass->current()) {
      // The count goes up before the callback runs, so a callback that throws isn't called again
      // for the same waypoint.
      Guarded("a tween's callback", [this] { params.on_waypoint_change(waypoints_reached_++); });
    }
  }

  std::function<Motion()> plan_;
  Motion motion_;
  int waypoints_reached_ = 0;
};

template <class T>
float Distance(T a, T b) {
  return glm::distance(a, b);
}

// Measures over all four channels, alpha included, which sets the time of a speed-based tint.
float Distance(Color a, Color b) {
  return glm::distance(glm::vec4(a.r, a.g, a.b, a.a), glm::vec4(b.r, b.g, b.b, b.a));
}

/// Takes the property of `target` that `get` reads and `set` writes to the value `to`.
template <class Target, class T, class Get, class Set>
Tween Change(Target& target, Get get, Set set, T to, float seconds) {
  return Start(target, seconds, [&target, get, set, to] {
    const T from = std::invoke(get, target);
    const auto apply = [&target, set, from, to](float t) {
      // From 2 to 10, a `t` of 0.25 gives 4. At exactly 1 the target value itself is set, free of
      // rounding errors.
      std::invoke(set, target, t == 1 ? to : from + (to - from) * t);
    };
    return Motion{apply, Distance(from, to)};
  });
}

/// The same for one axis of a vector, leaving the others free.
template <class Get, class Set>
Tween ChangeAxis(Node& node, Get get, Set set, int axis, float to, float seconds) {
  const auto get_axis = [get, axis](Node& n) { return std::invoke(get, n)[axis]; };
  const auto set_axis = [get, set, axis](Node& n, float value) {
    // Reads the whole vector afresh at each step, so that a tween on x and another on y can run
    // together without undoing each other.
    Vec3 whole = std::invoke(get, n);
    whole[axis] = value;
    set(n, whole);
  };
  return Change(node, get_axis, set_axis, to, seconds);
}

void SetWorld(Node& node, Vec3 position) { node.SetPosition(position); }
void SetLocal(Node& node, Vec3 position) { node.SetLocalPosition(position); }
void SetScale(Node& node, Vec3 scale) { node.SetLocalScale(scale); }

}  // namespace

Tween Start(const Object& target, float seconds, std::function<Motion()> plan) {
  // The frame loop's list owns the timeline; the handle returned has only a weak pointer to it.
  return Tween(
      Timeline::Launch(std::make_shared<ValueTimeline>(target.lifeline(), seconds, std::move(plan))));
}

Tween Value(const Object& target, float from, float to, float seconds, Action<float> apply) {
  return Start(target, seconds, [=] {
    return Motion{[=](float t) { apply(std::lerp(from, to, t)); }, Distance(from, to)};
  });
}

Tween DelayedCall(float seconds, Action<> action) {
  // The empty lifeline is not attached to anything, so no lost target can end the wait.
  const Tween wait(Timeline::Launch(std::make_shared<ValueTimeline>(Lifeline(), seconds, nullptr)));
  // The end of the loop rather than the completion, which is left for the caller to use.
  return wait.OnStepComplete(std::move(action));
}

Tween Move(Node& node, Vec3 to, float seconds) {
  return Change(node, &Node::position, SetWorld, to, seconds);
}

Tween MoveY(Node& node, float to, float seconds) {
  return ChangeAxis(node, &Node::position, SetWorld, 1, to, seconds);
}

Tween LocalMove(Node& node, Vec3 to, float seconds) {
  return Change(node, &Node::local_position, SetLocal, to, seconds);
}

Tween LocalMoveX(Node& node, float to, float seconds) {
  return ChangeAxis(node, &Node::local_position, SetLocal, 0, to, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
  return ChangeAxis(node, &Node::local_position, SetLocal, 1, to, seconds);
}

Tween AnchoredMove(Node& node, Vec2 to, float seconds) {
  const auto get = [](Node& n) { return n.rect().anchored_position(); };
  const auto set = [](Node& n, Vec2 position) { n.rect().SetAnchoredPosition(position); };
  return Change(node, get, set, to, seconds);
}

Tween Scale(Node& node, Vec3 to, float seconds) {
  return Change(node, &Node::local_scale, SetScale, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }

Tween Tint(Graphic& graphic, Color to, float seconds) {
  return Change(
      graphic, &Graphic::color, [](Graphic& g, Color color) { g.color = color; }, to, seconds);
}

Tween Fill(Image& image, float to_amount, float seconds) {
  // An ease or curve may overshoot on its way, so each amount is limited to 0 to 1, not just the
  // last.
  const auto set = [](Image& i, float amount) { i.fill_amount = Clamp01(amount); };
  return Change(image, &Image::fill_amount, set, to_amount, seconds);
}

Tween OrthoSize(Camera& camera, float to, float seconds) {
  // Sets the field directly; the starting size is read from the same field when the tween is
  // prepared.
  const auto set = [](Camera& c, float size) { c.orthographic_size = size; };
  return Change(camera, &Camera::orthographic_size, set, to, seconds);
}

}  // namespace platform::tween
