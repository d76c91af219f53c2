/*
 * Polls a bundle's progress each frame and redraws the fill and the text when the value has
 * changed; reaching 1 schedules `OnDone`. The language version listens to the storage for a new
 * target, dims its button, shows the target's flag as the fill and starts the progress afresh.
 * `OnDone` then undoes all of that.
 */
#include "bundles/bundle_loading_progress.h"

#include "bundles/bundles_manager.h"
#include "bundles/localization_bundles.h"
#include "framework/localization/language_picker.h"
#include "framework/localization/localization_manager.h"
#include "framework/runtime/next_frame_call.h"

namespace Klemo::AssetBundles {
namespace {

constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void BundleLoadingProgress::Init() { managed_bundle_ = BundlesManager::GetBundle(bundle).get(); }

void BundleLoadingProgress::OnFrame() {
  if (!managed_bundle_) return;
  const float value = managed_bundle_->progress();
  // After `ForgetProgress` the last value is -1, so even a bundle that already stands at 1 gets
  // past this line and on to `OnDone`.
  if (value == last_value_) return;
  last_value_ = value;
  if (progress) progress->fill_amount = value;
  // The fraction is cut off, not rounded: 0.456 shows as 45%. A whole bundle shows a blank.
  if (percent) percent->text = value == 1 ? " " : fmt::format("{}%", static_cast<int>(value * 100));
  if (value == 1) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
}

void LanguageBundleProgress::Init() {
  BundleLoadingProgress::Init();
  lang_button_ = node().Get<Localization::LangButton>();
  // The node's own image is the button's face, and has to stay.
  for (const Node& child : node().children()) {
    // An image that was assigned beforehand is kept; otherwise the first child that yields one
    // wins.
    if (!progress) progress = child.GetInChildren<Image>();
  }
  progress->SetEnabled(false);
  if (!percent) percent = node().GetInChildren<Text>();
}

void LanguageBundleProgress::OnFirstFrame() {
  // With any other kind of storage the cast gives null, `storage_` stays empty and the button is
  // never dimmed.
  if (auto* storage = dynamic_cast<LocalizationBundles*>(LocalizationManager::storage().get())) {
    storage_ = *storage;
    storage_->OnTargetChanged += {this, &LanguageBundleProgress::OnTargetChanged};
  }
}

void LanguageBundleProgress::OnDestroyed() {
  if (storage_) storage_->OnTargetChanged -= {this, &LanguageBundleProgress::OnTargetChanged};
}

void LanguageBundleProgress::OnTargetChanged(Language target) {
  lang_button_->GetButtonImage()->color = kDimmed;
  progress->SetEnabled(true);
  progress->sprite = lang_button_->GetLangSprite(target);
  // The bundle may be held already, or come before the next frame; the button must still light up again.
  ForgetProgress();
  SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
  lang_button_->GetButtonImage()->color = kWhite;
  progress->sprite = nullptr;
  progress->SetEnabled(false);
}

}  // namespace Klemo::AssetBundles
