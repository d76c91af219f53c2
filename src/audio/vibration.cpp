/*
 * Sends each buzz, pattern and stop through `CallNative`, which looks the Java class up on first
 * use and keeps it for later calls. One state code, shared by all functions, decides whether a
 * call goes out; it is read from the preferences when it is first needed and changed by
 * `SetEnabled` or by a failure.
 */
#include "audio/vibration.h"

#include <utility>

#include "framework/log/catched_exception.h"
#include "framework/runtime/next_frame_call.h"
#include "platform/core/static.h"
#include "platform/ports/preferences.h"

namespace Klemo::Vibration {
namespace {

/// The plug-in is missing or has failed.
constexpr int code_invalid = -5;
constexpr int code_unknown = -1;
constexpr int code_disabled = 0;
constexpr int code_enabled = 1;

struct VibrationState {
  JavaRef native_android_class;
  int valid_state = code_unknown;
  Event<bool> on_vibro_enabled;
};

VibrationState& state() { return Static<VibrationState>::Get(); }

}  // namespace

bool IsEnabled() {
  int& code = state().valid_state;
  // Read once. With no saved value the default is 1, so vibration starts out enabled; a failed
  // plug-in has -5, which is not 1 and therefore counts as off.
  if (code == code_unknown) code = Preferences::GetInt(settings_enabled, code_enabled);
  return code == code_enabled;
}

void SetEnabled(bool enabled, bool save_settings) {
  const int code = enabled ? code_enabled : code_disabled;
  if (save_settings) {
    Preferences::SetInt(settings_enabled, code);
    NextFrameCall::SavePrefs();
  }
  // A failed plug-in stays failed whatever the player chooses. The choice is still saved if asked
  // for, and listeners still hear of it.
  if (state().valid_state != code_invalid) state().valid_state = code;
  CatchedException::Guard("Vibration", [enabled] { OnVibroEnabled()(enabled); });
}

Event<bool>& OnVibroEnabled() { return state().on_vibro_enabled; }

void Vibrate(std::int64_t milliseconds) { CallNative("Vibrate", {milliseconds}); }

void VibratePattern(std::vector<std::int64_t> pattern) { CallNative("VibratePattern", {std::move(pattern)}); }

void Cancel() { CallNative("Stop", {}); }

void CallNative(std::string_view nameMethod, const JavaArguments& args) {
  // The platform is checked first, so elsewhere neither the preference nor Java is touched.
  if (!IsAllowPlatform(Device::facts().platform) || !IsEnabled()) return;
  JavaRef& plugin = state().native_android_class;
  try {
    if (!plugin) plugin = Java::FindClass(native_android_class_name);
    if (plugin) plugin->Invoke(nameMethod, args);
  } catch (const std::exception& e) {
    CatchedException::Log(fmt::format("Vibration: {} class not found!\n", native_android_class_name), e);
    plugin = nullptr;
  }
  // The reference is null here if the class was not found or the call threw. From then on
  // `IsEnabled` is false and calls end at the check above, without another lookup.
  if (!plugin) state().valid_state = code_invalid;
}

}  // namespace Klemo::Vibration
