#pragma once

#include <string>

#include "framework/localization/languages.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace Klemo::AssetBundles {

/// The base of the components that need bundles. Where bundles are not in use, they remove themselves.
class BundleBehaviour : public Component {
 protected:
  virtual void Init() {}

 private:
  void OnWake() final;
};

/// Gives the image on its node a sprite from a bundle, if that bundle is held.
class ImageFromBundle final : public BundleBehaviour {
 public:
  std::string sprite_name;
  /// The place in the registry.
  int bundle = 0;

 private:
  void OnActive() override;
  void OnInactive() override;

  void Refresh(Language any_lang);
};

/// Fetches every bundle anew when it is tapped for the first time.
class UpdateAssetBundlesButton final : public BundleBehaviour, public PointerClickReceiver {
 public:
  void OnPointerClick(const PointerEventData& event) override;

 private:
  void Init() override { valid_ = true; }

  bool valid_ = false;
};

}  // namespace Klemo::AssetBundles
