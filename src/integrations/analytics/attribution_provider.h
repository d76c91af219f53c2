#pragma once

#include <optional>
#include <string>

#include "framework/klemo.h"
#include "platform/core/event.h"
#include "platform/ports/attribution.h"
#include "platform/scene/node.h"

namespace Klemo::TenjinAnalytics {

/// Starts the attribution service once the adverts have settled the player's consent. Once per install it
/// tells the analytics facade where the game came from.
namespace TenjinProvider {

/// The start-up hook.
void Init();
void InitTenjin();

/// The service, set to this build's key.
AttributionPort& TenjinConnect();
const std::string& GetCurrentPlatformKey();
std::string GetAnalyticsInstallationId();

/// Sends nothing for an audience of children.
void SendEvent(const std::string& name, std::optional<int> value = std::nullopt);
/// Connects again on the way back to the foreground.
void OnApplicationPause(bool pause);

bool IsOrganicUser();
/// In this run.
bool IsAttributionInfoRecieved();
Event<const AttributionInfo&>& OnAttributionInfoRecieved();
/// Its handlers are dropped once it has been raised.
Event<>& OnInitialized();

}  // namespace TenjinProvider

/// The provider's ear for the application's pauses, and a host for its routines.
class TenjinCallbackObject final : public Component {
 public:
  /// Makes it, on a persistent node, if there is none.
  static TenjinCallbackObject& Instance();

 private:
  void OnApplicationPause(bool paused) override { TenjinProvider::OnApplicationPause(paused); }
};

}  // namespace Klemo::TenjinAnalytics
