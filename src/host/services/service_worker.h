#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ports/port.h"

namespace host {

/// Where the local services do their work and give their answers: on a thread of its own, as the services of
/// a phone do, or at the start of the next frame, so that a run can be repeated. Any thread may post to it.
class ServiceWorker final : public platform::Port {
 public:
  using Task = std::function<void()>;

  explicit ServiceWorker(bool threaded);

  /// Tasks run one at a time, in order. What one throws is logged.
  void Post(Task task);
  /// Runs at the start of the next frame, with a thread or without.
  void PostToMainThread(Task task);

  /// Waits until the thread has nothing left to do.
  void AwaitIdle();
  /// Ends the thread, without the tasks that have not begun.
  void Stop();

  void Poll() override;

 private:
  void Work(std::stop_token stop);

  const bool threaded_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  /// The first may be running.
  std::deque<Task> for_thread_;
  std::vector<Task> for_main_thread_;
  std::jthread thread_;
};

}  // namespace host
