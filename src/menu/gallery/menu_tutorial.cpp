/*
 * Leads a new player to the tutorial picture. While the key is absent, the gallery cannot scroll,
 * its tiles ignore presses and a finger taps in an endless loop. Pressing the tutorial tile stores
 * the key, which ends the pending state, and then loads the tutorial's scene.
 */
#include "menu/gallery/menu_tutorial.h"

#include "finger_tutorial/steps.h"
#include "game/core/app_loader.h"
#include "game/painting/json_part_data.h"
#include "menu/gallery/click_sound.h"
#include "menu/gallery/puzzle_buttons_manager.h"
#include "platform/motion/tween.h"
#include "platform/ports/preferences.h"

namespace Tintaro {
namespace {

constexpr float kFingerDelaySeconds = 0.2f;

}  // namespace

bool MenuTutorial::IsPending() { return !Preferences::HasKey(kKey); }

void TutorialButton::OnFirstFrame() {
  const auto record = JsonPartData::Load(JsonPartData::Key(MenuTutorial::kPicture, m_TutorialSceneName));
  const auto thumbnail = record ? record->Thumbnail() : nullptr;
  // Without a record, or with one that yields no thumbnail, the tile shows the uncoloured sprite.
  m_ButtonImage->override_sprite = thumbnail ? thumbnail : m_NonColouredSprite;
}

void TutorialButton::Click() {
  Preferences::SetInt(MenuTutorial::kKey, MenuTutorial::kTilePressed);
  PlayMenuClick();
  AppLoader::LoadLevel(m_TutorialSceneName, MenuTutorial::kPicture, true);
}

void TutorialMenuManager::OnFirstFrame() {
  if (!MenuTutorial::IsPending()) return;
  _puzzleButtonsScrollView->SetEnabled(false);
  // The manager sets its instance and collects its tiles when it wakes, so both are there by this
  // first frame.
  for (const auto& tile : PuzzleButtonsManager::instance()->puzzleButtons()) tile->SetLock(true);
  tween::DelayedCall(kFingerDelaySeconds, {this, &TutorialMenuManager::ShowFinger});
}

void TutorialMenuManager::ShowFinger() {
  using namespace Klemo_Tutorials;
  tutorial_ =
      std::make_unique<FingerTutorial>(Tap::Create(*m_TutorialPosition, false)->SetLoops(tween::kEndless));
  tutorial_->Play();
}

}  // namespace Tintaro
