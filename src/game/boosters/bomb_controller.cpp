/*
 * Runs the bomb from the moment its node is switched on. OnActive lights the fuse, whose tween
 * ends in Explode; that only starts an animation, and the blast waits for the animation's
 * "Explode" event. Meanwhile the trigger callbacks keep m_PuzzleParts in step with the shapes
 * under the collider, and Blast paints those listed at that moment. Blast and Complete both switch
 * the node off and leave the cleaning up to OnInactive.
 */
#include "game/boosters/bomb_controller.h"

#include <algorithm>

#include "game/boosters/boosters.h"
#include "game/camera/camera_touch_zoom.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/painting/puzzle_controller.h"
#include "game/picture/puzzle_part.h"
#include "platform/motion/tween.h"
#include "platform/ports/input.h"

namespace Tintaro {
namespace {

const GlobalSettings& Settings() { return PuzzleController::instance()->globalSettings(); }

void SetControl(bool on) { CameraTouchZoom::instance()->controlCamera = on; }

}  // namespace

void BombController::OnActive() {
  Tintaro::StartUsingBooster();
  Tintaro::OnComplete() += {this, &BombController::Complete};
  // The finger drags the bomb now, so it must not drag the camera as well; Blast gives control
  // back.
  SetControl(false);
  Tintaro::ReScale();

  m_BombViewRect->SetLocalPosition(Vec3(0));
  node().SetPosition(Vec3(0, 0, m_ZIndex));
  m_Fill->node().SetActive(false);
  m_CrosshairImage->SetActive(false);
  m_BombViewRect->SetActive(true);
  m_BombButton->SetActive(false);

  m_AnimationController->SetAnimation("BombJumpIdle", false);
  AudioController::PlaySound(Settings().bombFire, StreamGroup::FX, 1, /*loop=*/true);
  StartFuse();
}

void BombController::StartFuse() {
  m_Fill->node().SetActive(true);
  m_CrosshairImage->SetActive(true);
  m_BombButton->SetActive(true);
  m_FireParticle->Play();
  m_IsCanUseBomb = true;
  m_Fill->fill_amount = 1;
  _fillTween = tween::Fill(*m_Fill, 0, kFuseSeconds)
                   .SetEase(Ease::Linear)
                   .OnComplete({this, &BombController::Explode});
}

void BombController::OnFrame() {
  if (!m_IsCanUseBomb || !Input::pointer_held()) return;
  const Vec3 screen(Input::pointer_position(), m_ZIndex);
  // Only x and y of each conversion are kept, so the picture and the collider stay at m_ZIndex
  // whatever depth the cameras return.
  m_BombViewRect->SetPosition(Vec3(Vec2(m_BombViewRenderCamera->ScreenToWorld(screen)), m_ZIndex));
  node().SetPosition(Vec3(Vec2(m_BombColliderCamera->ScreenToWorld(screen)), m_ZIndex));
}

void BombController::OnTriggerEnter(Collider& other) {
  if (const Ref<SublayerPart> shape = other.node().Get<SublayerPart>()) m_PuzzleParts.push_back(shape);
}

void BombController::OnTriggerExit(Collider& other) {
  const auto found = std::ranges::find(m_PuzzleParts, other.node().Get<SublayerPart>());
  // One exit removes one entry, so a shape that entered twice stays listed until it has left
  // twice.
  if (found != m_PuzzleParts.end()) m_PuzzleParts.erase(found);
}

void BombController::Explode() {
  m_CrosshairImage->SetActive(false);
  // OnFrame stops following the finger here, so the bomb goes off where it was when the fuse ran
  // out.
  m_IsCanUseBomb = false;
  // Both handlers are in place before the animation starts, so that even an early event finds
  // them.
  m_AnimationController->AddEventToOneUsageHandler("FireEnd", {this, [this] { m_FireParticle->Stop(); }});
  m_AnimationController->AddEventToOneUsageHandler(
      "Explode", {this, [this] {
                    m_ExplodeParticle->node().SetPosition(m_BombViewRect->position());
                    m_ExplodeParticle->Play();
                    AudioController::PlaySound(Settings().bombExplode);
                    Blast();
                  }});
  m_AnimationController->SetAnimation(NameOf(BombBoosterAnimationName::ExplodeBombEndJump), false);
}

void BombController::Blast() {
  // Before the paint: should the blast finish the picture, its completion keeps the camera still.
  SetControl(true);
  // The list is emptied before the loop: a part that finishes the picture leads to Complete and
  // OnInactive, which clears m_PuzzleParts while the loop is still running.
  for (const Ref<SublayerPart>& shape : std::exchange(m_PuzzleParts, {})) {
    if (shape) shape->puzzlePart->PaintPart();
  }
  m_BombViewRect->SetActive(false);
  node().SetActive(false);
  node().SetPosition(Vec3(0, 0, m_ZIndex));
}

void BombController::OnInactive() {
  // A tween left running could reach its end and call Explode on a bomb that is already off.
  _fillTween.Kill();
  Tintaro::OnComplete() -= {this, &BombController::Complete};
  // Whatever ended the bomb, its fuse must not burn on.
  AudioController::StopSound(Settings().bombFire, StreamGroup::FX);
  // If the bomb ended early these may still be waiting, and would then fire during a later one.
  m_AnimationController->RemoveOneUsageHandler("FireEnd");
  m_AnimationController->RemoveOneUsageHandler("Explode");
  m_FireParticle->Stop();
  m_IsCanUseBomb = false;
  m_PuzzleParts.clear();
  Tintaro::StopUsingBooster(Boosters::Bomb);
}

void BombController::Complete(int) {
  Tintaro::StopUsingBooster(Boosters::Bomb);
  // A bomb that will never go off has no business on the finished picture.
  m_BombViewRect->SetActive(false);
  node().SetActive(false);
}

}  // namespace Tintaro
