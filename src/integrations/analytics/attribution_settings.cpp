/*
 * Reads the attribution settings asset on first use and keeps the one copy for later calls.
 */
#include "integrations/analytics/attribution_settings.h"

#include "platform/core/json.h"
#include "platform/scene/resources.h"

namespace Klemo::TenjinAnalytics {
namespace {

struct Loaded {
  // Empty means not loaded yet, which a default-constructed TenjinSettings could not tell apart
  // from loaded defaults.
  std::optional<TenjinSettings> settings;
};

}  // namespace

TenjinSettings& TenjinSettings::Instance() {
  std::optional<TenjinSettings>& settings = Static<Loaded>::Get().settings;
  // If Load throws, the slot stays empty and the next call tries again.
  if (!settings) settings = Load();
  return *settings;
}

TenjinSettings TenjinSettings::Load() {
  const Json json = Resources::LoadSettings("TenjinSettings");
  // Stops here rather than running on defaults, which would mean empty keys.
  if (!json.is_object()) {
    throw std::runtime_error(
        "Tenjin settings not found. To create settings select: Assets/Tenjin/Tenjin Settings in editor menu");
  }
  TenjinSettings settings;
  ReadField(json, "androidKey", settings.androidKey);
  ReadField(json, "iOSKey", settings.iOSKey);
  ReadField(json, "childrenTargetAudience", settings.childrenTargetAudience);
  ReadField(json, "isIrldEnabled", settings.isIrldEnabled);
  ReadField(json, "isApplovinIrldEnabled", settings.isApplovinIrldEnabled);
  ReadField(json, "isSkadEnabled", settings.isSkadEnabled);
  ReadField(json, "sendAttributionInfo", settings.sendAttributionInfo);
  ReadField(json, "sendInstallerName", settings.sendInstallerName);
  ReadField(json, "appStoreType", settings.appStoreType);
  // Unlike the other names, this one starts with a capital, in the asset as in the class.
  ReadField(json, "IsConsentRequired", settings.IsConsentRequired);
  return settings;
}

}  // namespace Klemo::TenjinAnalytics
