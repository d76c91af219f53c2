#pragma once

#include "menu/gallery/puzzle_button.h"

namespace Tintaro {

/// Picks the two pictures that the finish panel offers next, and then switches the panel off until the
/// picture is finished.
class WinPanel final : public Component {
 public:
  PuzzleButtons m_RecommendationButtons;
  /// Hidden if there is nothing to offer.
  Ref<Node> m_ReccomendationPanel;

  void Init();
  void SetButton(PuzzleButton& tile, int id);

 private:
  void OnFirstFrame() override { Init(); }
};

}  // namespace Tintaro
