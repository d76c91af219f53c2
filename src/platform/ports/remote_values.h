#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "platform/ports/port.h"

namespace platform {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

enum class FetchStatus { Success, Failure, Pending };

/// The remote-configuration service. What it fetches stays out of sight until it is activated, and both sets
/// of values outlive the run. Any thread may call it; it answers later, on any thread, however the work went.
class RemoteValuesPort : public Port {
 public:
  static constexpr std::chrono::hours kUsualCacheAge{12};

  /// Skips the download if the last one is younger than `cache_age`.
  virtual void Fetch(std::chrono::seconds cache_age, std::function<void()> done) = 0;
  virtual void Activate(std::function<void()> done) = 0;
  void FetchAndActivate(std::function<void()> done) {
    Fetch(kUsualCacheAge, [this, done = std::move(done)] { Activate(done); });
  }

  virtual FetchStatus last_fetch_status() const = 0;
  /// The activated values.
  virtual RemoteValues AllValues() const = 0;
};

}  // namespace platform
