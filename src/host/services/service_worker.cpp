/*
 * Passes tasks through two queues under one mutex: the thread drains one, Poll the other. Without
 * a thread, Post uses Poll's queue too, so all tasks run in posting order.
 */
#include "host/services/service_worker.h"

namespace host {

using namespace platform;

namespace {
constexpr std::string_view kWhere = "a local service";
}

ServiceWorker::ServiceWorker(bool threaded) : threaded_(threaded) {
  if (threaded) thread_ = std::jthread(std::bind_front(&ServiceWorker::Work, this));
}

void ServiceWorker::Post(Task task) {
  if (!threaded_) return PostToMainThread(std::move(task));
  const std::lock_guard lock(mutex_);
  for_thread_.push_back(std::move(task));
  changed_.notify_all();
}

void ServiceWorker::PostToMainThread(Task task) {
  const std::lock_guard lock(mutex_);
  for_main_thread_.push_back(std::move(task));
}

void ServiceWorker::AwaitIdle() {
  std::unique_lock lock(mutex_);
  // Once the thread has ended nothing empties its queue, so waiting on that alone would hang.
  changed_.wait(lock, [this] { return for_thread_.empty() || !thread_.joinable(); });
}

void ServiceWorker::Stop() { thread_ = {}; }

void ServiceWorker::Poll() {
  std::vector<Task> due;
  {
    const std::lock_guard lock(mutex_);
    // Swapping lets tasks run unlocked and post again; what they add waits for the next Poll.
    due.swap(for_main_thread_);
  }
  for (const Task& task : due) Guarded(kWhere, task);
}

void ServiceWorker::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !for_thread_.empty(); }) && !stop.stop_requested()) {
    {
      const Task task = std::move(for_thread_.front());
      lock.unlock();
      Guarded(kWhere, task);
    }
    lock.lock();
    // Removed only after the run, so AwaitIdle cannot return while a task is still running.
    for_thread_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace host
