/*
 * Decides whether a channel's plain lines are written and puts the tag in front of the messages.
 * The overrides live in one shared DebugMode and not in the constexpr channels, so copies of a
 * channel share its switch. An override wins over the default, which is worked out anew at each
 * call and not stored.
 */
#include "framework/log/klemo_debug.h"

#include <array>
#include <atomic>

#include "framework/log/catched_exception.h"
#include "framework/runtime/editor_bridge.h"
#include "framework/settings/klemo_settings.h"
#include "platform/core/static.h"
#include "platform/ports/device.h"

namespace Klemo::Utility {
namespace {

// Has to exceed the highest channel index, which is 6, or `at` in OverrideOf throws.
constexpr int kChannelCount = 7;

// Default has to stay first: `overrides{}` gives each atomic the zero value, which must mean that
// the channel was not switched.
enum class Override { Default, On, Off };

struct DebugMode {
  std::array<std::atomic<Override>, kChannelCount> overrides{};
};

std::atomic<Override>& OverrideOf(const LogChannel& channel) {
  return Static<DebugMode>::Get().overrides.at(channel.index());
}

}  // namespace

void LogChannel::Exception(std::string_view message, const std::exception& e) const {
  CatchedException::Log(Tag().append(message), e);
}

bool LogChannel::IsEnabled() const {
  const Override mode = OverrideOf(*this);
  return mode == Override::Default ? IsEnabledByDefault() : mode == Override::On;
}

void LogChannel::SetEnabled(bool on) const { OverrideOf(*this) = on ? Override::On : Override::Off; }

bool LogChannel::IsEnabledByDefault() const {
  if (*this == KlemoDebug::Audio) return KlemoSettings::settings().audio_controller_debug;
  if (*this == KlemoDebug::SceneLoader) return KlemoSettings::settings().scene_loader_debug;
  if (*this == KlemoDebug::Analytics)
    return EditorBridge::GetBoolEditorPrefs("analyticsdebugmodeeditro", false);
  return Device::facts().development_build;
}

std::string LogChannel::Tag() const {
  if (EditorBridge::isEditor()) return fmt::format("\x1b[36mKlemo {} ►\x1b[0m ", name_);
  return fmt::format("Klemo {} ► ", name_);
}

void LogChannel::Write(LogType type, fmt::string_view format, fmt::format_args args) const {
  Log::Write(type, Tag() + fmt::vformat(format, args));
}

void LogChannel::WriteAbout(const std::type_info& target, fmt::string_view format,
                            fmt::format_args args) const {
  // Nothing separates the type name from the message, so a format such as " opened" has to bring
  // its own space.
  Log::Write(LogType::Info, Tag() + ShortTypeName(target) + fmt::vformat(format, args));
}

bool KlemoDebugExtensions::IsForcedOn() { return OverrideOf(KlemoDebug::Game) == Override::On; }

void KlemoDebugExtensions::ForceAllOn(bool on) {
  // Passing false also drops an Off that SetEnabled left behind, because each entry goes back to
  // Default.
  for (auto& mode : Static<DebugMode>::Get().overrides) mode = on ? Override::On : Override::Default;
}

}  // namespace Klemo::Utility
