#pragma once

#include "game/boosters/boosters.h"
#include "platform/motion/tween_handle.h"
#include "platform/ui/image.h"

namespace Tintaro {

/// From the third picture on, slides in a button now and then that offers one booster of a kind the player
/// has run out of, for a rewarded advert. It sits on that button.
class RewardedButtonInStatic final : public Component {
 public:
  /// Counts the first picture loads, which show no offer.
  static constexpr char kLoadsKey[] = "IsShowPlusReward";
  static constexpr int kLoadsWithoutOffer = 2;

  /// Seconds of game time before the button comes, and for which it stays.
  float m_TimeForShowBoosterReward = 13;
  float m_TimeForShowing = 5;
  /// Drains while the button is shown.
  Ref<Image> m_Indicator;
  Ref<Node> m_BombSprite, m_BrushSprite, m_BucketSprite, m_LampSprite;
  /// Where the button hides, and where it shows.
  Ref<Node> m_StartPos, m_EndPos;

  Boosters offered() const { return m_CurrentBooster; }
  /// The button's click.
  void Action();

 private:
  void OnActive() override;
  void OnInactive() override;

  void Init(int);
  bool InitButton();
  void ButtonShow();
  void ButtonHide();
  void CompleteReward();
  void CloseReward() { m_IsThisClick = false; }
  void CompleteGame(int) { node().SetActive(false); }
  void StopTweens();

  Boosters m_CurrentBooster = Boosters::None;
  /// What the tap that started the advert was offered.
  Boosters m_TappedBooster = Boosters::None;
  bool m_IsThisClick = false;
  tween::Tween m_ShowDelayTween, m_HideDelayTween, m_MoveTween, m_FillTween;
};

}  // namespace Tintaro
