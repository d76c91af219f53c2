#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/motion/tween_handle.h"

namespace platform::tween {

/// What stands behind a handle: the delay, the loops and the callbacks that tweens and sequences share.
class Timeline {
 public:
  /// One move forward of a timeline and all within it.
  struct Pass {
    /// False once a callback has killed, completed or restarted the timeline.
    bool current() const { return root.epoch_ == epoch; }

    const Timeline& root;
    int epoch;
    bool with_callbacks;
  };

  Timeline(Lifeline target, float seconds) : seconds_(seconds), target_(target) {}
  virtual ~Timeline() = default;

  /// Hands a new timeline to the frame loop.
  static std::weak_ptr<Timeline> Launch(std::shared_ptr<Timeline> timeline);

  bool alive() const { return !killed_ && (!target_.attached() || target_.alive()); }
  /// Alive, and not within a sequence.
  bool independent() const { return alive() && !nested_; }
  bool paused() const { return paused_; }
  bool under_way() const { return started_ && !finished_ && elapsed_ > 0; }
  float seconds() const { return seconds_; }

  void Tick(float delta);
  void Play() { paused_ = false; }
  void Pause();
  void Restart();
  void Complete();
  void Kill();

  // For the sequence that holds it.
  /// Takes it from the frame loop, and returns the seconds of all its loops.
  double Nest();
  void Advance(double to, const Pass& pass);
  /// Goes back without a callback. What lies after `to` will happen again.
  void Rewind(double to);
  virtual void TellPaused();

  Params params;

 protected:
  /// Reads the values to start from, and returns how far it is to the end.
  virtual float Begin() = 0;
  /// Shows the eased `progress` through one loop. There is no pass on the way back.
  virtual void Show(float progress, const Pass* pass) = 0;
  /// Between two loops that run the same way.
  virtual void Wrap() {}

  float seconds_;

 private:
  void Prepare();
  bool endless() const { return params.loops < 0; }
  int loop_count() const;
  double total_seconds() const { return double{seconds_} * loop_count(); }
  bool IsBackwards(int loop) const { return params.loop_type == LoopType::Yoyo && loop % 2 == 1; }
  int LoopsDoneAt(double time) const;
  void ShowLoop(int loop, double time, const Pass* pass);
  /// Returns whether the pass may go on.
  bool Call(const Action<>& callback, const Pass& pass);

  Lifeline target_;
  double clock_ = 0;  // with the delay
  double elapsed_ = 0;
  int loops_done_ = 0;
  int epoch_ = 0;
  bool prepared_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool paused_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

/// How one value changes, worked out when its tween starts.
struct Motion {
  std::function<void(float progress)> apply;
  float distance = 0;
  /// For a path: the progress at which each of its points is reached.
  std::vector<float> waypoints = {};
};

/// Starts a tween. `plan` and its motion are called only while `target` exists.
Tween Start(const Object& target, float seconds, std::function<Motion()> plan);

}  // namespace platform::tween
