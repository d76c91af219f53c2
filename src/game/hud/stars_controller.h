#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/records/save_challenge.h"
#include "game/util/panel_visible_jump.h"
#include "platform/ui/image.h"

namespace Tintaro {

/// Pops in a finished picture's stars, one to three by its grade. If the picture is one of the challenge's
/// and its slot has no super-star yet, one flies from the stars into that slot of the challenge panel.
class StarsController final : public Component {
 public:
  // In seconds, of game time.
  static constexpr float kStarPop = 0.5f;
  static constexpr float kStarPause = 0.1f;
  static constexpr float kBeforeSuperStar = 0.25f;
  static constexpr float kSuperStarFlight = 1;

  /// In grade order; each has a particle system below it.
  std::vector<Ref<Image>> m_RewardColouredImages;
  /// These grow in as the stars appear.
  std::vector<Ref<Image>> m_RewardTransforms;
  Ref<PanelVisibleJump> m_starsPanelVisibleController;
  /// The challenge panel's slots, in slot order.
  std::vector<Ref<Image>> m_ColouredBGOnPanels;
  std::shared_ptr<const Sprite> m_SuperStarSprite;

  /// From 1; 0 when the picture is not in the challenge.
  int challenge_slot() const { return m_NumberOfPuzzle; }

 private:
  void OnActive() override;
  void OnInactive() override;

  void Load(int id);
  void Complete(int id);
  void SuperStar();
  void FlySuperStar();
  void LandSuperStar();

  std::string m_NameScene;
  int m_Id = 0;
  std::optional<SaveChallenge> m_SaveChallenge;
  int m_NumberOfPuzzle = 0;
  int m_Task = 0;
  Ref<Image> super_star_;
};

}  // namespace Tintaro
