#pragma once

#include "framework/klemo.h"
#include "platform/scene/node.h"
#include "platform/ui/pointer_events.h"

namespace Klemo::Utility {

/// Shows a "no connection" node for as long as the network cannot be reached.
class NoInternetPlug final : public Component, public PointerDownReceiver {
 public:
  void Refresh();
  void OnPointerDown(const PointerEventData& event) override;

  Ref<Node> plug;
  /// Keeps quiet in a project that uses no asset bundles.
  bool forAssetBundlesOnly = false;

 private:
  void OnActive() override;
  void OnInactive() override;

  RoutineHandle action_;
};

}  // namespace Klemo::Utility
