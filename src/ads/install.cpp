#include "ads/install.h"

#include "ads/banner_lifecycle.h"

namespace Klemo::ADS {

void Install(Application& app) {
  app.AddStartupHook(StartupPhase::AfterFirstScene, &AdsManager::AwakeManager);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &SmallBannerLifecycle::StaticAwake);
}

}  // namespace Klemo::ADS
