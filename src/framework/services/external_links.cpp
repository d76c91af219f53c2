/*
 * Chooses between the iOS address and the one for other platforms when a link is clicked, and
 * places external links among the ordered views.
 */
#include "framework/services/external_links.h"

namespace Klemo {
namespace {

bool OnIos() { return Device::facts().platform == RuntimePlatform::IOS; }

}  // namespace

void OpenPolicyURL::OnFirstFrame() {
  if (address().empty()) node().SetActive(false);
}

const std::string& OpenPolicyURL::address() const {
  const KlemoSettingsData& settings = KlemoSettings::settings();
  if (OnIos()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
  return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenURL::Click(const PointerEventData&) {
  Device::OpenLink(OnIos() && !overrideForIOS.empty() ? overrideForIOS : URL);
}

void ExternalLinkComponent::OnActive() {
  // The order is chosen on activation, so is_static has to be set before that.
  OrderedViewsManager::AddView(this, is_static ? kStaticOrder : OrderedViewsManager::kOnTop);
}

}  // namespace Klemo
