#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/klemo.h"
#include "platform/core/event.h"
#include "platform/ports/device.h"
#include "platform/ports/java.h"

/// Buzzes an Android phone through a Java plug-in, unless the player has switched that off. Once the plug-in
/// has failed, vibration stays off for the rest of the run.
namespace Klemo::Vibration {

inline constexpr char native_android_class_name[] = "com.diruzuvadadu.nativevibration.Vibration";
inline constexpr char settings_enabled[] = "vibroEnabled";

bool IsEnabled();
void SetEnabled(bool enabled, bool save_settings);
Event<bool>& OnVibroEnabled();
inline bool IsAllowPlatform(RuntimePlatform platform) { return platform == RuntimePlatform::Android; }

void Vibrate(std::int64_t milliseconds);
/// Milliseconds of rest and of buzzing, by turns.
void VibratePattern(std::vector<std::int64_t> pattern);
void Cancel();

void CallNative(std::string_view nameMethod, const JavaArguments& args);

}  // namespace Klemo::Vibration
