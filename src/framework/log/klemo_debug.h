#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/klemo.h"
#include "platform/core/log.h"

namespace Klemo::Utility {

/// One channel of the framework's log, as in `KlemoDebug::Audio.Log("Playing {}", name)`. Its plain lines can
/// be switched off; its warnings, errors and exceptions are always written.
class LogChannel {
 public:
  constexpr LogChannel(int index, std::string_view name) : index_(index), name_(name) {}

  template <class... Args>
  void Log(fmt::format_string<Args...> format, Args&&... args) const {
    if (IsEnabled()) Write(LogType::Info, format, fmt::make_format_args(args...));
  }
  /// Puts the short name of the target's type straight before the message.
  template <class... Args>
  void Log(const std::type_info& target, fmt::format_string<Args...> format, Args&&... args) const {
    if (IsEnabled()) WriteAbout(target, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Warning(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogType::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogType::Error, format, fmt::make_format_args(args...));
  }
  void Exception(std::string_view message, const std::exception& e) const;

  bool IsEnabled() const;
  /// Overrides the channel's default until the application ends.
  void SetEnabled(bool on) const;

  int index() const { return index_; }
  bool operator==(const LogChannel&) const = default;

 private:
  bool IsEnabledByDefault() const;
  std::string Tag() const;
  void Write(LogType type, fmt::string_view format, fmt::format_args args) const;
  void WriteAbout(const std::type_info& target, fmt::string_view format, fmt::format_args args) const;

  int index_;
  std::string_view name_;
};

namespace KlemoDebug {
inline constexpr LogChannel Game{0, "Game"};
inline constexpr LogChannel ADS{1, "ADS"};
inline constexpr LogChannel Audio{2, "Audio"};
inline constexpr LogChannel Analytics{3, "Analytics"};
inline constexpr LogChannel AssetBundles{4, "AssetBundles"};
inline constexpr LogChannel SceneLoader{5, "SceneLoader"};
inline constexpr LogChannel Localization{6, "Localization"};
}  // namespace KlemoDebug

namespace KlemoDebugExtensions {

/// Whether the game's channel has been switched on by hand.
bool IsForcedOn();
/// Switches every channel on, or returns every channel to its default.
void ForceAllOn(bool on);

}  // namespace KlemoDebugExtensions

}  // namespace Klemo::Utility

namespace Klemo {
namespace KlemoDebug = Utility::KlemoDebug;
}
