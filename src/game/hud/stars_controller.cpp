/*
 * Shows the stars earned for a finished picture and, for a picture of the challenge, flies a super
 * star to its slot. `Load` must run first, as it finds the slot and the task that the later steps
 * index with. `Complete` pops the stars one by one, then `SuperStar`, `FlySuperStar` and
 * `LandSuperStar` follow through tween callbacks. The stored key for the slot keeps the super star
 * from being given twice.
 */
#include "game/hud/stars_controller.h"

#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "platform/graphics/particle_system.h"
#include "platform/motion/tween.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene.h"

namespace Tintaro {
namespace {

constexpr float kShakeSeconds = 1;
constexpr float kSuperStarStartScale = 1.2f;
constexpr int kSuperStarSiblingIndex = 2;
constexpr float kBeforeFlight = 0.1f;
constexpr float kBeforeLanding = 0.5f;

const GlobalSettings& Settings() { return AppLoader::globalSettings(); }

}  // namespace

void StarsController::OnActive() {
  Tintaro::OnLoaded() += {this, &StarsController::Load};
  Tintaro::OnFirstFinishVideoComplete() += {this, &StarsController::Complete};
}

void StarsController::OnInactive() {
  Tintaro::OnLoaded() -= {this, &StarsController::Load};
  Tintaro::OnFirstFinishVideoComplete() -= {this, &StarsController::Complete};
}

void StarsController::Load(int id) {
  m_Id = id;
  m_NameScene = node().scene().name();
  // Zero means that the picture is not in the challenge. It is reset before the early return, so a
  // slot found for an earlier picture cannot linger.
  m_NumberOfPuzzle = 0;
  m_SaveChallenge = SaveChallenge::Load();
  if (!m_SaveChallenge) return;

  const std::string own = PictureName(m_NameScene, id);
  // Slots count from 1 and panels from 0, so slot 1 uses panel 0. Other finished pictures get
  // their star here, while the picture's own slot is only noted.
  for (int slot = 1; slot <= SaveChallenge::kSlots; ++slot) {
    const std::string& name = m_SaveChallenge->name(slot);
    if (name == own) {
      m_NumberOfPuzzle = slot;
    } else if (Preferences::HasKey(FinishedKey(name)) && slot <= std::ssize(m_ColouredBGOnPanels)) {
      m_ColouredBGOnPanels[slot - 1]->sprite = m_SuperStarSprite;
    }
  }
  if (m_NumberOfPuzzle > 0) m_Task = m_SaveChallenge->task(m_NumberOfPuzzle);
}

void StarsController::Complete(int id) {
  if (m_NameScene != NameOf(Settings().gameSceneName)) return;  // the tutorial's picture earns no stars

  // Limits the grade to the stars there are: with three transforms a grade of 5 becomes 3, and a
  // negative one becomes 0.
  const int grade = std::clamp<int>(AppLoader::PuzzleGrades(id), 0, std::ssize(m_RewardTransforms));
  for (int i = 0; i < grade; ++i) {
    m_RewardColouredImages[i]->node().SetActive(true);
    // Shrunk before it is activated, so the star does not show at full size before its pop.
    m_RewardTransforms[i]->node().SetLocalScale(0);
    m_RewardTransforms[i]->node().SetActive(true);
  }
  for (int i = 0; i < grade; ++i) {
    // Each star waits for those before it: the first starts after `kStarPause`, the third after
    // two pops more.
    tween::Scale(m_RewardTransforms[i]->node(), 1, kStarPop)
        .SetDelay(i * kStarPop + kStarPause)
        .OnComplete({this, [] { AudioController::PlaySound(Settings().spawnStarsSound); }});
  }
  // The last star ends at `grade * kStarPop + kStarPause`, so for a grade of 1 or more this wait
  // covers them all. A grade of 0 leaves just `kBeforeSuperStar`.
  tween::DelayedCall(grade * (kStarPop + kStarPause) + kBeforeSuperStar, {this, &StarsController::SuperStar});
}

void StarsController::SuperStar() {
  // The task also counts from 1 and picks the image to light. The range is checked here, and
  // `FlySuperStar` relies on it.
  if (m_NumberOfPuzzle == 0 || m_Task < 1 || m_Task > std::ssize(m_RewardColouredImages)) return;
  if (Preferences::GetInt(SaveChallenge::SuperStarKey(m_NumberOfPuzzle)) == 1) return;
  Node& star = m_RewardColouredImages[m_Task - 1]->node();
  star.SetActive(true);
  tween::ShakeScale(star, kShakeSeconds, 1, 10, 90).OnComplete({this, &StarsController::FlySuperStar});
}

void StarsController::FlySuperStar() {
  Node& star = m_RewardColouredImages[m_Task - 1]->node();
  if (const Ref<ParticleSystem> sparkles = star.GetInChildren<ParticleSystem>()) sparkles->Play();

  Node& flyer = star.AddChild("Super Star");
  super_star_ = flyer.Add<Image>();
  super_star_->sprite = m_SuperStarSprite;
  flyer.SetSiblingIndex(kSuperStarSiblingIndex);
  flyer.SetLocalScale(kSuperStarStartScale);
  flyer.SetPosition(star.position());
  // Takes the size of the slot's panel, so that it matches the slot once its scale has come down
  // to 1.
  flyer.rect().SetSize(m_ColouredBGOnPanels[m_NumberOfPuzzle - 1]->node().rect().size());

  m_starsPanelVisibleController->Show(
      {this, [this] {
         // Stored before the flight, so leaving during it does not bring the star again. Leaving
         // before this callback keeps the key unset.
         Preferences::SetInt(SaveChallenge::SuperStarKey(m_NumberOfPuzzle), 1);
         tween::DelayedCall(kBeforeFlight, {this, &StarsController::LandSuperStar});
       }});
}

void StarsController::LandSuperStar() {
  // The image may have gone during the short wait, and the reference then tests false.
  if (!super_star_) return;
  Node& flyer = super_star_->node();
  Node& slot = m_ColouredBGOnPanels[m_NumberOfPuzzle - 1]->node();
  tween::Move(flyer, slot.position(), kSuperStarFlight);
  // Runs beside the move for the same time, shrinking from 1.2 to 1, so its end also marks the
  // landing.
  tween::Scale(flyer, 1, kSuperStarFlight)
      .OnComplete({this, [this] {
                     const float seconds =
                         AudioController::PlaySound(Settings().completeSpawnStarSound, StreamGroup::FX,
                                                    Ref<AudioSource>(), 1, false, 1, nullptr);
                     // The panel stays until the landing sound has played out. This wait ignores
                     // the game's time scale.
                     tween::DelayedCall(seconds, {this, [this] { m_starsPanelVisibleController->Hide(); }})
                         .SetUnscaled();
                   }});
  tween::DelayedCall(kBeforeLanding,
                     {this, [this] {
                        // Once under the slot's panel, the star belongs to it and no longer to the
                        // reward image. It is tested again, since it may have gone in the half
                        // second since the flight began.
                        if (super_star_)
                          super_star_->node().SetParent(m_ColouredBGOnPanels[m_NumberOfPuzzle - 1]->node());
                      }});
}

}  // namespace Tintaro
