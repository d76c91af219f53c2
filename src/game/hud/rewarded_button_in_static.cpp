/*
 * Offers a booster that has run out on a button that slides in, waits and slides out again. `Init`
 * waits and leads to `ButtonShow`, which leads to `ButtonHide`, which calls `Init` again, so the
 * offer cycles until the node is deactivated. A tap leaves that cycle running and starts an advert
 * beside it. The kind tapped and a flag carry the tap over to `CompleteReward`, because the advert
 * events are shared with other users of adverts.
 */
#include "game/hud/rewarded_button_in_static.h"

#include "ads/ads_manager.h"
#include "framework/runtime/random_utils.h"
#include "game/core/hub.h"
#include "game/core/scenes.h"
#include "platform/motion/tween.h"
#include "platform/ports/preference_counts.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene.h"

namespace Tintaro {
namespace {

/// Seconds of each slide.
constexpr float kSlideSeconds = 1;

}  // namespace

void RewardedButtonInStatic::OnActive() {
  Tintaro::OnLoaded() += {this, &RewardedButtonInStatic::Init};
  Tintaro::OnComplete() += {this, &RewardedButtonInStatic::CompleteGame};
  AdsManager::OnRewardedClosed() += {this, &RewardedButtonInStatic::CloseReward};
  AdsManager::OnRewardedComplete() += {this, &RewardedButtonInStatic::CompleteReward};
}

void RewardedButtonInStatic::OnInactive() {
  Tintaro::OnLoaded() -= {this, &RewardedButtonInStatic::Init};
  Tintaro::OnComplete() -= {this, &RewardedButtonInStatic::CompleteGame};
  AdsManager::OnRewardedClosed() -= {this, &RewardedButtonInStatic::CloseReward};
  AdsManager::OnRewardedComplete() -= {this, &RewardedButtonInStatic::CompleteReward};
  // The pending timers would otherwise go on with the cycle on a hidden button.
  StopTweens();
  node().SetActive(false);
}

void RewardedButtonInStatic::Init(int) {
  // Hiding the node also runs `OnInactive`, which drops the listeners and the timers.
  if (node().scene().name() == NameOf(Scenes::Tutorial)) return node().SetActive(false);
  const int loads = Preferences::GetCount(kLoadsKey);
  // The first load stores 1 and the second 2; from the third on the offer may come. Repeats from
  // the timers have already passed this check, so they are not counted as loads.
  if (loads < kLoadsWithoutOffer) {
    Preferences::SetInt(kLoadsKey, loads + 1);
    return node().SetActive(false);
  }
  // With nothing run out, it looks again after the same wait.
  const bool offer = InitButton();
  m_ShowDelayTween.Kill();
  m_ShowDelayTween = tween::DelayedCall(m_TimeForShowBoosterReward,
                                        offer ? Tintaro::Action<>{this, &RewardedButtonInStatic::ButtonShow}
                                              : Tintaro::Action<>{this, [this] { Init(0); }});
}

bool RewardedButtonInStatic::InitButton() {
  std::vector<Boosters> run_out;
  for (const Boosters kind : {Boosters::Bomb, Boosters::Lamp, Boosters::Brush, Boosters::Bucket}) {
    if (BoostersUtil::GetCountOfBooster(kind) <= 0) run_out.push_back(kind);
  }
  // The previous kind and its sprite stay as they were when nothing has run out.
  if (run_out.empty()) return false;
  // With bomb and lamp at 0 and the others in stock, either of the two is drawn with no regard to
  // the last offer.
  m_CurrentBooster = Utils::GetRandomElement(run_out);
  m_BombSprite->SetActive(m_CurrentBooster == Boosters::Bomb);
  m_BrushSprite->SetActive(m_CurrentBooster == Boosters::Brush);
  m_BucketSprite->SetActive(m_CurrentBooster == Boosters::Bucket);
  m_LampSprite->SetActive(m_CurrentBooster == Boosters::Lamp);
  m_Indicator->node().SetActive(true);
  return true;
}

void RewardedButtonInStatic::ButtonShow() {
  // The kind was drawn a while ago, and may have been restocked since: offer only what has run out.
  if (BoostersUtil::GetCountOfBooster(m_CurrentBooster) > 0 && !InitButton()) return Init(0);
  m_Indicator->fill_amount = 1;
  // The indicator and the hiding timer start only on arrival and last equally long, so it is empty
  // just as the button leaves. With the defaults a full round is 13 s of waiting, 1 s in, 5 s
  // shown and 1 s out.
  m_MoveTween = tween::Move(node(), m_EndPos->position(), kSlideSeconds)
                    .OnComplete({this, [this] {
                                   m_FillTween =
                                       tween::Fill(*m_Indicator, 0, m_TimeForShowing).SetEase(Ease::Linear);
                                   m_HideDelayTween = tween::DelayedCall(
                                       m_TimeForShowing, {this, &RewardedButtonInStatic::ButtonHide});
                                 }});
}

void RewardedButtonInStatic::ButtonHide() {
  // A tap can come during the slide in, and then that slide and its follow-up must not run against
  // the slide out. The hiding timer is stopped too, so the button is not hidden twice.
  StopTweens();
  m_MoveTween =
      tween::Move(node(), m_StartPos->position(), kSlideSeconds).OnComplete({this, [this] { Init(0); }});
}

void RewardedButtonInStatic::Action() {
  if (!AdsManager::CanAskForRewarded()) return;
  // Kept apart from the current kind, since the slide out ends in `Init`, which may draw another
  // kind before the reward arrives.
  m_TappedBooster = m_CurrentBooster;
  ButtonHide();
  m_IsThisClick = true;
  AdsManager::ShowRewardedVideoAd();
}

void RewardedButtonInStatic::CompleteReward() {
  // Adverts started elsewhere complete here too, and only a tap on this button sets the flag.
  // Taking it down at once makes one tap pay at most once.
  if (!std::exchange(m_IsThisClick, false) || m_TappedBooster == Boosters::None) return;
  BoostersUtil::IncreaseBooster(m_TappedBooster, 1);
  Tintaro::RewardBoostersComplete(m_TappedBooster);
}

void RewardedButtonInStatic::StopTweens() {
  for (tween::Tween* running : {&m_ShowDelayTween, &m_HideDelayTween, &m_MoveTween, &m_FillTween}) {
    running->Kill();
  }
}

}  // namespace Tintaro
