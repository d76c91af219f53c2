#pragma once

#include <memory>
#include <utility>

#include "platform/core/action.h"
#include "platform/motion/ease.h"

namespace platform::tween {

class Timeline;

enum class LoopType { Restart, Yoyo };

/// A loop count.
inline constexpr int kEndless = -1;

/// All that can be set on a tween. What a callback throws is logged, and the tween goes on.
struct Params {
  /// There and back again are two loops.
  int loops = 1;
  LoopType loop_type = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  /// Takes the place of `ease` if it has keys. Its last key is the end of the tween.
  AnimationCurve curve;
  /// Seconds before the first loop.
  float delay = 0;
  /// The tween's seconds are read as units per second.
  bool speed_based = false;
  bool unscaled = false;
  /// Runs after the late frames.
  bool late = false;

  Action<> on_start;  // once, after the delay
  Action<> on_update;
  Action<int> on_waypoint_change;
  Action<> on_step_complete;  // after each loop
  Action<> on_complete;
  Action<> on_pause;
};

/// Controls a tween or sequence, which runs whether or not anybody keeps this. Once it has completed, has
/// been killed or has lost its target, every call does nothing. Any of them may be made from any callback.
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  /// True until it has gone, paused or not.
  bool active() const;
  explicit operator bool() const { return active(); }
  bool playing() const;
  /// Seconds for one loop.
  float duration() const;

  void Play() const;
  void Pause() const;
  /// Back to where it began, delay included, and playing.
  void Restart() const;
  /// Jumps to the end and calls `on_complete`, but nothing that lies on the way. An endless one goes on.
  void Complete() const;
  /// Stops it where it is, or at its end with `complete`.
  void Kill(bool complete = false) const;

  bool operator==(const Handle& other) const { return timeline() == other.timeline(); }

 protected:
  friend class Sequence;

  /// Both are null once it has gone.
  std::shared_ptr<Timeline> timeline() const;
  Params* params() const;

 private:
  std::weak_ptr<Timeline> timeline_;
};

/// The chained setters of tweens and sequences. Each callback replaces the one that was set before.
template <class Self>
class Settable : public Handle {
 public:
  using Handle::Handle;

  Self SetParams(Params all) const {
    if (Params* own = params()) *own = std::move(all);
    return self();
  }
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
    Set(&Params::loop_type, type);
    return Set(&Params::loops, loops);
  }
  Self SetEase(Ease ease) const { return Set(&Params::ease, ease); }
  Self SetEase(AnimationCurve curve) const { return Set(&Params::curve, std::move(curve)); }
  Self SetDelay(float seconds) const { return Set(&Params::delay, seconds); }
  Self SetSpeedBased(bool speed_based = true) const { return Set(&Params::speed_based, speed_based); }
  Self SetUnscaled(bool unscaled = true) const { return Set(&Params::unscaled, unscaled); }
  Self SetLate(bool late = true) const { return Set(&Params::late, late); }

  Self OnStart(Action<> action) const { return Set(&Params::on_start, std::move(action)); }
  Self OnUpdate(Action<> action) const { return Set(&Params::on_update, std::move(action)); }
  Self OnWaypointChange(Action<int> action) const {
    return Set(&Params::on_waypoint_change, std::move(action));
  }
  Self OnStepComplete(Action<> action) const { return Set(&Params::on_step_complete, std::move(action)); }
  Self OnComplete(Action<> action) const { return Set(&Params::on_complete, std::move(action)); }
  Self OnPause(Action<> action) const { return Set(&Params::on_pause, std::move(action)); }

 private:
  Self self() const { return static_cast<const Self&>(*this); }

  template <class T>
  Self Set(T Params::*field, T value) const {
    if (Params* own = params()) own->*field = std::move(value);
    return self();
  }
};

/// One value on its way to another. It reads where it starts from when its delay is over.
class Tween : public Settable<Tween> {
 public:
  using Settable::Settable;
};

/// Tweens, pauses and calls on one time line. Fill it in the frame in which it was made. A tween that is
/// put in follows the sequence's clock, and is passed over if it is killed or loses its target.
class Sequence : public Settable<Sequence> {
 public:
  using Settable::Settable;

  /// After all that is there.
  Sequence Append(const Handle& tween) const;
  /// Starting together with what was appended last.
  Sequence Join(const Handle& tween) const;
  Sequence Insert(float at_seconds, const Handle& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action<> action) const;
};

}  // namespace platform::tween
