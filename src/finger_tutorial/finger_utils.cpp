/*
 * Holds the helpers that the finger and its gestures share: the table of animation lengths, the
 * playing of one or two clips in a row, and the stopping of tweens. `Init` fills the table from
 * the skeleton's data and has to run before `lengths` is of use, as the table holds zeros until
 * then.
 */
#include "finger_tutorial/finger_utils.h"

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/motion/tween.h"

namespace Klemo_Tutorials::FingerUtils {

void Init(const SkeletonData* data) {
  // One clip stands for its whole family: the length of `Swipe_Up` serves all four directions, and
  // that of `Zoom_In` also serves zooming out.
  Static<AnimationLengths>::Get() = {
      .SWIPE_ANIM_LEENGTH = GetAnimLength(data, "Swipe_Up"),
      .TAP_ANIM_LENGTH = GetAnimLength(data, "Tap"),
      .TAP_DOWN_ANIM_LENGTH = GetAnimLength(data, "Tap_Down"),
      .TAP_UP_ANIM_LENGTH = GetAnimLength(data, "Tap_Up"),
      .SHAKE_ANIM_LENGTH = GetAnimLength(data, "Shake"),
      .ZOOM_ANIM_LENGTH = GetAnimLength(data, "Zoom_In"),
      .DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(data, "Double_Tap"),
      .TWIST_ANIM_LENGTH = GetAnimLength(data, "Twist_ClockWise"),
      .POINT_ANIM_LENGTH = GetAnimLength(data, "Point_Up"),
      .WIPE_ANIM_LENGTH = GetAnimLength(data, "Wipe"),
      .CIRCLE_ANIM_LENGTH = GetAnimLength(data, "Circle_ClockWise"),
  };
}

const AnimationLengths& lengths() { return Static<AnimationLengths>::Get(); }

float GetAnimLength(const SkeletonData* data, std::string_view name) {
  if (data) return data->GetAnimation(name).duration;
  Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
  return 0;
}

void SetSpineAnimation(Ref<SkeletonAnimation> skeleton, const std::string& clip1, const std::string& clip2,
                       bool delay, float delay_from, float delay_to, bool loop) {
  if (!skeleton) {
    Log::Info("SetAnimation: Anim is null");
    return;
  }
  if (delay) {
    // Passes false for `delay`, or the call would put itself off again and again. The skeleton is
    // checked anew when the time comes, as it may be gone by then.
    const auto play = [=] { SetSpineAnimation(skeleton, clip1, clip2, false, 0, 0, false); };
    tween::DelayedCall(Random::Range(delay_from, delay_to), {kUnowned, play});
    return;
  }
  // Without a first clip the second is not played either, and the current animation goes on.
  if (clip1.empty()) return;
  // The first clip loops only if nothing follows. With `Tap_Down`, `Tap_Down_Idle` and `loop`
  // true, the press plays once and the idle clip repeats.
  skeleton->SetAnimation(0, clip1, loop && clip2.empty());
  if (!clip2.empty()) skeleton->AddAnimation(0, clip2, loop);
}

TrackEntry& SetAnimationAtRandomFrame(SkeletonAnimation& skeleton, int track, std::string_view name,
                                      bool loop) {
  TrackEntry& entry = skeleton.SetAnimation(track, name, loop);
  // Starts somewhere within the clip, so that several skeletons with the same animation need not
  // move in step.
  entry.time = Random::Range(0.0f, entry.duration());
  return entry;
}

void KillAndClear(const tween::Tween& tween) { tween.Kill(); }

void KillAndClear(const tween::Sequence& sequence) { sequence.Kill(/*complete=*/true); }

}  // namespace Klemo_Tutorials::FingerUtils
