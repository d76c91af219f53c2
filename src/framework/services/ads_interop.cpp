/*
 * Holds which kinds of advert are enabled, along with the mute, fullscreen and audience flags, in
 * one shared State. Until the supported and minimum sets are given, everything counts as supported
 * and nothing as minimum. InitAndGetAd supplies both sets and works out the first choice; later
 * changes pass through SetEnabledAds, which masks the kinds, stores them and raises the event.
 */
#include "framework/services/ads_interop.h"

#include "framework/runtime/next_frame_call.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"

namespace Klemo::ADS::Core::AdsInterop {
namespace {

constexpr char kEnabledKey[] = "typesadsavailable";

struct State {
  State() { enabled = Masked(Derive()); }

  /// The stored number only says whether the adverts were switched off; it is no mask.
  AdTypeFlags Derive() const {
    // Any positive number stands for all supported kinds, and 0 or less for the minimum.
    if (Preferences::HasKey(kEnabledKey)) return Preferences::GetInt(kEnabledKey) > 0 ? supported : minimum;
    return enabled != AdTypeFlags::None ? enabled : supported;
  }
  // Support has the last word: kinds 10 with minimum 1 and supported 7 give (10 | 1) & 7 = 3.
  AdTypeFlags Masked(AdTypeFlags kinds) const { return (kinds | minimum) & supported; }

  AdTypeFlags enabled = AdTypeFlags::None;
  AdTypeFlags minimum = AdTypeFlags::None;
  AdTypeFlags supported = AdTypeFlags::Everything;
  bool mute_sounds = false;
  bool fullscreen_visible = false;
  bool children_audience = false;

  SafeEvent<AdTypeFlags> on_enabled;
  SafeEvent<bool> on_mute;
  SafeEvent<bool> on_fullscreen;
};

State& state() { return Static<State>::Get(); }

}  // namespace

AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum) {
  State& ads = state();
  ads.supported = supported;
  ads.minimum = minimum;
  const AdTypeFlags derived = ads.Derive();
  // Nothing was enabled yet, so the set is taken over without storing it or raising the event.
  if (ads.enabled == AdTypeFlags::None) return ads.enabled = ads.Masked(derived);
  SetEnabledAds(derived);
  return derived;
}

AdTypeFlags enabledAds() { return state().enabled; }

void SetEnabledAds(AdTypeFlags kinds) {
  State& ads = state();
  kinds = ads.Masked(kinds);
  if (kinds == ads.enabled) return;
  // The minimum is stored as 0, whatever its bits, because Derive takes a positive number for
  // switched on.
  Preferences::SetInt(kEnabledKey, kinds == ads.minimum ? 0 : static_cast<int>(kinds));
  NextFrameCall::SavePrefs();
  // Set before the event, so that a handler that asks enabledAds() gets the new kinds.
  ads.enabled = kinds;
  ads.on_enabled.Invoke(kinds);
}

AdTypeFlags minimumAds() { return state().minimum; }
// Leaves the enabled kinds as they are until the next SetEnabledAds or InitAndGetAd.
void SetMinimumAds(AdTypeFlags kinds) { state().minimum = kinds; }

AdTypeFlags supportedAds() { return state().supported; }
void SetSupportedAds(AdTypeFlags kinds) { state().supported = kinds; }

bool AllowAdditionalAd() {
  const DeviceFacts& device = Device::facts();
  return enabledAds() != AdTypeFlags::None && enabledAds() != minimumAds() &&
         (device.mobile() || device.in_editor);
}

bool muteSounds() { return state().mute_sounds; }

void SetMuteSounds(bool mute) {
  if (std::exchange(state().mute_sounds, mute) != mute) state().on_mute.Invoke(mute);
}

bool isFullscreenAdVisible() { return state().fullscreen_visible; }

void SetFullscreenAdVisible(bool visible) {
  state().fullscreen_visible = visible;
  state().on_fullscreen.Invoke(visible);
}

bool isChildrenAudience() { return state().children_audience; }
void SetChildrenAudience(bool children) { state().children_audience = children; }

SafeEvent<AdTypeFlags>& OnEnabledAdsChanged() { return state().on_enabled; }
SafeEvent<bool>& OnMuteSoundsChanged() { return state().on_mute; }
SafeEvent<bool>& OnFullscreenAdVisibilityChanged() { return state().on_fullscreen; }

}  // namespace Klemo::ADS::Core::AdsInterop
