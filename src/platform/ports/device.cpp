/*
 * Passes device calls on to the `DevicePort`, and adds what the port leaves to it: local time as
 * UTC plus an offset, a remembered sleep time-out, and a check of a link's scheme.
 */
#include "platform/ports/device.h"

#include "platform/core/text.h"

namespace platform::Device {
namespace {

struct Sleep {
  int timeout = kSystemSleepTimeout;
};

}  // namespace

const DeviceFacts& facts() { return GetPort<DevicePort>().facts(); }

DateTime UtcNow() { return GetPort<DevicePort>().UtcNow(); }
DateTime Now() { return UtcNow() + GetPort<DevicePort>().UtcOffset(); }

int sleep_timeout() { return Static<Sleep>::Get().timeout; }

void SetSleepTimeout(int seconds) {
  // Kept here because the port can set the time-out but not report it.
  Static<Sleep>::Get().timeout = seconds;
  GetPort<DevicePort>().SetSleepTimeout(seconds);
}

void CopyToClipboard(const std::string& text) { GetPort<DevicePort>().CopyToClipboard(text); }

void OpenLink(const std::string& url) {
  const std::string lower = ToLower(url);
  for (const char* scheme : {"http://", "https://", "market://"}) {
    if (lower.starts_with(scheme)) return GetPort<DevicePort>().OpenLink(url);
  }
  Log::Warning("This link is not opened: {}", url);
}

}  // namespace platform::Device
