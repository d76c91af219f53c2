#pragma once

#include "framework/runtime/agent_object.h"
#include "framework/runtime/safe_event.h"

namespace Klemo {

/// Reports the turns of the screen between portrait and landscape.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
 public:
  /// Takes no handlers on a screen that cannot turn.
  static EventAccess<> OnOrientationChanged();
  /// Kept up to date only while somebody listens.
  static bool IsLandscape() { return CheckAgent().landscape_; }

 private:
  void OnAgentWake() override;
  void OnFrame() override;

  bool landscape_ = false;
};

}  // namespace Klemo
