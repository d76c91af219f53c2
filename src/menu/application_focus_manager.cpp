#include "menu/application_focus_manager.h"

#include "ads/ads_manager.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/runtime/key_listener.h"
#include "framework/services/ads_interop.h"
#include "framework/services/wait_allow_internet.h"
#include "platform/core/time.h"

namespace Tintaro {
namespace {

/// Only where one can show: before the adverts have started, or over one that is on the screen, the request
/// would be refused as an error.
void ShowReturnAdvert() {
  if (AdsInterop::isFullscreenAdVisible() || !AdsManager::IsAdReady(ADS::AdKind::Interstitial)) return;
  AdsManager::ShowInterstitial();
}

}  // namespace

void ApplicationFocusManager::OnWake() {
  currentDate = initDate;
  KeyListener::AddKey(KeyCode::Home, {this, &ApplicationFocusManager::KeyPressed});
  NetworkReachabilityHandler::SetUseWiFiOnly(false);
  node().MakePersistent();
}

void ApplicationFocusManager::OnApplicationFocus(bool focused) {
  constexpr std::chrono::seconds kLongAbsence{30};
  if (focused && currentDate != initDate && Device::Now() - currentDate > kLongAbsence) {
    DelayedCallHandler::DelayedCall(&ShowReturnAdvert, Time::delta(), /*undestroyable=*/true);
  }
  currentDate = focused ? initDate : Device::Now();
}

void ApplicationFocusManager::KeyPressed(KeyCode key) {
  if (key == KeyCode::Home) currentDate = initDate;
}

}  // namespace Tintaro
