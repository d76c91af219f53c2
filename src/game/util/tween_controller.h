#pragma once

#include "platform/motion/tween_handle.h"

/// Each of these may be given a tween that was never started, or has gone.
namespace GameHelpers::TweenController {

using platform::tween::Handle;

inline void TweenKill(const Handle& tween) { tween.Kill(); }
inline void SequenceKill(const Handle& sequence) { sequence.Kill(); }
inline void TweenPause(const Handle& tween) { tween.Pause(); }
inline void TweenPlay(const Handle& tween) { tween.Play(); }

/// One that is paused stays where it is.
inline void TweenRestart(const Handle& tween) {
  if (tween.playing()) tween.Restart();
}

}  // namespace GameHelpers::TweenController
