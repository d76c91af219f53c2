/*
 * Reads a flag from the editor settings; with no settings, or no entry under the key, the caller's
 * default comes back.
 */
#include "framework/runtime/editor_bridge.h"

#include "framework/settings/klemo_settings.h"

namespace Klemo::Utility {

bool EditorBridge::GetBoolEditorPrefs(const std::string& key, bool defValue) {
  const EditorKlemoSettingsData* editor = EditorKlemoSettings::settings();
  return editor && editor->preferences.contains(key) ? editor->preferences.at(key) : defValue;
}

}  // namespace Klemo::Utility
