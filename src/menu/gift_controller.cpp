/*
 * Counts down to the next gift and plays the show in which it is handed over. Each frame updates
 * the clock until the gift is due, which enables the button and starts the waiting sound. A tap
 * grants the boosters and saves the time at once; then delayed calls and tween callbacks lead from
 * the panel's slide through the leap to the landings and the closing. The steps share the list
 * from Prizes, whose order sets the order of the landings.
 */
#include "menu/gift_controller.h"

#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "platform/core/log.h"
#include "platform/motion/tween.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"

namespace Tintaro {
namespace {

using namespace std::chrono_literals;

constexpr TimeSpan kBetweenGifts = 24h;
constexpr int kLargestCountShown = 9;
constexpr float kCounterPopScale = 2;

// In seconds. The first three count from the tap.
constexpr float kFuseSoundAt = 0.25f;
constexpr float kOpenSoundAt = 1.25f;
constexpr float kPanelAt = 0.5f;
constexpr float kPanelSlide = 1;
constexpr float kLeap = 1;
// Longer than the leap by 0.2 seconds, for which the boosters rest at their jump points.
constexpr float kLeapAndHover = 1.2f;
constexpr float kLanding = 0.25f;
constexpr float kCounterPop = 0.2f;
constexpr float kBetweenLandings = 0.25f;
constexpr float kClosing = 1.5f;
constexpr float kPanelLinger = 1;

const GlobalSettings& Settings() { return AppLoader::globalSettings(); }

// Empty both when no time is stored and when the stored text cannot be parsed.
std::optional<DateTime> LoadLastGiftTime() {
  if (!Preferences::HasKey(GiftController::kLastGiftKey)) return std::nullopt;
  const auto time = DateTime::Parse(Preferences::GetString(GiftController::kLastGiftKey));
  if (!time) Log::Warning("The time of the last gift is damaged, so the gift counts as due");
  return time;
}

/// Without the days.
std::string AsClock(std::chrono::seconds span) {
  // Each unit wraps at the next larger one: 3661 seconds give 01:01:01, and 25 hours give
  // 01:00:00.
  return fmt::format("{:02}:{:02}:{:02}", span / 1h % 24, span / 1min % 60, span / 1s % 60);
}

}  // namespace

// Without a usable time, the last gift is set a full day back, so that the next one is due at
// once.
void GiftController::Init() { m_LastBonusTime = LoadLastGiftTime().value_or(Device::Now() - kBetweenGifts); }

void GiftController::UpdateTimer() {
  // The flag stays set after the gift is taken, so the countdown does not start again in this
  // object.
  if (m_IsGiftAvailabe) return;
  // The extra second makes a new countdown begin at 23:59:59, since a full 24 hours would read
  // 00:00:00. The cast below cuts towards zero: with half a second to go, left is -0.5 and becomes
  // 0, so the gift is not yet due. At exactly 24 hours it is -1, and the gift is due.
  const TimeSpan left = m_LastBonusTime + kBetweenGifts - (Device::Now() + 1s);
  const auto whole_seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
  m_TimerText->text = AsClock(std::max(whole_seconds, 0s));
  m_IsGiftAvailabe = whole_seconds < 0s;
  if (m_IsGiftAvailabe) ShowGiftAvailable();
}

void GiftController::ShowGiftAvailable() {
  m_TimerText->node().SetActive(false);
  for (const auto& element : m_ElementsOfGift) element->color = kWhite;
  m_GiftButton->interactable = true;
  m_GiftAnimator->SetTrigger("Wait");
  AudioController::PlaySound(Settings().springSound, StreamGroup::FX, 1, true);
}

// The tests must keep their order: a call before the gift is due stops at the first one and leaves
// taken_ false.
void GiftController::TakeGift() {
  // The button lives until the end of the frame, in which a second finger may lift.
  if (!m_IsGiftAvailabe || std::exchange(taken_, true)) return;
  Destroy(m_GiftButton);
  PlayOpeningSounds();
  m_GiftAnimator->SetTrigger("Open");
  // Comes before the purchase, so that the counters keep the old numbers until each booster lands.
  UpdateBoostersText();

  // All is granted now, in one frame; the rest is only show.
  BoostersUtil::BuyBoosters(kBoostersOfEachKind);
  m_LastBonusTime = Device::Now();
  // Init reads this back, so the next wait runs from the tap and not from the end of the show.
  Preferences::SetString(kLastGiftKey, m_LastBonusTime.ToString());
  tween::DelayedCall(kPanelAt, {this, &GiftController::SlidePanelIn});
}

void GiftController::PlayOpeningSounds() {
  AudioController::StopSound(Settings().springSound, StreamGroup::FX);
  tween::DelayedCall(kFuseSoundAt, {this, [] { AudioController::PlaySound(Settings().rewardStartSound); }});
  tween::DelayedCall(kOpenSoundAt, {this, [] {
                                      AudioController::StopSound(Settings().rewardStartSound,
                                                                 StreamGroup::FX);
                                      AudioController::PlaySound(Settings().rewardOpenGift);
                                    }});
}

void GiftController::SlidePanelIn() {
  for (const auto& particles : m_ParticleSystem) particles->Play();
  tween::LocalMoveX(*m_MovePanel, kPanelShownX, kPanelSlide)
      .OnComplete({this, &GiftController::ThrowBoosters});
}

void GiftController::ThrowBoosters() {
  for (const Prize& prize : Prizes()) {
    Node& booster = prize.image->node();
    booster.SetActive(true);
    const Vec3 from = booster.position();
    const Vec3 to = prize.jump_point->position();
    // The middle point has the start's x and the target's y, so the booster first rises or falls
    // and then moves across.
    tween::Path(booster, {from, {from.x, to.y, 0}, to}, kLeap, tween::PathType::CatmullRom)
        .SetEase(Ease::Linear);
  }
  tween::DelayedCall(kLeapAndHover, {this, &GiftController::HandOverBoosters});
}

void GiftController::HandOverBoosters() {
  const tween::Sequence show = tween::NewSequence(*this);
  for (const Prize& prize : Prizes()) {
    Node& booster = prize.image->node();
    // As a child of the panel, the booster leaves the screen with it at the end.
    booster.SetParent(m_MovePanel);
    booster.SetAsFirstSibling();
    // The target is read here, after the panel's slide has completed, so it is the place's final
    // position.
    show.Append(tween::Move(booster, prize.place->position(), kLanding).SetEase(Ease::Linear))
        .Append(tween::Scale(*prize.counter, kCounterPopScale, kCounterPop))
        .Append(tween::Scale(*prize.counter, 1, kCounterPop))
        .AppendCallback({this, [prize] {
                           // The prize is captured by copy, because the array behind the loop is
                           // gone when the callback runs.
                           AudioController::PlaySound(Settings().rewardGiveBoosterSound);
                           prize.ShowCount();
                         }});
    // Lamp is the last in Prizes, so the pause falls between landings and not after the last. A
    // change of that order must be matched here.
    if (prize.kind != Boosters::Lamp) show.AppendInterval(kBetweenLandings);
  }
  // Four landings of 0.65 seconds and three pauses of 0.25 bring the closing at 3.35 seconds into
  // the sequence. The box is put away at 4.85, and the panel starts to leave at 5.85.
  show.AppendCallback({this, [this] { m_GiftAnimator->SetTrigger("Close"); }})
      .AppendInterval(kClosing)
      .AppendCallback({this, &GiftController::PutAway})
      .AppendInterval(kPanelLinger)
      .Append(tween::LocalMoveX(*m_MovePanel, kPanelHiddenX, kPanelSlide));
}

void GiftController::PutAway() {
  AudioController::PlaySound(Settings().rewardCloseGiftSound);
  node().SetActive(false);
}

void GiftController::UpdateBoostersText() {
  for (const Prize& prize : Prizes()) prize.ShowCount();
}

std::array<GiftController::Prize, 4> GiftController::Prizes() const {
  return {{{Boosters::Brush, m_BrushBooster, m_BrushJumpPoint, m_BrushOnPanel, m_BrushCountText},
           {Boosters::Bucket, m_BucketBooster, m_BucketJumpPoint, m_BucketOnPanel, m_BucketCountText},
           {Boosters::Bomb, m_BombBooster, m_BombJumpPoint, m_BombOnPanel, m_BombCountText},
           {Boosters::Lamp, m_LampBooster, m_LampJumpPoint, m_LampOnPanel, m_LampCountText}}};
}

void GiftController::Prize::ShowCount() const {
  const int count = BoostersUtil::GetCountOfBooster(kind);
  // A count of 9 is shown as it is, and 10 becomes 9+.
  counter->GetInChildren<Text>()->text =
      count > kLargestCountShown ? fmt::format("{}+", kLargestCountShown) : std::to_string(count);
}

}  // namespace Tintaro
