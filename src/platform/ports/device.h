#pragma once

#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/ports/port.h"

namespace platform {

enum class RuntimePlatform { Android, IOS, Linux, Windows, MacOS };

enum class Reachability { NotReachable = 0, MobileData = 1, LocalNetwork = 2 };

/// What is known about the device and the build. It is all read at run time, so every branch can be tested.
struct DeviceFacts {
  RuntimePlatform platform = RuntimePlatform::Android;
  bool in_editor = false;
  bool development_build = false;
  /// The English name of the user's language, such as "Russian"; "Unknown" if the platform cannot name it.
  std::string language = "English";
  Reachability reachability = Reachability::LocalNetwork;

  /// Whether the screen may turn between portrait and landscape.
  bool screen_turns = false;

  std::string product_name = "Tintaro";
  std::string identifier = "com.example.tintaro";
  std::string version = "1.0.0";
  std::string installer_name;
  std::string operating_system = "Linux";
  /// Of the platform layer.
  std::string engine_version = "1.0";

  // Each is 0 where the host cannot tell.
  int processor_count = 0;
  int processor_megahertz = 0;
  int memory_megabytes = 0;
  int graphics_memory_megabytes = 0;

  // Folders, without a closing slash.
  /// What the bake made; read-only.
  std::string shipped_folder;
  std::string data_folder;
  /// The system may empty it at any time.
  std::string cache_folder;

  bool mobile() const {
    return !in_editor && (platform == RuntimePlatform::Android || platform == RuntimePlatform::IOS);
  }
  bool has_mouse() const { return platform != RuntimePlatform::Android && platform != RuntimePlatform::IOS; }
  std::string streaming_folder() const { return shipped_folder + "/streaming"; }
};

class DevicePort : public Port {
 public:
  virtual const DeviceFacts& facts() const = 0;

  virtual DateTime UtcNow() const = 0;
  /// How far local time is ahead of UTC.
  virtual TimeSpan UtcOffset() const = 0;

  virtual void SetSleepTimeout(int seconds) = 0;
  virtual void CopyToClipboard(const std::string& text) = 0;
  virtual void OpenLink(const std::string& url) = 0;
};

namespace Device {

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepTimeout = -2;

const DeviceFacts& facts();
inline bool online() { return facts().reachability != Reachability::NotReachable; }

DateTime UtcNow();
/// In local time.
DateTime Now();

/// Seconds without a touch before the screen sleeps, or one of the two constants.
int sleep_timeout();
void SetSleepTimeout(int seconds);

void CopyToClipboard(const std::string& text);
/// Hands an http, https or market link to the system. Any other is refused with a warning.
void OpenLink(const std::string& url);

}  // namespace Device

}  // namespace platform
