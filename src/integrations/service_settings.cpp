/*
 * Reads the service settings from a JSON asset into fields that begin empty, inside one Guarded
 * step, so a failure at the first field skips the second too.
 */
#include "integrations/service_settings.h"

#include "integrations/integrations.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace Game {

ServiceSettings ServiceSettings::Load() {
  constexpr std::string_view kAsset = "ServiceSettings";
  ServiceSettings settings;
  Guarded(kAsset, [&] {
    const Json json = Resources::LoadSettings(kAsset);
    ReadField(json, "product_analytics_key", settings.product_analytics_key);
    ReadField(json, "data_server_url", settings.data_server_url);
  });
  return settings;
}

}  // namespace Game
