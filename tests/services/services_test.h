/*
 * Sets up an app that contains the outside services and the adverts but no game, for the tests in
 * this folder. The constructor puts default settings in place, and a test may replace them before
 * it launches. Launch then builds the "Start" scene, whose one root carries the service
 * components, wired to each other. What they do is read back from journals, which go on growing
 * over the launches of a test.
 */
#pragma once

#include <gmock/gmock.h>

#include "ads/install.h"
#include "host/services/local_analytics.h"
#include "integrations/analytics/ads_analytics.h"
#include "integrations/analytics/product_reporter.h"
#include "integrations/external_services.h"
#include "integrations/install.h"
#include "platform/core/files.h"
#include "support/app_test.h"
#include "support/journal.h"

namespace services_test {

using namespace Klemo;
using namespace Game::Scripts::FirebaseRemote;
using Reporter = Game::Scripts::AppMetrica::AnalyticsManager;
using testing::ElementsAre;
using testing::IsEmpty;

/// The outside services and the adverts, without the game. They start in the scene "Start".
class ServicesTest : public support::AppTest {
 protected:
  ServicesTest() {
    Ship(
        "resources/LocalServices.json",
        R"({"remote_config_source": "remote.json", "install_referrer": "an organic one", "ad_network": "organic"})");
    Configure("TenjinSettings", "{}");
    Serve("");
  }

  void Install(Application& app) override {
    ADS::Install(app);
    integrations::Install(app);
    app.AddScene("Start", [this](Scene& scene) { AddServices(scene.AddRoot("Services")); });
    for (const char* name : {"Menu", "Easel"}) app.AddScene(name, [](Scene&) {});
  }

  /// Sets the remote values: these members, after those that switch product analytics on.
  void Serve(const std::string& members) {
    Ship("remote.json", fmt::format(R"({{"AppMetEnabled": 2, "AppMetOptions": ["session_numb", "new_session",
        "10_counter", "funnel", "user_flow", "Discovered", "Partner", "ads_counter"]{}{}}})",
                                    members.empty() ? "" : ",", members));
  }

  /// Launches, and runs until the remote values and the referrer are in.
  void LaunchAndLoad() {
    Launch();
    RunFor(1);
  }

  // An empty set lets all events through; otherwise only those with the given names are read, in
  // journal order.
  std::vector<std::string> ProductEvents(const std::set<std::string>& only = {}) {
    return support::ReadJournal(folder() + "/" + host::LocalProductAnalytics::kFile, only);
  }
  std::vector<std::string> AnalyticsEvents() {
    return support::ReadJournal(folder() + "/" + host::LocalAnalytics::kFile);
  }

  // Copied into the store when the scene is built, so changes to it count from the next launch.
  std::vector<ConfigData> defaults = {
      {ConfigKey::AppMetEnabled, "0", true},  {ConfigKey::AppMetOptions, "", true},
      {ConfigKey::AB_More_inter, "0", false}, {ConfigKey::AB_Force_play, "0", true},
      {ConfigKey::AB_No_coins, "0", false},   {ConfigKey::AB_Inter_timeout, "0", false}};

 private:
  // Wires the chain: the starter points to the analytics set-up and the controller, the controller
  // to the store, and the store receives the defaults. Without these links the starter could not
  // reach the others.
  void AddServices(Node& node) {
    node.Add<Reporter>();
    node.Add<Game::Scripts::AppMetrica::AdsAnalytics>();
    auto& start = node.Add<Any::ExternalServices::InitExternalServices>();
    start.appMetricaInit = node.Add<Game::Scripts::AppMetrica::AppMetricaInit>();
    start.fBRController = node.Add<FBRController>();
    start.fBRController->fBRemoteConfig = node.Add<FBRemoteConfig>();
    start.fBRController->fBRemoteConfig->_defaultConfigData = defaults;
  }
};

}  // namespace services_test
