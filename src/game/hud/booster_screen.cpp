/*
 * Offers a booster for a rewarded advert and pays it out. `RewardVideo` remembers the chosen kind
 * and starts the advert, and `RewardComplete` later adds one of that kind and announces it, so the
 * kind is the only link between the two. The reward is heard only while the screen is active,
 * because the listener comes and goes with it. `ShopAnimation` stands apart and plays its entrance
 * once per set of stored preferences.
 */
#include "game/hud/booster_screen.h"

#include "ads/ads_manager.h"
#include "framework/runtime/utils.h"
#include "framework/services/analytics_manager.h"
#include "game/core/hub.h"
#include "game/core/scenes.h"
#include "platform/core/static.h"
#include "platform/motion/tween.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"

namespace Tintaro {
namespace {

/// Above the screen's own canvas.
constexpr int kRepeatButtonSortingOrder = 5;

struct ScreenEvents {
  Event<bool> billing;
  Event<bool> shop;
};

}  // namespace

Event<bool>& BillingManagerMenu::BillingManagesActive() { return Static<ScreenEvents>::Get().billing; }
Event<bool>& DorlaShop::ShopController::OnShopActive() { return Static<ScreenEvents>::Get().shop; }

void BoosterScreen::OnActive() {
  AdsManager::OnRewardedComplete() += {this, &BoosterScreen::RewardComplete};
  AnalyticsManager::Log("open_shop",
                        {{"user_id", Utils::GetUID()}, {"start_time", Device::Now().ToString()}});
  AdsManager::HideSmallBanner();
  open_close_(true);
  // Only the template that asks for it touches the canvas, and the reference may be left unset.
  if (sorts_repeat_button_ && m_RepeatVideoButtonCanvas) {
    m_RepeatVideoButtonCanvas->override_sorting = true;
    m_RepeatVideoButtonCanvas->sorting_order = kRepeatButtonSortingOrder;
  }
}

void BoosterScreen::OnInactive() {
  AdsManager::OnRewardedComplete() -= {this, &BoosterScreen::RewardComplete};
  // `OnActive` hid the banner. It comes back on closing except in the main menu.
  if (SceneManager::active().name() != NameOf(Scenes::MainMenu)) AdsManager::ShowSmallBanner();
  open_close_(false);
}

void BoosterScreen::RewardVideo(Boosters id) {
  if (!AdsManager::CanAskForRewarded()) return;
  m_BoosterType = id;
  AdsManager::ShowRewardedVideoAd();
}

void BoosterScreen::RewardComplete() {
  if (m_BoosterType == Boosters::None) {
    Log::Error("RewardComplete try to get Boosters.None!");
    return;
  }
  // The kind is cleared before anything is paid, so a second completion finds `None` and adds
  // nothing.
  const Boosters kind = std::exchange(m_BoosterType, Boosters::None);
  BoostersUtil::IncreaseBooster(kind, 1);
  Tintaro::RewardBoostersComplete(kind);
}

void ShopAnimation::OnFirstFrame() {
  if (Preferences::GetInt(kShownKey) != 0) return;
  // Stored before the animation starts, so an entrance that is cut short is not played again.
  Preferences::SetInt(kShownKey, 1);
  m_CloseButton->SetActive(false);
  const tween::Sequence rise = tween::NewSequence(*this);
  for (const Ref<Node>& button : m_RewardBoosters) {
    const Vec3 place = button->position();
    // Each button starts `m_Offset` below its place: with the default 8, one at y 3 starts at -5
    // and rises to 3.
    button->SetPosition(Vec3(place.x, place.y - m_Offset, 0));
    rise.Insert(0, tween::MoveY(*button, place.y, m_AnimDuration));
  }
  rise.OnComplete({this, [this] { m_CloseButton->SetActive(true); }});
}

}  // namespace Tintaro
