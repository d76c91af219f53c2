#pragma once

#include <vector>

namespace platform {

/// How a motion gathers and loses speed. The back and elastic ones overshoot.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The progress after the fraction `t` of the time: exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

/// A smooth line through keys, which are in order of time. It is level before the first and after the last.
struct AnimationCurve {
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  /// 0 without keys.
  float Evaluate(float time) const;

  std::vector<Key> keys;
};

}  // namespace platform
