#include <glm/trigonometric.hpp>

#include "platform/core/random.h"
#include "platform/motion/timeline.h"
#include "platform/motion/tween.h"

namespace platform::tween {
namespace {

constexpr float kScaleSwing = 1.0f / 3;  // of the node's size, at strength 1

/// The turning points of a wobble, evenly spread in time. The first and the last are zero.
using Swings = std::vector<Vec3>;

/// Swings of `swing(i)` that die down.
template <class Swing>
Swings DyingDown(float seconds, int vibrato, Swing swing) {
  const int count = std::max(2, static_cast<int>(seconds * vibrato));
  Swings swings{Vec3(0)};
  for (int i = 0; i < count; ++i) swings.push_back(swing(i) * (1 - static_cast<float>(i) / count));
  swings.emplace_back(0);
  return swings;
}

Swings RandomSwings(float seconds, float reach, int vibrato, float randomness) {
  float degrees = Random::Range(0.0f, 360.0f);
  return DyingDown(seconds, vibrato, [&](int) {
    degrees += 180 + Random::Range(-randomness, randomness);
    return reach * Vec3(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0);
  });
}

Vec3 OffsetAt(const Swings& swings, float progress) {
  const float place = Clamp01(progress) * (swings.size() - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(place), swings.size() - 2);
  return glm::mix(swings[i], swings[i + 1], Evaluate(Ease::InOutSine, place - i));
}

/// Wobbles the property that `get` reads; `set` is given its value at rest and the offset.
template <class Set>
Tween Wobble(Node& node, float seconds, Swings swings, Vec3 (Transform::*get)() const, Set set) {
  const auto plan = [=, &node] {
    return Motion{[=, &node, rest = (node.*get)(), written = (node.*get)()](float t) mutable {
      if ((node.*get)() != written) rest = (node.*get)();  // something else has moved it
      set(node, rest, OffsetAt(swings, t));
      written = (node.*get)();
    }};
  };
  return Start(node, seconds, plan).SetEase(Ease::Linear);
}

}  // namespace

Tween ShakeScale(Node& node, float seconds, float strength, int vibrato, float randomness) {
  return Wobble(node, seconds, RandomSwings(seconds, strength * kScaleSwing, vibrato, randomness),
                &Node::local_scale,
                [](Node& n, Vec3 rest, Vec3 offset) { n.SetLocalScale(rest * (1.0f + offset)); });
}

}  // namespace platform::tween
