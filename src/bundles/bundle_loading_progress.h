#pragma once

#include "bundles/bundle_behaviour.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Klemo::Localization {
class LangButton;
}

namespace Klemo::AssetBundles {

class LocalizationBundles;
class ManagedBundle;

/// Shows how much of a bundle has come, as a fill and as a percentage. Either may be left out.
class BundleLoadingProgress : public BundleBehaviour {
 public:
  /// The place in the registry.
  int bundle = 0;
  Ref<Image> progress;
  Ref<Text> percent;

 protected:
  void Init() override;
  /// In the frame after the progress has become whole.
  virtual void OnDone() {}
  /// Makes the next frame show the progress afresh, whatever it was before.
  void ForgetProgress() { last_value_ = -1; }

 private:
  void OnFrame() override;

  Ref<ManagedBundle> managed_bundle_;
  float last_value_ = 0;
};

/// Dims the language button on its node while a voice is on its way, and fills it with the new flag.
class LanguageBundleProgress final : public BundleLoadingProgress {
 private:
  void Init() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnDone() override;

  void OnTargetChanged(Language target);

  Ref<Localization::LangButton> lang_button_;
  /// The storage it listens to, if that is the one fed from bundles.
  Ref<LocalizationBundles> storage_;
};

}  // namespace Klemo::AssetBundles
