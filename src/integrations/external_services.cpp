/*
 * Activates product analytics and starts the remote configuration controller from a delayed
 * start-up routine.
 */
#include "integrations/external_services.h"

#include "integrations/service_settings.h"
#include "platform/ports/product_analytics.h"

using namespace platform;

void Game::Scripts::AppMetrica::AppMetricaInit::Init() {
  Log::Info("<color=cyan>AppMetrica: Initialization AppMetrica </color>");
  GetPort<ProductAnalyticsPort>().Activate({.api_key = ServiceSettings::Load().product_analytics_key,
                                            .logs = true,
                                            .first_activation_as_update = false});
}

Routine Any::ExternalServices::InitExternalServices::StartServices() {
  constexpr float kDelaySeconds = 0.5f;
  co_yield WaitSeconds(kDelaySeconds);
  node().MakePersistent();
  // Comes before fBRController because the end of remote loading makes AnalyticsManager send its
  // first reports, which need an activated service.
  appMetricaInit->Init();
  fBRController->Init();
  co_yield NextFrame();
}
