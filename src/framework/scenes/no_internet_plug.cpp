/*
 * Polls the connection once a second while active, shows the plug node when offline, and takes the
 * selection on a press while offline.
 */
#include "framework/scenes/no_internet_plug.h"

#include "framework/runtime/delayed_call_handler.h"
#include "framework/settings/klemo_settings.h"
#include "platform/ports/device.h"
#include "platform/ui/event_system.h"

namespace Klemo::Utility {

void NoInternetPlug::OnActive() {
  constexpr float kCheckSeconds = 1;
  if (forAssetBundlesOnly && !KlemoSettings::settings().asset_bundle_storage_enabled) return;
  Refresh();
  action_ = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, kCheckSeconds);
}

// Emptying the handle also tells OnPointerDown that no check is running.
void NoInternetPlug::OnInactive() { DelayedCallHandler::StopDelayedCall(std::exchange(action_, {})); }

void NoInternetPlug::Refresh() {
  if (plug) plug->SetActive(!Device::online());
}

void NoInternetPlug::OnPointerDown(const PointerEventData&) {
  const Ref<EventSystem> events = EventSystem::current();
  // The handle is empty if OnActive returned early, so such a press selects nothing.
  if (action_ && !Device::online() && events) events->SetSelected(node());
}

}  // namespace Klemo::Utility
