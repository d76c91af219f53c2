/*
 * Lets components run their setup only where bundles are allowed, and builds an image and an
 * update button on that. The image takes its sprite when it becomes active and, for a localized
 * bundle, again after each language load. The button is armed by `Init`, so it stays dead where
 * bundles are not allowed.
 */
#include "bundles/bundle_behaviour.h"

#include <utility>

#include "bundles/bundles_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/settings/klemo_settings.h"
#include "platform/ui/image.h"

namespace Klemo::AssetBundles {

void BundleBehaviour::OnWake() {
  if (KlemoSettings::AllowedAssetBundles()) return Init();
  // It lasts until the end of the frame, and must hear nothing more until then.
  SetEnabled(false);
  Destroy(Ref<Component>(this));
}

void ImageFromBundle::OnActive() {
  Refresh(Language::None);
  if (BundlesManager::GetBundle(bundle)->localized) {
    LocalizationManager::OnLanguageLoaded() += {this, &ImageFromBundle::Refresh};
  }
}

void ImageFromBundle::OnInactive() {
  LocalizationManager::OnLanguageLoaded() -= {this, &ImageFromBundle::Refresh};
}

void ImageFromBundle::Refresh(Language) {
  Asset<Sprite> sprite;
  // If the sprite can't be loaded, the image keeps the one it has.
  if (BundlesManager::GetBundle(bundle)->TryLoadAsset<Sprite>(sprite_name, sprite)) {
    node().Get<Image>()->sprite = std::move(sprite);
  }
}

void UpdateAssetBundlesButton::OnPointerClick(const PointerEventData&) {
  // The first tap reads true and leaves false behind, so further taps do nothing.
  if (std::exchange(valid_, false)) BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace Klemo::AssetBundles
