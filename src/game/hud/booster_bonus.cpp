/*
 * Sends a character hopping across the painting scene with a booster that the player gets free by
 * tapping it. A cycle is a draw in GenerateBooster, a wait, the hops of ActivateBoosterBonus and
 * then the next draw; a catch cuts the hops short and starts a new cycle. m_BoosterBonusTween
 * holds the wait and m_MoveSequence the hops. DisableBonus ends both, so it has to run before
 * InitBoosterBonus, whose new wait it would otherwise cancel.
 */
#include "game/hud/booster_bonus.h"

#include "framework/runtime/random_utils.h"
#include "game/boosters/date_time_checker.h"
#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/hud/booster_screen.h"
#include "game/painting/puzzle_controller.h"
#include "platform/core/random.h"
#include "platform/motion/tween.h"

namespace Tintaro {
namespace {

/// Seconds of game time from the catch to the booster.
constexpr float kCatchDelay = 0.1f;
// Of the parts that are still unpainted: between these, the character waits longer.
constexpr float kLowShare = 0.3f;
constexpr float kHighShare = 0.6f;

const std::string& JumpSound() { return AppLoader::globalSettings().jumpGiftBooster; }

}  // namespace

void BoosterBonus::OnActive() {
  // Once the saved parts are back: the first wait depends on how much of the picture is left.
  Tintaro::OnLoaded() += {this, &BoosterBonus::InitBoosterBonus};
  Tintaro::OnComplete() += {this, &BoosterBonus::CompleteGame};
  BillingManagerMenu::BillingManagesActive() += {this, &BoosterBonus::BillingManagerActiveHandler};
}

void BoosterBonus::OnFirstFrame() {
  m_StartPos = figure().position();
  // There is one hop fewer than m_CountOfJumps. With a count of 5 and a lane 8 units wide, each
  // hop is 2 units and the fourth ends the lane. A count of 1 would divide by zero.
  if (m_LaneEnd && m_CountOfJumps > 1) {
    const Vec3 lane = m_LaneEnd->position() - m_StartPos;
    m_HopLength = lane.x / static_cast<float>(m_CountOfJumps - 1);
    m_HopHeight = lane.y;
  }
  if (!DateTimeChecker::isCanActivateBonus()) node().SetActive(false);
}

void BoosterBonus::OnInactive() {
  Tintaro::OnLoaded() -= {this, &BoosterBonus::InitBoosterBonus};
  Tintaro::OnComplete() -= {this, &BoosterBonus::CompleteGame};
  BillingManagerMenu::BillingManagesActive() -= {this, &BoosterBonus::BillingManagerActiveHandler};
  m_MoveSequence.Kill();
  m_BoosterBonusTween.Kill();
}

void BoosterBonus::InitBoosterBonus(int) {
  GenerateBooster();
  const float left = PuzzleController::instance()->ColouringProgress();
  // A share of 0.45 gives the delay named for 30, while 0.2 and 0.8 both give the one named for
  // 60.
  const bool soon = left < kLowShare || left > kHighShare;
  m_BoosterBonusTween.Kill();
  m_BoosterBonusTween =
      tween::DelayedCall(soon ? m_DelayBeforeStartFor60Persent : m_DelayBeforeStartFor30Persent,
                         {this, &BoosterBonus::ActivateBoosterBonus});
}

void BoosterBonus::GenerateBooster() {
  const Boosters previous = carried();
  const bool colour = PuzzleController::instance()->IsСolorSelect();
  const auto take = [&](Boosters kind) {
    if (kind == previous) return false;
    m_CurrentBooster = static_cast<int>(kind);
    return true;
  };
  // Rolls until a kind comes up that is allowed and differs from the last. Without a selected
  // colour the lamp and the bucket are out: rolls of 40 or 90 are thrown away, and bomb and brush
  // take turns. A roll of 70 means the brush, unless it came last.
  for (;;) {
    const int r = Random::Range(0, 100);
    if (r <= 50 && colour) {
      if (take(Boosters::Lamp)) return;
    } else if (r > 50 && r <= 66) {
      if (take(Boosters::Bomb)) return;
    } else if (r > 66 && r <= 82) {
      if (take(Boosters::Brush)) return;
    } else if (colour && take(Boosters::Bucket)) {
      return;
    }
  }
}

void BoosterBonus::ActivateBoosterBonus() {
  const Boosters kind = carried();
  m_AnimationController->SetSkin(NameOf(kind));
  // These casts need the animation enums to be numbered like Boosters.
  const std::string idle = NameOf(static_cast<BoostersIdleAnimationName>(kind));
  const std::string down = NameOf(static_cast<BoostersJumpDownAnimationName>(kind));
  const float landing = m_AnimationController->AnimationDuration();

  m_MoveSequence.Kill();
  m_MoveSequence = tween::NewSequence(*this);
  for (int step = 1; step < m_CountOfJumps; ++step) {
    // Measured from the start, not from the last landing. The height is not multiplied, so every
    // hop lands level with the lane's end.
    const Vec3 to = m_StartPos + Vec3(step * m_HopLength, m_HopHeight, 0);
    m_MoveSequence.AppendCallback({this, [this, idle] { m_AnimationController->SetAnimation(idle, true); }})
        .AppendCallback({this, [] { AudioController::PlaySound(JumpSound()); }})
        .Append(tween::Jump(figure(), to, m_JumpPower, 1, m_JumpDuration).SetEase(Ease::Linear))
        .AppendCallback({this, [this, down] { m_AnimationController->SetAnimation(down, false); }})
        .AppendInterval(landing);
  }
  m_MoveSequence.AppendCallback({this, [this] {
                                   DisableBonus();
                                   InitBoosterBonus(0);
                                 }});
}

void BoosterBonus::OnMouseDown() {
  // Not while a booster runs: it would be lost in that one.
  if (!hopping() || (m_Buttons && m_Buttons->IsLocked())) return;
  // Kept now, because InitBoosterBonus draws the next booster before the delayed call runs.
  m_CachBooster = carried();
  if (m_Buttons) m_Buttons->Lock();  // no paid booster may start before this one
  if (const Ref<Collider> catcher = node().Get<Collider>(); catcher && m_CatchParticle) {
    m_CatchParticle->node().SetPosition(Vec3(catcher->bounds().centre(), figure().position().z));
    m_CatchParticle->Play();
  }
  DisableBonus();
  InitBoosterBonus(0);
  tween::DelayedCall(kCatchDelay, {this, &BoosterBonus::UseCatchBooster});
}

void BoosterBonus::UseCatchBooster() {
  const Boosters kind = std::exchange(m_CachBooster, Boosters::None);
  if (kind == Boosters::Lamp) {
    // The lamp has no start or end of its own, and pays for itself when it finds its part.
    if (m_Buttons) m_Buttons->Unlock();
    // Tooltip takes one lamp when the part is found, and takes none while locked. So 2 lamps
    // become 3 here and 2 again after use.
    BoostersUtil::IncreaseBooster(Boosters::Lamp, 1);
  }
  Tintaro::UseBooster(kind);
}

void BoosterBonus::DisableBonus() {
  AudioController::StopSound(JumpSound(), StreamGroup::FX);
  m_BoosterBonusTween.Kill();
  // Its remaining steps must not run: one of them would start the next cycle.
  const tween::Sequence hops = std::exchange(m_MoveSequence, {});
  // The member is emptied first, since this also runs inside the sequence's own last callback.
  hops.Kill();
  figure().SetPosition(m_StartPos);
}

void BoosterBonus::CompleteGame(int) {
  DisableBonus();
  node().SetActive(false);
}

void BoosterBonus::BillingManagerActiveHandler(bool active) {
  if (active) return DisableBonus();
  // The old hops are not resumed: a new booster is drawn and the wait starts over.
  InitBoosterBonus(0);
}

}  // namespace Tintaro
