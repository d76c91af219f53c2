#include "host/desktop/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace host {
namespace {

constexpr std::chrono::nanoseconds kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

}  // namespace

float FramePacer::AwaitFrame() {
  due_at_ = std::max(due_at_ + kFramePeriod, Clock::now());  // a late frame is not made up for
  std::this_thread::sleep_until(due_at_);
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(began_at_, now)).count();
}

}  // namespace host
