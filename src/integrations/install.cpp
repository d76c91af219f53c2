/*
 * Wires the outside services into the game in one pass: a service type goes to the remote config,
 * items go to the hidden menu, and the analytics entry points go to the application as start-up
 * hooks.
 */
#include "integrations/install.h"

#include "framework/devmenu/hidden_menu_extension.h"
#include "integrations/analytics/analytics_sink.h"
#include "integrations/analytics/attribution_provider.h"
#include "integrations/notifications/native_notifications.h"
#include "integrations/rate_me/rate_me_offer.h"
#include "integrations/remote/config_service.h"

namespace integrations {

using namespace Klemo;

void Install(Application& app) {
  RemoteConfig::RegisterType(RemoteConfig::kServiceTypeName, &FirebaseServices::ConfigService::Start);
  NativeNotifications::AddMenuExtensions();
  RateMePlugin::RataMeBaseOffer::InitializeGameOffer<RateMePlugin::RateMeOffer>();
  Utility::HiddenMenuExtensions::AddBuildInfo("RateMePlugin.RataMeBaseOffer.AddRateMeInfoToHiddenMenu",
                                              &RateMePlugin::RataMeBaseOffer::AddRateMeInfoToHiddenMenu);
  // Both are handed over as function pointers for the phase after the first scene, not called
  // during `Install`.
  app.AddStartupHook(StartupPhase::AfterFirstScene, &AnalyticsLog::AnalyticsFirebase::Subscribe);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &TenjinAnalytics::TenjinProvider::Init);
}

}  // namespace integrations
