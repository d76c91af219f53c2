#pragma once

#include <cstdint>
#include <vector>

#include "platform/ports/java.h"

namespace host {

/// The vibration plug-in of a phone without a motor. It only remembers what it was last asked to do.
class DesktopVibration final : public platform::JavaProxy {
 public:
  static constexpr char kClassName[] = "com.diruzuvadadu.nativevibration.Vibration";

  DesktopVibration();
  DesktopVibration(const DesktopVibration&) = delete;

  /// Milliseconds of rest and of buzzing, by turns. Empty once it has been told to stop.
  const std::vector<std::int64_t>& pattern() const { return pattern_; }

 private:
  std::vector<std::int64_t> pattern_;
};

}  // namespace host
