/*
 * Fills a LocalSettings from its asset, field by field.
 */
#include "host/services/local_settings.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace host {

using namespace platform;

LocalSettings LocalSettings::Load() {
  constexpr std::string_view kAsset = "LocalServices";
  // Declared outside the guarded block, so that when loading throws, the caller still gets the
  // defaults and whatever fields were read before the failure.
  LocalSettings settings;
  Guarded(kAsset, [&] {
    const Json json = Resources::LoadSettings(kAsset);
    ReadField(json, "remote_config_source", settings.remote_config_source);
    ReadField(json, "install_referrer", settings.install_referrer);
    ReadField(json, "ad_network", settings.ad_network);
    ReadField(json, "tracking_consent", settings.tracking_consent);
  });
  return settings;
}

}  // namespace host
