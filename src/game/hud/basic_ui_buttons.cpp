/*
 * Pays for boosters, shows how many are left and holds the buttons while one runs. Press pays for
 * the bomb, the brush and the bucket and then sends them out through the hub; RewardedButton sends
 * out the lamp, which Tooltip pays for later. Lock sets usingBooster, and either Unlock or the
 * timer of ChangeStateShop clears it. An advert's reward also goes by the hub, from RewardedButton
 * to AddTooltips.
 */
#include "game/hud/basic_ui_buttons.h"

#include "ads/ads_manager.h"
#include "game/camera/camera_touch_zoom.h"
#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/painting/puzzle_controller.h"
#include "platform/motion/tween.h"

namespace Tintaro {
namespace {

constexpr int kLargestCountShown = 9;
/// How far below the home zoom the camera must be for the rescale button to show.
constexpr float kRescaleZoomMargin = 0.1f;

// In seconds.
constexpr float kLongRelease = 0.7f;
constexpr float kShortRelease = 0.24f;
constexpr float kGiftCountDelay = 0.5f;
constexpr float kFinalRescaleDelay = 1;
constexpr float kPanelSlide = 1;

// A count of 9 is shown as it is, and 10 becomes "9+". At zero the lamp shows "AD", because its
// button then offers an advert; the others show "0".
std::string CounterText(Boosters booster) {
  const int count = BoostersUtil::GetCountOfBooster(booster);
  if (count > kLargestCountShown) return "9+";
  return count <= 0 && booster == Boosters::Lamp ? "AD" : std::to_string(count);
}

void PlayClickSound() { AudioController::PlaySound(AppLoader::globalSettings().clickOnBoosterSound); }

bool IsColourSelected() { return PuzzleController::instance()->IsСolorSelect(); }

}  // namespace

void BasicUIButtons::ReScale() { Tintaro::ReScale(); }
void BasicUIButtons::AgainVideo() { Tintaro::VideoAgain(); }
void BasicUIButtons::RestartPuzzle() { Tintaro::RestartPuzzle(); }

void BasicUIButtons::OnActive() {
  Tintaro::OnStart() += {this, &BasicUIButtons::Init};
  Tintaro::OnPainted() += {this, &BasicUIButtons::UpdateTxt};
  Tintaro::OnRewardedComplete() += {this, &BasicUIButtons::AddTooltips};
  Tintaro::OnTutorialPressed() += {this, &BasicUIButtons::Tooltip};
  Tintaro::OnComplete() += {this, &BasicUIButtons::CompletePuzzleGame};
  Tintaro::OnBoosterRewardComplete() += {this, &BasicUIButtons::UpdateBoosters};
  Tintaro::OnBoosterAddedComplete() += {this, &BasicUIButtons::UpdateBoostersLater};
  Tintaro::OnZoom() += {this, &BasicUIButtons::ChangeOrtho};
  Tintaro::OnStartUsingBooster() += {this, &BasicUIButtons::Lock};
  Tintaro::OnStopUsingBooster() += {this, &BasicUIButtons::ChangeStateShop};
}

// This list must match the one in OnActive, or the hub would go on calling an inactive component.
void BasicUIButtons::OnInactive() {
  Tintaro::OnStart() -= {this, &BasicUIButtons::Init};
  Tintaro::OnPainted() -= {this, &BasicUIButtons::UpdateTxt};
  Tintaro::OnRewardedComplete() -= {this, &BasicUIButtons::AddTooltips};
  Tintaro::OnTutorialPressed() -= {this, &BasicUIButtons::Tooltip};
  Tintaro::OnComplete() -= {this, &BasicUIButtons::CompletePuzzleGame};
  Tintaro::OnBoosterRewardComplete() -= {this, &BasicUIButtons::UpdateBoosters};
  Tintaro::OnBoosterAddedComplete() -= {this, &BasicUIButtons::UpdateBoostersLater};
  Tintaro::OnZoom() -= {this, &BasicUIButtons::ChangeOrtho};
  Tintaro::OnStartUsingBooster() -= {this, &BasicUIButtons::Lock};
  Tintaro::OnStopUsingBooster() -= {this, &BasicUIButtons::ChangeStateShop};
}

void BasicUIButtons::Init(int) {
  m_RescaleButton->SetActive(false);
  UpdateText();
}

void BasicUIButtons::Press(Boosters booster) {
  if (IsLocked()) return;
  if (!BoostersUtil::CanUseBooster(booster) && !IsBoosterScreenOpen()) {
    if (m_BoosterScreen) m_BoosterScreen->SetActive(true);
    return;
  }
  // Checked before anything is paid, so a tap on the bucket without a colour costs nothing.
  if (booster == Boosters::Bucket && !IsColourSelected()) return Tintaro::PaintWithoutColor();

  // The lock comes before UseBooster: if the booster ended during that call, a later Lock would
  // kill the release timer and the buttons would stay held.
  Lock();
  BoostersUtil::DecreaseBooster(booster, 1);
  UpdateText();
  if (booster != Boosters::Bucket) PlayClickSound();  // the bucket has a sound of its own
  Tintaro::UseBooster(booster);
}

void BasicUIButtons::Tooltip(PuzzlePart&) {
  if (IsLocked() || !BoostersUtil::CanUseBooster(Boosters::Lamp)) return;
  BoostersUtil::DecreaseBooster(Boosters::Lamp, 1);
  PlayClickSound();
  UpdateText();
}

void BasicUIButtons::AddTooltips(int count) {
  BoostersUtil::IncreaseBooster(Boosters::Lamp, count);
  UpdateText();
}

void BasicUIButtons::ChangeOrtho(float size) {
  m_RescaleButton->SetActive(CameraTouchZoom::instance()->maxOrtho - size > kRescaleZoomMargin);
}

void BasicUIButtons::CompletePuzzleGame(int) {
  // Nothing in this class sets it back, so IsLocked stays true from here on. Opening a finished
  // picture leads here too.
  canUseBoosters = false;
  m_TooltipButton->SetActive(false);
  m_RescaleButton->SetActive(false);
  Invoke({this, &BasicUIButtons::ReScale}, kFinalRescaleDelay);
}

void BasicUIButtons::Lock() {
  release_.Kill();  // that of the booster before must not unlock this one
  usingBooster = true;
}

void BasicUIButtons::Unlock() {
  release_.Kill();
  usingBooster = false;
}

// The buttons come back 0.7 seconds after a bomb and 0.24 after a brush or a bucket. A second end
// before that restarts the wait.
void BasicUIButtons::ChangeStateShop(Boosters booster) {
  const bool slow = booster == Boosters::Bomb || booster == Boosters::Lamp;
  release_.Kill();
  release_ =
      tween::DelayedCall(slow ? kLongRelease : kShortRelease, {this, [this] { usingBooster = false; }});
}

void BasicUIButtons::UpdateText() {
  m_TextTooltip->text = CounterText(Boosters::Lamp);
  m_BombText->text = CounterText(Boosters::Bomb);
  m_BucketText->text = CounterText(Boosters::Bucket);
  m_BrushText->text = CounterText(Boosters::Brush);
}

// The counters keep their old numbers for half a second after the boosters were added.
void BasicUIButtons::UpdateBoostersLater(int) {
  Invoke({this, &BasicUIButtons::UpdateText}, kGiftCountDelay);
}

void RewardedButton::OnActive() {
  AdsManager::OnRewardedComplete() += {this, &RewardedButton::CompleteReward};
  AdsManager::OnRewardedClosed() += {this, &RewardedButton::CloseReward};
}

void RewardedButton::OnInactive() {
  AdsManager::OnRewardedComplete() -= {this, &RewardedButton::CompleteReward};
  AdsManager::OnRewardedClosed() -= {this, &RewardedButton::CloseReward};
}

void RewardedButton::Click(const PointerEventData&) {
  if (m_Controller->IsLocked()) return;
  if (BoostersUtil::CanUseBooster(Boosters::Lamp)) {
    // It is paid for only once it has found a part to show.
    return IsColourSelected() ? Tintaro::UseBooster(Boosters::Lamp) : Tintaro::PaintWithoutColor();
  }
  PlayClickSound();
  if (!AdsManager::CanAskForRewarded()) return;
  // Set before the advert is shown, so that a report arriving during the call is already known as
  // this button's own.
  m_IsThisClick = true;
  AdsManager::ShowRewardedVideoAd();
}

void RewardedButton::CompleteReward() {
  // The flag is cleared as it is read, so one request pays once, and adverts asked for elsewhere
  // pay nothing here.
  if (std::exchange(m_IsThisClick, false)) Tintaro::RewardComplete(m_CountOfTooltips);
}

void BoosterPanel::OnActive() { Tintaro::OnLoaded() += {this, &BoosterPanel::OpenPanel}; }
void BoosterPanel::OnInactive() { Tintaro::OnLoaded() -= {this, &BoosterPanel::OpenPanel}; }
// Slides the panel from the height that OnWake gave it to its place at zero.
void BoosterPanel::OpenPanel(int) { tween::LocalMoveY(node(), 0, kPanelSlide); }

}  // namespace Tintaro
