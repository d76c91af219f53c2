#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <variant>

namespace platform {

class Steps;
struct RunningRoutine;
class RoutinePromise;

/// Work that is spread over frames: a coroutine that `co_yield`s what it waits for, or hand-written `Steps`.
/// Copies share the same work. Nothing runs until it is started, or yielded by a routine that runs.
///
/// A coroutine takes its parameters by value, and is never a capturing lambda. GCC 12 destroys lambdas and
/// braced temporaries twice when they stand inside a `co_yield` expression: give them a name first.
class Routine {
 public:
  using promise_type = RoutinePromise;

  Routine() = default;
  template <std::derived_from<Steps> T>
  Routine(std::shared_ptr<T> steps) : steps_(std::move(steps)) {}

  Steps* operator->() const { return steps_.get(); }
  explicit operator bool() const { return steps_ != nullptr; }
  bool operator==(const Routine&) const = default;

 private:
  std::shared_ptr<Steps> steps_;
};

/// Names a routine that was started, to stop it or to wait for it. It tests true unless it is empty, even
/// after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RunningRoutine> running) : running_(std::move(running)) {}

  bool running() const;
  /// Whether it is running `routine`.
  bool Runs(const Routine& routine) const;
  /// A routine may stop itself; it then runs on to its next `co_yield`.
  void Stop() const;

  explicit operator bool() const { return running_ != nullptr; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  std::shared_ptr<RunningRoutine> running_;
};

struct NextFrame {};
/// Resumes after this frame has been drawn.
struct WaitEndOfFrame {};
struct WaitFixedStep {};
/// Waits in game time, and at least until the next frame.
struct WaitSeconds {
  explicit WaitSeconds(float duration) : seconds(duration) {}
  float seconds;
};
/// Waits in unscaled time, and at least until the next frame.
struct WaitRealSeconds {
  explicit WaitRealSeconds(float duration) : seconds(duration) {}
  float seconds;
};

/// What a routine waits for. A nested `Routine` begins at once, and its parent goes on as soon as it ends.
using Yield = std::variant<NextFrame, WaitEndOfFrame, WaitFixedStep, WaitSeconds, WaitRealSeconds, Routine,
                           RoutineHandle>;

/// A routine written by hand, one step at a time.
class Steps {
 public:
  virtual ~Steps() = default;

  /// Does the next step. Returns false when there was none left.
  virtual bool MoveNext() = 0;
  /// What the latest step waits for.
  virtual Yield Current() const { return NextFrame(); }
  /// Starts over. Throws unless overridden; a coroutine cannot start over.
  virtual void Reset();
};

/// The compiler's side of a `Routine`.
class RoutinePromise {
 public:
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always yield_value(const Yield& yield) {
    current = yield;
    return {};
  }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  Yield current;
  std::exception_ptr failure;
};

/// Steps the routines that run. Components start theirs with `StartRoutine`, which ties them to the
/// component.
namespace Routines {

/// Runs the first step at once. What a step throws is logged, and ends the routine.
RoutineHandle Start(Routine routine);

// For the frame loop.
void ResumeAfterFixedStep();
void ResumeDue();
void ResumeAtEndOfFrame();

}  // namespace Routines

}  // namespace platform
