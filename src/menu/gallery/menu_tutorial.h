#pragma once

#include <memory>
#include <string>

#include "finger_tutorial/tutorial.h"
#include "game/tintaro.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace Tintaro {

/// How far the player has come with the menu's own tutorial, which is to press the tutorial picture.
namespace MenuTutorial {

/// Absent at first, and then one of the two values below.
inline constexpr char kKey[] = "IsMenuTutorialShowed";
inline constexpr int kTilePressed = 1;
inline constexpr int kMenuSeenSince = 2;
/// The id of the tutorial's picture, in its own scene.
inline constexpr int kPicture = 0;

bool IsPending();

}  // namespace MenuTutorial

/// The tile of the tutorial picture.
class TutorialButton final : public Component {
 public:
  std::string m_TutorialSceneName = "Tutorial";
  std::shared_ptr<const Sprite> m_NonColouredSprite;
  Ref<Image> m_ButtonImage;

  void Click();

 private:
  void OnFirstFrame() override;
};

/// On the first run, holds the gallery still and has a finger tap the tutorial's tile.
class TutorialMenuManager final : public Component {
 public:
  Ref<Node> m_TutorialPosition;
  Ref<ScrollRect> _puzzleButtonsScrollView;

 private:
  void OnFirstFrame() override;

  void ShowFinger();

  std::unique_ptr<Klemo_Tutorials::FingerTutorial> tutorial_;
};

}  // namespace Tintaro
