#pragma once

#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/ports/device.h"
#include "platform/ports/window.h"

namespace host {

/// A device whose calendar moves with the frames. It notes the links that it is asked to open, and does
/// nothing else.
class HeadlessDevice final : public platform::DevicePort {
 public:
  const platform::DeviceFacts& facts() const override { return known; }
  platform::DateTime UtcNow() const override {
    return launched_at + platform::FromSeconds(platform::Time::precise_unscaled_now());
  }
  platform::TimeSpan UtcOffset() const override { return utc_offset; }
  void SetSleepTimeout(int) override {}
  void CopyToClipboard(const std::string&) override {}
  void OpenLink(const std::string& url) override { opened_links.push_back(url); }

  platform::DeviceFacts known;
  platform::DateTime launched_at = platform::DateTime::FromDate(2030, 6, 15) + std::chrono::hours(10);
  platform::TimeSpan utc_offset{};
  std::vector<std::string> opened_links;
};

/// A screen that nobody sees.
class HeadlessWindow final : public platform::WindowPort {
 public:
  platform::Size size() const override { return pixels; }
  platform::Rect safe_area() const override { return {{0, 0}, {pixels.x, pixels.y - notch}}; }
  float dpi() const override { return dots_per_inch; }

  platform::Size pixels{720, 1280};
  /// Pixels at the top that are not safe.
  int notch = 0;
  float dots_per_inch = 320;
};

}  // namespace host
