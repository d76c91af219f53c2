#pragma once

#include "integrations/remote/fetch_controller.h"

namespace Game::Scripts::AppMetrica {

/// Activates product analytics with the build's key.
class AppMetricaInit final : public Component {
 public:
  void Init();
};

}  // namespace Game::Scripts::AppMetrica

namespace Any::ExternalServices {

/// Half a second after it starts, activates product analytics and then has the remote values fetched.
class InitExternalServices final : public platform::Component {
 public:
  platform::Ref<Game::Scripts::AppMetrica::AppMetricaInit> appMetricaInit;
  platform::Ref<Game::Scripts::FirebaseRemote::FBRController> fBRController;

 private:
  void OnFirstFrame() override { StartRoutine(StartServices()); }

  platform::Routine StartServices();
};

}  // namespace Any::ExternalServices
