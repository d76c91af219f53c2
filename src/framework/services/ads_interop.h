#pragma once

#include "framework/runtime/safe_event.h"
#include "framework/services/ad_type_flags.h"

/// The state of the adverts, kept here so that sound, pause, overlays and scene changes can follow it without
/// knowing the advertising library.
namespace Klemo::ADS::Core::AdsInterop {

/// Stores both sets, and derives the enabled kinds from them and from the player's stored choice. The result
/// may hold kinds that are not supported.
AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum);

/// The kinds that may be shown.
AdTypeFlags enabledAds();
/// Adds the minimum kinds, drops the unsupported ones, and remembers the choice.
void SetEnabledAds(AdTypeFlags kinds);
/// The kinds that stay on whatever is switched off.
AdTypeFlags minimumAds();
void SetMinimumAds(AdTypeFlags kinds);
AdTypeFlags supportedAds();
void SetSupportedAds(AdTypeFlags kinds);
/// Whether more than the minimum may be shown.
bool AllowAdditionalAd();

bool muteSounds();
void SetMuteSounds(bool mute);

bool isFullscreenAdVisible();
/// Raises its event even if nothing changes.
void SetFullscreenAdVisible(bool visible);

bool isChildrenAudience();
void SetChildrenAudience(bool children);

SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
SafeEvent<bool>& OnMuteSoundsChanged();
SafeEvent<bool>& OnFullscreenAdVisibilityChanged();

}  // namespace Klemo::ADS::Core::AdsInterop

namespace Klemo {
namespace AdsInterop = ADS::Core::AdsInterop;
}
