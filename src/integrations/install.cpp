#include "integrations/install.h"

#include "integrations/analytics/analytics_sink.h"
#include "integrations/analytics/attribution_provider.h"
#include "integrations/notifications/native_notifications.h"
#include "integrations/remote/config_service.h"

namespace integrations {

using namespace Klemo;

void Install(Application& app) {
  RemoteConfig::RegisterType(RemoteConfig::kServiceTypeName, &FirebaseServices::ConfigService::Start);
  NativeNotifications::AddMenuExtensions();
  app.AddStartupHook(StartupPhase::AfterFirstScene, &AnalyticsLog::AnalyticsFirebase::Subscribe);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &TenjinAnalytics::TenjinProvider::Init);
}

}  // namespace integrations
