/*
 * Runs routines as stacks of steps that the frame loop resumes in three passes. Start takes the
 * first step at once and lists the routine if it has not ended; a pass then resumes the listed
 * ones whose wait is over. Resume calls Advance, which steps the innermost routine until a yield
 * has to be waited for, and End tears the stack down. The list is shared without a lock, so all of
 * this belongs on one thread.
 */
#include "platform/core/routine.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/time.h"

namespace platform {

struct RunningRoutine {
  std::vector<Routine> nesting;  // the one that was started first, the innermost last
  Yield waiting_for;
  double deadline = 0;
  std::int64_t yielded_in_frame = 0;
  bool stepping = false;
  bool ended = false;
};

namespace {

class Coroutine final : public Steps {
 public:
  explicit Coroutine(std::coroutine_handle<RoutinePromise> frame) : frame_(frame) {}
  Coroutine(const Coroutine&) = delete;
  ~Coroutine() override { frame_.destroy(); }

  bool MoveNext() override {
    if (frame_.done()) return false;
    frame_.resume();
    // The promise kept what the coroutine threw. Thrown again here, it leaves Advance and ends the
    // whole nesting, parents included.
    if (const auto failure = std::exchange(frame_.promise().failure, nullptr))
      std::rethrow_exception(failure);
    return !frame_.done();
  }
  Yield Current() const override { return frame_.promise().current; }

 private:
  std::coroutine_handle<RoutinePromise> frame_;
};

struct Scheduler {
  std::vector<std::shared_ptr<RunningRoutine>> routines;
};

template <class Kind>
bool Awaits(const RunningRoutine& routine) {
  return std::holds_alternative<Kind>(routine.waiting_for);
}

void BeginWaiting(RunningRoutine& routine, Yield yield) {
  if (const auto* wait = std::get_if<WaitSeconds>(&yield))
    routine.deadline = Time::precise_now() + wait->seconds;
  if (const auto* wait = std::get_if<WaitRealSeconds>(&yield)) {
    routine.deadline = Time::precise_unscaled_now() + wait->seconds;
  }
  routine.waiting_for = std::move(yield);
  routine.yielded_in_frame = Time::frame();
}

/// Steps until something has to be waited for. Returns false when the routine has run out.
bool Advance(RunningRoutine& routine) {
  while (!routine.ended && !routine.nesting.empty()) {
    if (!routine.nesting.back()->MoveNext()) {
      // The loop then steps the parent, so the end of a nested routine costs no frame.
      routine.nesting.pop_back();
      continue;
    }
    Yield yield = routine.nesting.back()->Current();
    // An empty nested routine is not pushed; it falls through and waits like NextFrame.
    if (const auto* nested = std::get_if<Routine>(&yield); nested && *nested) {
      routine.nesting.push_back(*nested);
      continue;
    }
    BeginWaiting(routine, std::move(yield));
    return true;
  }
  return false;
}

void End(RunningRoutine& routine) {
  routine.ended = true;
  // A coroutine must not be destroyed while it executes, so a routine that stops itself is only
  // marked; Resume calls End again after the step.
  if (routine.stepping) return;
  routine.waiting_for = NextFrame();
  while (!routine.nesting.empty()) routine.nesting.pop_back();
}

void Resume(RunningRoutine& routine) {
  bool waits = false;
  routine.stepping = true;
  Guarded("a routine", [&] { waits = Advance(routine); });
  routine.stepping = false;
  if (!waits || routine.ended) End(routine);
}

bool IsDue(const RunningRoutine& routine) {
  // Stands before the frame check, so the wait can end in the very frame in which it began.
  if (const auto* other = std::get_if<RoutineHandle>(&routine.waiting_for); other && *other) {
    return !other->running();
  }
  // Even WaitSeconds(0) therefore waits for a later frame.
  if (routine.yielded_in_frame == Time::frame()) return false;
  if (Awaits<WaitSeconds>(routine)) return Time::precise_now() >= routine.deadline;
  if (Awaits<WaitRealSeconds>(routine)) return Time::precise_unscaled_now() >= routine.deadline;
  return !Awaits<WaitEndOfFrame>(routine) && !Awaits<WaitFixedStep>(routine);
}

void ResumeWhere(bool (*is_due)(const RunningRoutine&)) {
  auto& routines = Static<Scheduler>::Get().routines;
  // By index and up to the old count: a step may start routines, which have had their first turn then.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    // Refers to the routine, not to the list's element, so it stays valid when a step makes the
    // list grow.
    RunningRoutine& routine = *routines[i];
    if (!routine.ended && is_due(routine)) Resume(routine);
  }
  // Erasing waits until the walk is over, so that places do not shift; it also drops routines
  // stopped between passes.
  std::erase_if(routines, [](const auto& routine) { return routine->ended; });
}

}  // namespace

void Steps::Reset() { throw std::logic_error("This routine cannot start over"); }

Routine RoutinePromise::get_return_object() {
  return std::make_shared<Coroutine>(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

bool RoutineHandle::running() const { return running_ && !running_->ended; }

bool RoutineHandle::Runs(const Routine& routine) const {
  return running() && running_->nesting.front() == routine;
}

void RoutineHandle::Stop() const {
  if (const auto routine = running_) End(*routine);  // the copy survives a handle that lives in the routine
}

RoutineHandle Routines::Start(Routine routine) {
  if (!routine) return {};
  const auto running = std::make_shared<RunningRoutine>();
  running->nesting.push_back(std::move(routine));
  Resume(*running);
  if (!running->ended) Static<Scheduler>::Get().routines.push_back(running);
  return RoutineHandle(running);
}

// There is no frame check here, so a routine that keeps yielding WaitFixedStep goes on at each
// call, even several times in one frame.
void Routines::ResumeAfterFixedStep() { ResumeWhere(&Awaits<WaitFixedStep>); }
void Routines::ResumeDue() { ResumeWhere(&IsDue); }
void Routines::ResumeAtEndOfFrame() { ResumeWhere(&Awaits<WaitEndOfFrame>); }

}  // namespace platform
