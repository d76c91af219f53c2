/*
 * Decides whether an interstitial may come between two scenes, and shows it. In both offers the
 * CanBeShown that takes a target scene ignores it and asks the virtual overload with one scene, so
 * overriding that one settles both. OnShow runs only after Show has succeeded, just before
 * ShowWithAds is returned.
 */
#include "ads/interstitial_offers.h"

#include "ads/ads_manager.h"
#include "framework/scenes/scene_loader.h"

namespace Klemo::ADS {

using SceneManagement::SceneLoaderBase;

namespace {

/// An advert that shows already is waited for as this one would be: asking for a second would be refused as
/// an error.
bool Show(const Ref<MediationManager>& manager) {
  return AdsInterop::isFullscreenAdVisible() || AdsManager::ShowInternal(AdKind::Interstitial, manager);
}

}  // namespace

namespace Core {

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  if (!Show(AdsManager::current())) return OfferReply::Skipped;
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene, const std::string&) {
  return CanBeShown(current_scene);
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
  return current_scene != SceneLoaderBase::zero_scene && !ScenesList().contains(current_scene) &&
         AdsManager::IsAdReady(AdKind::Interstitial);
}

}  // namespace Core

// Unlike the base offer, this one asks CanBeShown itself. The promo manager may be absent and is
// tested before it is used.
OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  if (!AdsManager::promo() || !CanBeShown(current_scene)) return OfferReply::Skipped;
  if (!Show(AdsManager::promo())) return OfferReply::Skipped;
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene, const std::string&) {
  return CanBeShown(current_scene);
}

// Readiness is no part of this answer; TryShow learns of it from Show.
bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) {
  return current_scene != SceneLoaderBase::zero_scene && !AdsInterop::AllowAdditionalAd() &&
         ScenesList().contains(current_scene);
}

}  // namespace Klemo::ADS
