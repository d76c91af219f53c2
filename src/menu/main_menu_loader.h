#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/records/save_challenge.h"
#include "menu/gallery/puzzle_button.h"
#include "platform/motion/animator.h"
#include "platform/ui/text.h"

namespace Tintaro {

/// Sets the main menu up: plays its music, puts the gallery in order and runs the challenge.
class MainMenuLoader final : public Component {
 public:
  using Images = std::vector<Ref<Image>>;

  static constexpr int kChallengeLamps = 20;

  /// The gallery's tiles, by the names of their pictures.
  std::unordered_map<std::string, Ref<PuzzleButton>> gameButtons;
  PuzzleButtons m_ChallengeButtons;
  Ref<Node> m_TutorialButton;

  /// Three stars for each of the challenge's pictures.
  Images m_RewardFirst, m_RewardSecond, m_RewardThird;
  /// A mark for each, shown once it is finished.
  std::vector<Ref<Node>> m_Complete;
  std::shared_ptr<const Sprite> m_SuperStar, m_SuperStarBG, m_DefSprite;
  /// Hidden while there is a picture of the challenge left to paint.
  std::vector<Ref<Node>> m_BackGroundsSprite;
  Ref<Text> m_CurrentRewardText;
  Ref<Image> m_FillProgressBar;
  Ref<Node> m_TakeReward, m_SkipButton;
  /// It has the triggers "Stay" and "Close".
  Ref<Animator> m_CompleteChallengePanel;
  Ref<Text> m_CompletePanelRewardText;
  /// Shows how many pictures are started and not finished.
  Ref<Text> m_InProgressText;

  /// The gallery's tiles in the order in which they are shown: the three groups below, one after another.
  PuzzleButtons m_PuzzleButtons;
  PuzzleButtons m_InProgressButtons, m_NotStartedButtons, m_CompletedButtons;

  void Init();

  // The order of the gallery. The first two go on with the steps that follow them.
  void DefaultSorting();
  /// Brings the pictures of a popularity list, one name to a line, to the front of their groups.
  void GenerateRatings(std::string_view text);
  /// Remembers the ids of the first three pictures that are not started.
  void GenerateNonProgres();
  void SetSiblingIndexes();
  void Swap(const PuzzleButton& first, const PuzzleButton& second);

  // The challenge.
  void GenerateChallenge();
  /// The intro of the very first challenge.
  void ChallengeVideo();
  void InitChallenge();
  /// Does nothing unless all three pictures are finished.
  void TakeReward();
  /// Asks for an advert, which earns another challenge.
  void ShowReward();
  void RewardComplete();
  void RewardFailed() { m_IsThisReward = false; }

 private:
  void OnActive() override;
  void OnFirstFrame() override { Init(); }
  void OnInactive() override;

  void CollectTiles();
  void RetireTutorial();
  void BringForward(PuzzleButtons& group, const PuzzleButtons& ranked);

  void RestoreChallenge();
  void ClearChallenge();
  void HideChallenge();
  void ShowChallengePictures();
  void ShowStars(int slot);
  void PlayRewardEffect();
  const Images& StarsOf(int slot) const;
  int FinishedSlots() const;

  /// Where each tile stands in `m_PuzzleButtons`, so that a swap needs no search.
  std::unordered_map<const PuzzleButton*, std::size_t> positions_;
  std::optional<SaveChallenge> m_SaveChallenge;
  bool m_IsThisReward = false;
};

}  // namespace Tintaro
