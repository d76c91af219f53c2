#pragma once

#include <string>
#include <utility>
#include <vector>

#include "finger_tutorial/klemo_tutorials.h"
#include "platform/core/random.h"
#include "platform/motion/skeleton_animation.h"
#include "platform/motion/tween_handle.h"

namespace Klemo_Tutorials::FingerUtils {

/// Seconds that stand for "for ever".
inline constexpr float kInfinity = 1000;

/// The seconds of the finger's animations; 0 until `Init`.
struct AnimationLengths {
  float SWIPE_ANIM_LEENGTH = 0;
  float TAP_ANIM_LENGTH = 0;
  float TAP_DOWN_ANIM_LENGTH = 0;
  float TAP_UP_ANIM_LENGTH = 0;
  float SHAKE_ANIM_LENGTH = 0;
  float ZOOM_ANIM_LENGTH = 0;
  float DOUBLE_TAP_ANIM_LENGTH = 0;
  float TWIST_ANIM_LENGTH = 0;
  float POINT_ANIM_LENGTH = 0;
  float WIPE_ANIM_LENGTH = 0;
  float CIRCLE_ANIM_LENGTH = 0;
};

void Init(const SkeletonData* data);
const AnimationLengths& lengths();
/// Without data, logs an error and gives 0.
float GetAnimLength(const SkeletonData* data, std::string_view name);

/// Plays `clip1` and then `clip2`, if there is one; `loop` is for the last of them. With `delay` they play
/// after a random time within the two bounds, and do not loop.
void SetSpineAnimation(Ref<SkeletonAnimation> skeleton, const std::string& clip1, const std::string& clip2,
                       bool delay, float delay_from, float delay_to, bool loop);
TrackEntry& SetAnimationAtRandomFrame(SkeletonAnimation& skeleton, int track, std::string_view name,
                                      bool loop);

/// Stops a tween where it is.
void KillAndClear(const tween::Tween& tween);
/// Completes a sequence, unless it is endless, and stops it.
void KillAndClear(const tween::Sequence& sequence);

template <class Container>
Container Copy(const Container& elements) {
  return elements;
}

template <class Array>
Array CopyArray(const Array& array) {
  return Copy(array);
}

template <class T>
std::vector<T> CopyList(const std::vector<T>& list) {
  return Copy(list);
}

/// A shuffled copy of a list or an array.
template <class Container>
Container Shuffle(Container elements) {
  for (int n = static_cast<int>(elements.size()); n > 0; --n)
    std::swap(elements[n - 1], elements[Random::Range(0, n)]);
  return elements;
}

}  // namespace Klemo_Tutorials::FingerUtils
