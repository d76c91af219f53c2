#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ports/port.h"

namespace platform {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

/// Whether the device has all that the analytics service needs.
struct DependencyCheck {
  static constexpr char kAvailable[] = "Available";

  /// Why the check itself failed; empty if it ran to its end.
  std::string error;
  std::string status;
};

/// The analytics service, which takes events with typed parameters. Remote configuration is a part of it.
class AnalyticsPort : public Port {
 public:
  // The standard event for a change of screen, and its parameters.
  static constexpr char kScreenViewEvent[] = "screen_view";
  static constexpr char kScreenClass[] = "screen_class";
  static constexpr char kScreenName[] = "screen_name";

  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  /// Answers on any thread.
  virtual void CheckAndFixDependencies(std::function<void(const DependencyCheck&)> done) = 0;
  /// Runs `work` at the start of the next frame. Any thread may ask.
  virtual void ContinueOnMainThread(std::function<void()> work) = 0;
};

}  // namespace platform
