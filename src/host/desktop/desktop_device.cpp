/*
 * Answers the game's questions about the computer from environment variables, the kernel's files,
 * SDL and the system's clock. The facts are gathered once by a static method and handed to the
 * constructor, while the time and its offset are read afresh on each call. The rest passes
 * requests on to SDL, where a failed copy or link is logged and does not reach the caller.
 */
#include "host/desktop/desktop_device.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "host/desktop/languages.h"
#include "host/storage/folders.h"

namespace host {

using namespace platform;

namespace {

// An unset variable and an empty one look the same to the callers.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// Empty if there is no home either.
std::string XdgFolder(const char* variable, const char* below_home) {
  // A relative path is ignored, as the XDG rules demand. With HOME=/home/me and nothing else set,
  // the data folder lies below /home/me/.local/share.
  if (const std::string folder = Environment(variable); folder.starts_with('/')) return folder + "/tintaro";
  const std::string home = Environment("HOME");
  return home.empty() ? "" : fmt::format("{}/{}/tintaro", home, below_home);
}

std::string UserLanguage() {
  // In the order that POSIX gives them: the first that is not empty decides, even if its language
  // turns out to be unknown.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string locale = Environment(variable); !locale.empty()) return LanguageOfLocale(locale);
  }
  return LanguageOfLocale("C");
}

}  // namespace

int DesktopDevice::ProcessorMegahertz(std::istream& cpuinfo, std::istream& top_kilohertz) {
  constexpr std::string_view kSpeed = "cpu MHz";
  for (std::string line; std::getline(cpuinfo, line);) {
    const std::size_t colon = line.find(':');
    // The first match wins. "cpu MHz : 2399.998" gives 2399, as the number is read past the blanks
    // and its fraction is cut off.
    if (line.starts_with(kSpeed) && colon != std::string::npos)
      return static_cast<int>(std::strtod(line.c_str() + colon + 1, nullptr));
  }
  // Processors of phones and boards seldom list their speed there.
  constexpr int kKilohertzPerMegahertz = 1000;
  long kilohertz = 0;
  // A file that could not be opened fails here like one without a number. 1800000 kilohertz become
  // 1800.
  if (!(top_kilohertz >> kilohertz) || kilohertz <= 0) return 0;
  return static_cast<int>(kilohertz / kKilohertzPerMegahertz);
}

DeviceFacts DesktopDevice::DetectFacts() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::ifstream top_kilohertz("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  return {.language = UserLanguage(),
          .processor_count = SDL_GetCPUCount(),
          .processor_megahertz = ProcessorMegahertz(cpuinfo, top_kilohertz),
          .memory_megabytes = SDL_GetSystemRAM(),
          .shipped_folder = ShippedFolder(),
          .data_folder = XdgFolder("XDG_DATA_HOME", ".local/share"),
          .cache_folder = XdgFolder("XDG_CACHE_HOME", ".cache")};
}

DateTime DesktopDevice::UtcNow() const {
  const auto since_1970 = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixTime(std::chrono::duration_cast<TimeSpan>(since_1970));
}

TimeSpan DesktopDevice::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of Greenwich, with summer time included when it is in force now, so the result
  // may change while the game runs.
  return std::chrono::seconds(local.tm_gmtoff);
}

void DesktopDevice::SetSleepTimeout(int seconds) {
  // The delay itself belongs to the desktop.
  (seconds == Device::kNeverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Nothing was copied: {}", SDL_GetError());
}

void DesktopDevice::OpenLink(const std::string& url) {
  // SDL starts the system's opener directly: no shell sees the link.
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

}  // namespace host
