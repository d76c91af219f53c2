/*
 * Combines scene rules, requests and screen fades into one decision about the banner.
 * RestoreImpression makes it for the active scene: it sets the position, then joins or leaves the
 * ordered views, and their OnVisibilityChanged call switches the banner through AdsManager.
 * should_visible_ is what the rules want, while visible_now_ is what the ordered views last
 * granted. During a fade, requests are only recorded, and they are applied when the screen is
 * visible again. Only the lifecycle that AdsManager holds may add itself to the views.
 */
#include "ads/banner_lifecycle.h"

#include "framework/log/klemo_debug.h"
#include "framework/runtime/awake_static.h"
#include "framework/scenes/scene_loader.h"
#include "platform/ports/device.h"

namespace Klemo::ADS {
namespace Core {
namespace {

constexpr auto& kLog = KlemoDebug::ADS;

bool NotVisible(std::string_view reason) {
  kLog.Log("Banner not visible: {}", reason);
  return false;
}

}  // namespace

BaseBannerLifecycle::BaseBannerLifecycle(Ref<BaseBannerLifecycle> previous) {
  if (previous) TakeOver(*previous);
  ServiceFade::AddReceiver(this);
}

void BaseBannerLifecycle::TakeOver(BaseBannerLifecycle& previous) {
  // The old lifecycle must stop hearing of fades, or it would go on hiding and restoring the
  // banner beside the new one.
  ServiceFade::RemoveReceiver(&previous);
  visible_now_ = previous.visible_now_;
  should_visible_ = previous.should_visible_;
  visible_by_api_ = previous.visible_by_api_;
  position_by_api_ = previous.position_by_api_;
  // Has to come before IsAllowedToShow, which refuses every lifecycle but the one in force.
  AdsManager::SetBannerLifecycle(*this);

  // Left among the views, the old lifecycle would go on switching the banner.
  if (!should_visible_) return;
  OrderedViewsManager::RemoveView(&previous);
  // The order is taken from the previous lifecycle because this runs in the base constructor,
  // where a virtual call would not reach a derived class's override.
  if (IsAllowedToShow()) OrderedViewsManager::AddView(this, previous.GetVisibleOrder());
}

void BaseBannerLifecycle::Hide() {
  visible_by_api_ = Request::Hidden;
  kLog.Log("Force hide banner until end of scene");
  if (!screen_is_faded_) HideInternal();
}

void BaseBannerLifecycle::Show() {
  visible_by_api_ = Request::Shown;
  kLog.Log("Force show banner until end of scene");
  if (!screen_is_faded_) ShowInternal();
}

void BaseBannerLifecycle::SetPositionInternal(BannerPosition position) {
  position_by_api_ = position;
  kLog.Log("Force change banner position to {} until end of scene", NameOf(position));
  if (!screen_is_faded_) SetPositionNative(position);
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  ForgetRequests();
  RestoreImpression();
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, BannerPosition position) {
  SetPositionInternal(position);
  if (visible) return *visible ? Show() : Hide();
  // Without a value the scene's rule decides again, but the requested position stays.
  visible_by_api_ = Request::FollowScene;
}

void BaseBannerLifecycle::RestoreImpression() {
  // OnScreenBecameFullyVisible calls this again, so nothing is lost by leaving early.
  if (screen_is_faded_) return;
  const std::string scene = SceneManager::active().name();
  if (!IsVisible(scene)) return HideInternal();
  const BannerPosition position = GetPosition(scene);
  kLog.Log("Banner can be visible with position {}", NameOf(position));
  // Placed before it is shown, so the banner does not appear at its old position and then jump.
  SetPositionNative(position);
  ShowInternal();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene) const {
  // Requests outrank the scene: a forced show works even on zero_scene, where the rules alone
  // never allow the banner.
  if (visible_by_api_ == Request::Shown) return true;
  if (visible_by_api_ == Request::Hidden) return NotVisible("lifecycle is overridden until end of scene.");
  if (scene != SceneManagement::SceneLoaderBase::zero_scene && IsVisibleOnScene(scene)) return true;
  return NotVisible("Scene " + scene + " in lifecycle black list");
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::string& scene) const {
  if (position_by_api_ != BannerPosition::Undefined) return position_by_api_;
  return scene.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(scene);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
  // Old requests go now and not at the reveal, so that those made while the screen is dark survive
  // into the next scene.
  ForgetRequests();
  screen_is_faded_ = true;
  const BannerPosition position = GetPositionOnScreenFade();
  if (position == BannerPosition::Undefined) {
    kLog.Log("Banner Hidden on screen began to get dark");
    HideInternal();
  } else if (IsAllowedToShow()) {
    SetPositionNative(position);
    AdsManager::SetBannerActiveInternal(true);
  }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
  // Must be cleared first, as RestoreImpression does nothing while it is set.
  screen_is_faded_ = false;
  RestoreImpression();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  if (!should_visible_ || visible == visible_now_) return;
  // Returns before visible_now_ changes, so the same call is not dismissed as a repeat once a view
  // exists.
  if (!AdsManager::bannerView())
    return kLog.Warning("Banner requested to show, but CAS Ad view not created yet.");
  visible_now_ = visible;
  kLog.Log("{}",
           visible ? "Banner request to show CAS View" : "Banner not visible: found view with higher order");
  AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::ForgetRequests() {
  visible_by_api_ = Request::FollowScene;
  position_by_api_ = BannerPosition::Undefined;
}

bool BaseBannerLifecycle::IsAllowedToShow() const {
  const Ref<BaseBannerLifecycle> in_force = AdsManager::bannerLifecycle();
  if (!in_force) kLog.Warning("Banner not visible: Banner Lifecycle not found");
  // A lifecycle that has been replaced is refused without a log line; the checks below give their
  // reasons.
  if (in_force.get() != this) return false;
  const DeviceFacts& device = Device::facts();
  if (!device.in_editor && !device.mobile()) return NotVisible("current runtime platform not supported!");
  if (!AdsManager::bannerView()) return NotVisible("CAS Ad view not created yet.");
  if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return NotVisible("CAS manager is disabled!");
  return true;
}

void BaseBannerLifecycle::SetPositionNative(BannerPosition position) {
  if (const Ref<BannerView> view = AdsManager::bannerView()) view->SetPosition(position);
  // OnPositionChanged belongs to derived classes. An exception there is logged and goes no
  // further, so that the show which follows still happens.
  try {
    OnPositionChanged(position);
  } catch (const std::exception& e) {
    kLog.Exception("On position changed", e);
  }
}

void BaseBannerLifecycle::ShowInternal() {
  // Set before joining the views, because OnVisibilityChanged ignores calls while it is false. It
  // stays set if showing is not allowed yet.
  should_visible_ = true;
  if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
  // Both flags are cleared before leaving the views, so a callback from there is ignored and the
  // banner is switched off directly below.
  visible_now_ = false;
  should_visible_ = false;
  OrderedViewsManager::RemoveView(this);
  AdsManager::SetBannerActiveInternal(false);
}

}  // namespace Core

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done();
  // Creating the object is the whole effect: its constructor takes over from the lifecycle in
  // force.
  Static<SmallBannerLifecycle>::Get();
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) const {
  return !not_allowed_scenes_.contains(scene_name);
}

// Scenes without an entry get the bottom centre.
BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) const {
  const auto entry = position_override_scenes_.find(scene_name);
  return entry != position_override_scenes_.end() ? entry->second : BannerPosition::BottomCenter;
}

}  // namespace Klemo::ADS
