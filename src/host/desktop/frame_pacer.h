#pragma once

#include <chrono>

namespace host {

/// Keeps real frames to sixty a second, and measures them.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one began.
  float AwaitFrame();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point began_at_ = Clock::now();
  Clock::time_point due_at_ = began_at_;
};

}  // namespace host
