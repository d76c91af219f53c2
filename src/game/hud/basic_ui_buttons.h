#pragma once

#include "framework/ui/click_handlers.h"
#include "game/boosters/boosters.h"
#include "platform/motion/tween_handle.h"
#include "platform/ui/text.h"

namespace Tintaro {

class PuzzlePart;

/// What the buttons of the painting scene do. It pays for boosters, shows how many are left, and lets only
/// one run at a time.
class BasicUIButtons final : public Component {
 public:
  Ref<Node> m_RescaleButton;
  /// The lamp's.
  Ref<Node> m_TooltipButton;
  // The counters.
  Ref<Text> m_TextTooltip;
  Ref<Text> m_BombText;
  Ref<Text> m_BucketText;
  Ref<Text> m_BrushText;
  /// Switched on when the player asks for a booster that has run out.
  Ref<Node> m_BoosterScreen;

  /// From the start of a bomb, a brush or a bucket, paid or free, until a moment after its end.
  bool usingBooster = false;
  /// Until the picture is finished.
  bool canUseBoosters = true;

  bool IsLocked() const { return usingBooster || !canUseBoosters; }
  bool IsBoosterScreenOpen() const { return m_BoosterScreen && m_BoosterScreen->active_self(); }

  void BombButton() { Press(Boosters::Bomb); }
  void BrushButton() { Press(Boosters::Brush); }
  void BucketButton() { Press(Boosters::Bucket); }
  /// Holds the buttons until the end of the booster that is about to start.
  void Lock();
  /// For a booster that has no end of its own.
  void Unlock();
  void ReScale();
  void AgainVideo();
  void RestartPuzzle();

 private:
  void OnActive() override;
  void OnInactive() override;

  void Init(int);
  void Press(Boosters booster);
  void Tooltip(PuzzlePart&);
  void AddTooltips(int count);
  void ChangeOrtho(float size);
  void CompletePuzzleGame(int);

  void ChangeStateShop(Boosters booster);

  void UpdateText();
  void UpdateTxt(PuzzlePart&) { UpdateText(); }
  void UpdateBoosters(Boosters) { UpdateText(); }
  void UpdateBoostersLater(int);

  tween::Tween release_;
};

/// The lamp's button. With no lamp left, it offers an advert for more.
class RewardedButton final : public PointerClickBase {
 public:
  Ref<BasicUIButtons> m_Controller;
  /// The lamps that one advert earns.
  int m_CountOfTooltips = 1;

 private:
  void OnActive() override;
  void OnInactive() override;
  void Click(const PointerEventData&) override;

  void CompleteReward();
  void CloseReward() { m_IsThisClick = false; }

  /// The advert that is showing was asked for here.
  bool m_IsThisClick = false;
};

/// Holds the booster buttons above the screen until the picture is ready.
class BoosterPanel final : public Component {
 public:
  float m_StartValue = 200;

 private:
  // Not in the first frame: by then the picture may be ready already.
  void OnWake() override { node().SetLocalPosition(Vec3(0, m_StartValue, 0)); }
  void OnActive() override;
  void OnInactive() override;

  void OpenPanel(int);
};

}  // namespace Tintaro
