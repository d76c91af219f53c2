#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/klemo.h"

namespace Klemo::Utility {

/// The types that libraries above the framework let it find by name.
namespace UsedAssemblies {

struct Type {
  std::string name;
  /// What the type offers to whoever looks it up, such as one of its functions.
  std::any entry;
};

/// For a library's `Install`.
void Register(const std::string& library, Type type);

/// Empty for a library that is not installed.
std::vector<Type> TryGetTypes(std::string_view library);
std::optional<Type> TryGetType(std::string_view library, std::string_view type);

}  // namespace UsedAssemblies

/// Reaches the audio groups, if the game has any.
namespace AudioCoreBridge {

/// Where the audio library registers a `TimeScaleSwitch`.
inline constexpr char kLibrary[] = "Klemo.AudioCore";
inline constexpr char kService[] = "Klemo.Audio.AudioControllerBase";
using TimeScaleSwitch = void (*)(bool handle);

/// Whether the pitch of every group follows the time scale. No failure is reported.
void ChangeHandleTimeScaleForAudio(bool handle);

}  // namespace AudioCoreBridge

}  // namespace Klemo::Utility
