/*
 * Collects actions from any thread in a queue under a lock, and runs them in the main thread's
 * frame callback. An action is stored before the service is looked for, so one that comes too
 * early from another thread still waits in the queue until the main thread has created the
 * service.
 */
#include "framework/runtime/next_frame_call.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "framework/log/catched_exception.h"
#include "platform/core/log.h"
#include "platform/ports/preferences.h"

namespace Klemo {
namespace {

constexpr std::string_view kLogPrefix = "NextFrameCall";

struct Queue {
  bool Holds(const Action<>& action) const { return std::ranges::find(actions, action) != actions.end(); }

  std::mutex mutex;
  std::vector<Action<>> actions;
  /// Lets an idle frame pass without taking the lock.
  std::atomic<bool> pending = false;
  /// Tells other threads, which may not look at the scene, whether the service exists.
  std::atomic<bool> served = false;
};

}  // namespace

void NextFrameCall::Add(Action<> action) { Enqueue(std::move(action), false); }

void NextFrameCall::AddOneTimeCall(Action<> action) { Enqueue(std::move(action), true); }

bool NextFrameCall::Contains(const Action<>& action) {
  Queue& queue = Static<Queue>::Get();
  const std::lock_guard lock(queue.mutex);
  return queue.Holds(action);
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(&Preferences::Save); }

void NextFrameCall::Enqueue(Action<> action, bool only_once) {
  // Not `!action`: only the main thread may ask whether the owner is alive.
  if (action == nullptr) return Log::Error("NextFrameCall Please remove call to empty Action");
  Queue& queue = Static<Queue>::Get();
  {
    const std::lock_guard lock(queue.mutex);
    // The search and the insertion share one lock, so two threads cannot both add an equal action.
    if (only_once && queue.Holds(action)) return;
    queue.actions.push_back(std::move(action));
    queue.pending = true;
  }
  if (!queue.served) CatchedException::Guard(kLogPrefix, &EnsureService);
}

void NextFrameCall::EnsureService() {
  if (!OnMainThread()) throw std::logic_error("A service can be created only on the main thread");
  CheckAgent();
}

void NextFrameCall::OnAgentWake() { Static<Queue>::Get().served = true; }

void NextFrameCall::OnFrame() {
  Queue& queue = Static<Queue>::Get();
  // An action queued just after this test is not lost: the flag stays set, and the next frame
  // finds it.
  if (!queue.pending) return;
  {
    const std::lock_guard lock(queue.mutex);
    // The actions run after the lock is released, so they may queue others without a deadlock;
    // those go into the swapped-in vector and wait for the next frame.
    buffer_.swap(queue.actions);
    queue.pending = false;
  }
  for (const Action<>& action : buffer_) CatchedException::Guard(kLogPrefix, action);
  // The next swap hands this vector to the queue, so actions left in it would run again.
  buffer_.clear();
}

void NextFrameCall::OnDestroyed() {
  if (IsCurrent()) Static<Queue>::Get().served = false;
}

}  // namespace Klemo
