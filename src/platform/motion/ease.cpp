/*
 * Maps a fraction of time to progress and evaluates keyed curves. `Evaluate` splits an `Ease` into
 * a family and a form, then derives every form from the family's `EaseIn` by mirroring it.
 * `AnimationCurve::Evaluate` is independent of that and blends the two keys around a time.
 */
#include "platform/motion/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // a tenth of the way
constexpr float kElasticPeriod = 0.3f;

// `Ease` lists each family in three forms, in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr int kForms = 3;

/// A ball that is dropped and bounces three times, each time a quarter as high.
float BounceOut(float t) {
  const auto arc = [x = t * 2.75f](float middle, float top) { return (x - middle) * (x - middle) + top; };
  // The arcs cross where they reach 1, at x = 1, 2 and 2.5, so the minimum is the arc in progress.
  // For t = 0.5, x is 1.375 and the second arc gives 0.765625.
  return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

float EaseIn(Family family, float t) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Family::Back:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends bypass the formulas because some miss them: Expo gives 2^-10 at t = 0, not 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return std::clamp(t, 0.0f, 1.0f);
  // OutCubic gives 7: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is Out. `Family` and `Form` must keep the
  // order of `Ease`.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / kForms);
  const auto form = static_cast<Form>(index % kForms);
  if (form == Form::In) return EaseIn(family, t);
  if (form == Form::Out) return 1 - EaseIn(family, 1 - t);
  return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Of keys with equal times the last counts, and `span` stays above zero because `next` is
  // strictly later than `time`.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;

  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  const float lean = span * t * (1 - t) * (last.slope * (1 - t) - next->slope * t);
  return std::lerp(last.value, next->value, t * t * (3 - 2 * t)) + lean;
}

}  // namespace platform
