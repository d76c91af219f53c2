#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/klemo.h"
#include "platform/core/action.h"
#include "platform/core/routine.h"
#include "platform/ports/device.h"

/// What the libraries may ask of an editor. The game is always playing, and edits no asset, so most of the
/// answers are fixed.
namespace Klemo::Utility::EditorBridge {

inline bool isEditor() { return Device::facts().in_editor; }
inline bool isPlaying() { return true; }

inline RuntimePlatform GetTargetPlatform() { return Device::facts().platform; }
inline std::string GetApplicationBundle(RuntimePlatform) { return Device::facts().identifier; }

/// `defValue` outside the editor.
bool GetBoolEditorPrefs(const std::string& key, bool defValue);

// Each of these tells whether the editor took the work over, or the user agreed.
inline bool DelayCallIfNotPlaying(const Action<>&) { return false; }
inline bool StartCoroutineIfNotPlaying(const Routine&) { return false; }
inline bool DisplayDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/,
                          std::string_view /*cancel*/) {
  return false;
}

template <class T>
std::unique_ptr<T> LoadAssetAtPathOrFindType(std::string_view /*path*/) {
  return nullptr;
}
template <class T>
std::unique_ptr<T> TryReplaceScriptLinkInAsset(std::string_view /*path*/, std::string_view /*scriptInfo*/) {
  return nullptr;
}
template <class T>
void SaveAsset(const T& /*asset*/, std::string_view /*path*/) {}

}  // namespace Klemo::Utility::EditorBridge
