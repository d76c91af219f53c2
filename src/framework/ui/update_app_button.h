#pragma once

#include "framework/services/in_app_update.h"
#include "platform/scene/node.h"

namespace Klemo {

/// Hides a scene's update button: updates are offered by the store at start-up.
class UpdateAppButton final : public Component {
 private:
  void OnWake() override { node().SetActive(CheckVersionModule::IsAvailableUpdateApp()); }
};

}  // namespace Klemo
