#include "content/outside_services.h"

#include "integrations/analytics/ads_analytics.h"
#include "integrations/analytics/product_reporter.h"
#include "integrations/external_services.h"
#include "menu/application_focus_manager.h"

namespace content {
namespace {

namespace Remote = Game::Scripts::FirebaseRemote;
namespace Reports = Game::Scripts::AppMetrica;
using Any::ExternalServices::InitExternalServices;

/// The two switches follow the remote values in every run; a test group is kept once it is known.
std::vector<Remote::ConfigData> DefaultRemoteValues() {
  using enum Remote::ConfigKey;
  std::vector<Remote::ConfigData> defaults = {{AppMetEnabled, "0", true}, {AppMetOptions, "", true}};
  for (const auto test : {AB_More_inter, AB_Remove_type, AB_Force_play, AB_Only_custom, AB_No_coins,
                          AB_Cake_consistent, AB_Inter_timeout}) {
    defaults.push_back({test, "0", false});
  }
  return defaults;
}

}  // namespace

void AddOutsideServices(Scene& scene) {
  if (SceneManager::FindComponent<InitExternalServices>()) return;

  // One node, which the reporter makes persistent at once: the scene may end before the services start.
  Node& node = scene.AddRoot("OutsideServices");
  node.Add<Reports::AnalyticsManager>();
  node.Add<Reports::AdsAnalytics>();
  node.Add<Tintaro::ApplicationFocusManager>();

  auto& controller = node.Add<Remote::FBRController>();
  controller.fBRemoteConfig = node.Add<Remote::FBRemoteConfig>();
  controller.fBRemoteConfig->_defaultConfigData = DefaultRemoteValues();

  auto& start = node.Add<InitExternalServices>();
  start.appMetricaInit = node.Add<Reports::AppMetricaInit>();
  start.fBRController = controller;
}

}  // namespace content
