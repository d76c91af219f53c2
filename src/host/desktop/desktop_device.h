#pragma once

#include <istream>
#include <string>

#include "platform/ports/device.h"

namespace host {

/// The computer that the player runs on. Its clipboard, links and screen saver need an open `SdlWindow`.
class DesktopDevice final : public platform::DevicePort {
 public:
  /// The user's language and XDG folders, on what otherwise passes for an Android phone.
  static platform::DeviceFacts DetectFacts();
  /// The speed that the first processor of a listing in the form of /proc/cpuinfo runs at or, where the
  /// listing has none, the top speed that the kernel's frequency driver gives in kilohertz. 0 if neither.
  static int ProcessorMegahertz(std::istream& cpuinfo, std::istream& top_kilohertz);

  explicit DesktopDevice(platform::DeviceFacts facts) : facts_(std::move(facts)) {}

  const platform::DeviceFacts& facts() const override { return facts_; }
  platform::DateTime UtcNow() const override;
  platform::TimeSpan UtcOffset() const override;
  void SetSleepTimeout(int seconds) override;
  void CopyToClipboard(const std::string& text) override;
  void OpenLink(const std::string& url) override;

 private:
  platform::DeviceFacts facts_;
};

}  // namespace host
