#pragma once

#include <array>
#include <vector>

#include "game/boosters/boosters.h"
#include "platform/core/date_time.h"
#include "platform/graphics/particle_system.h"
#include "platform/motion/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Tintaro {

/// The gift box. It counts down a day from the last gift, and then holds ten of each booster. Its node
/// switches itself off once they have been handed over, so the panel must not be below it.
class GiftController final : public Component {
 public:
  /// When the last gift was taken, in local time.
  static constexpr char kLastGiftKey[] = "TimeLastBonus";
  static constexpr int kBoostersOfEachKind = 10;
  // The panel's local x, on the screen and off it.
  static constexpr float kPanelShownX = -60;
  static constexpr float kPanelHiddenX = 278.61f;

  Ref<Text> m_TimerText;
  /// Made opaque white when the gift is due.
  std::vector<Ref<Graphic>> m_ElementsOfGift;
  Ref<Button> m_GiftButton;
  /// It has the triggers "Wait", "Open" and "Close".
  Ref<Animator> m_GiftAnimator;
  std::vector<Ref<ParticleSystem>> m_ParticleSystem;
  Ref<Node> m_MovePanel;
  // Each booster's image leaps to its jump point, and goes on from there to its place on the panel.
  Ref<Image> m_LampBooster, m_BombBooster, m_BrushBooster, m_BucketBooster;
  Ref<Node> m_LampJumpPoint, m_BombJumpPoint, m_BrushJumpPoint, m_BucketJumpPoint;
  Ref<Node> m_LampOnPanel, m_BombOnPanel, m_BrushOnPanel, m_BucketOnPanel;
  /// Each holds a text.
  Ref<Node> m_LampCountText, m_BombCountText, m_BrushCountText, m_BucketCountText;

  void Init();
  void UpdateTimer();
  void ShowGiftAvailable();
  /// Does nothing unless the gift is due and has not been taken.
  void TakeGift();
  void UpdateBoostersText();

 private:
  /// The fields of one booster.
  struct Prize {
    Boosters kind;
    Ref<Image> image;
    Ref<Node> jump_point;
    Ref<Node> place;
    Ref<Node> counter;

    void ShowCount() const;
  };

  void OnFirstFrame() override { Init(); }
  void OnFrame() override { UpdateTimer(); }

  /// In the order in which they are handed over.
  std::array<Prize, 4> Prizes() const;
  void PlayOpeningSounds();
  void SlidePanelIn();
  void ThrowBoosters();
  void HandOverBoosters();
  void PutAway();

  DateTime m_LastBonusTime;
  bool m_IsGiftAvailabe = false;
  bool taken_ = false;
};

}  // namespace Tintaro
