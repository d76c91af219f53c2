/*
 * Starts the attribution service when the adverts manager reports that it is initialized, then
 * sends the reports that are due once per install. Init only subscribes; the callback queues the
 * optional revenue step and calls InitTenjin, which configures the service, connects and raises
 * on_initialized. Preference keys remember across runs what has been reported, while Provider
 * holds the state of this run.
 */
#include "integrations/analytics/attribution_provider.h"

#include "ads/ads_manager.h"
#include "framework/services/analytics_manager.h"
#include "integrations/analytics/attribution_settings.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"

namespace Klemo::TenjinAnalytics {
namespace {

constexpr char kFirstOpenKey[] = "TenjinFirstOpenComplete";
constexpr char kOrganicKey[] = "OrganicUser";
constexpr char kInstallerKey[] = "InstallerName";
constexpr char kNetworkField[] = "ad_network";

struct Provider {
  Event<const AttributionInfo&> on_attribution_info;
  Event<> on_initialized;
  bool attribution_info_received = false;
  Ref<TenjinCallbackObject> callback_object;
};

Provider& provider() { return Static<Provider>::Get(); }
const TenjinSettings& settings() { return TenjinSettings::Instance(); }

void EnableImpressionRevenue(Ref<MediationManager> manager) {
  CatchedException::Guard("[Tenjin] :: IRLD internal error.", [&] {
    const BannerSize preset = Mediation().preset.banner_size;
    // A preset without a chosen size falls back to BannerSize::Banner.
    manager->Banner(preset == BannerSize::NotChosen ? BannerSize::Banner : preset);
    Log::Info("[Tenjin] :: IRLD enabled.");
  });
}

void OnCASManagerInitCallback(const MediationReport& report) {
  AdsManager::onCASManagerInitialized() -= &OnCASManagerInitCallback;
  if (settings().IsIrldEnabled()) {
    // Must be queued before InitTenjin, which raises this event and then forgets its handlers.
    provider().on_initialized += {kUnowned, std::bind_front(&EnableImpressionRevenue, report.manager)};
  }
  TenjinProvider::InitTenjin();
}

void AttributionInfoArrived(std::optional<AttributionInfo> info) {
  // No answer leaves the first-open key unset, so the next run asks again.
  if (!info) return;
  // Erased before the logging and the event below, so neither carries it.
  info->erase("advertising_id");
  AnalyticsManager::Log("TenjinAttributionInfo", AnalyticsManager::Fields(info->begin(), info->end()));
  if (const auto network = info->find(kNetworkField); network != info->end()) {
    // "organic" stores 1 and logs OrganicUser; any other network stores 0 and logs NotOrganicUser.
    // Without the field the stored value stays as it was.
    const bool organic = network->second == "organic";
    Preferences::SetInt(kOrganicKey, organic);
    AnalyticsManager::Log(organic ? "OrganicUser" : "NotOrganicUser", kNetworkField, network->second);
  }
  Preferences::SetInt(kFirstOpenKey, 1);
  // Set before the event is raised, so a handler that asks IsAttributionInfoRecieved gets true.
  provider().attribution_info_received = true;
  provider().on_attribution_info(*info);
}

void RequestAttributionInfo(AttributionPort& service) {
  // Once an answer has been stored, later runs do not ask, and their attribution_info_received
  // stays false.
  if (Preferences::HasKey(kFirstOpenKey)) return;
  CatchedException::Guard("[Tenjin] :: Problem with connection!",
                          [&] { service.GetAttributionInfo(&AttributionInfoArrived); });
}

void SendInstallerName() {
  if (Preferences::HasKey(kInstallerKey)) return;
  CatchedException::Guard("[Tenjin] :: Don't send installer name event!", [] {
    const DeviceFacts& facts = Device::facts();
    AnalyticsManager::Log("InstallerName", {{"Source", facts.installer_name}, {"Version", facts.version}});
    // Written after the event, so an exception from logging leaves the key unset and the next run
    // tries again.
    Preferences::SetInt(kInstallerKey, 1);
  });
}

}  // namespace

namespace TenjinProvider {

void Init() { AdsManager::onCASManagerInitialized() += &OnCASManagerInitCallback; }

// The store type and the consent choice are set before Connect, so the connection is made with
// both in place.
void InitTenjin() {
  AttributionPort& service = TenjinConnect();
  TenjinCallbackObject::Instance();
  service.SetAppStoreType(settings().AppStoreType());
  if (settings().ChildrenTargetAudience()) {
    Log::Info("[Tenjin] :: Consent status {}.", service.OptInOutByConsentPlatform() ? "True" : "False");
  } else {
    service.OptIn();
  }
  service.Connect();
  Log::Info("[Tenjin] :: Initialized.");
  // The event is emptied before its handlers run, so each runs once, and one added meanwhile lands
  // in the new, empty event.
  std::exchange(provider().on_initialized, {})();

  if (settings().SendAttributionInfo()) RequestAttributionInfo(service);
  if (settings().SendInstallerName()) SendInstallerName();
}

AttributionPort& TenjinConnect() {
  auto& service = GetPort<AttributionPort>();
  // Sets the key on every call, so callers need not run after InitTenjin to have it.
  service.UseKey(GetCurrentPlatformKey());
  return service;
}

const std::string& GetCurrentPlatformKey() { return settings().AndroidKey(); }

std::string GetAnalyticsInstallationId() { return TenjinConnect().AnalyticsInstallationId(); }

void SendEvent(const std::string& name, std::optional<int> value) {
  if (settings().ChildrenTargetAudience()) return;
  // The number is sent as text, so 5 becomes "5"; with no value, only the name goes.
  TenjinConnect().SendEvent(name, value ? std::optional(std::to_string(*value)) : std::nullopt);
}

void OnApplicationPause(bool pause) {
  if (!pause) TenjinConnect().Connect();
}

// Reads the stored answer, so it also works in later runs, which no longer ask.
bool IsOrganicUser() { return Preferences::GetInt(kOrganicKey) == 1; }
bool IsAttributionInfoRecieved() { return provider().attribution_info_received; }
Event<const AttributionInfo&>& OnAttributionInfoRecieved() { return provider().on_attribution_info; }
Event<>& OnInitialized() { return provider().on_initialized; }

}  // namespace TenjinProvider

TenjinCallbackObject& TenjinCallbackObject::Instance() {
  // A reference to the shared slot, so the assignment below is what later calls find. InitTenjin
  // calls this so that pauses are forwarded from then on.
  Ref<TenjinCallbackObject>& instance = provider().callback_object;
  if (!instance) {
    Node& node = Node::Create("TenjinCallbackObject");
    node.MakePersistent();
    instance = node.Add<TenjinCallbackObject>();
  }
  return *instance;
}

}  // namespace Klemo::TenjinAnalytics
