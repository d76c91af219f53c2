#pragma once

#include "menu/gallery/puzzle_button.h"
#include "platform/scene/template.h"
#include "platform/ui/scroll_rect.h"

namespace Tintaro {

/// Holds the gallery's tiles, and shows those that the chosen filter lets through.
class PuzzleButtonsManager final : public Component {
 public:
  /// The first one of the scene to wake.
  static Ref<PuzzleButtonsManager> instance();

  Ref<const Template> _lockImageTemplate;
  Ref<ParticlesPool> _particlesPool;
  /// If empty, the active tiles on and below its node.
  PuzzleButtons m_PuzzleButtons;
  /// If not set, the one on its node.
  Ref<ScrollRect> _scrollRect;

  const PuzzleButtons& puzzleButtons() const { return m_PuzzleButtons; }

  /// One of the four below, and then back to the top.
  void FilterClick(FilterImage filter);
  void All();
  void InProgress();
  void Completed();
  /// Shows the tiles of one category.
  void FilterCheck(FilterImage filter);

 private:
  void OnWake() override;
  void OnActive() override;
  void OnFirstFrame() override { ScrollToTop(); }
  void OnInactive() override;

  template <class Test>
  void ShowOnly(Test passes);
  void ScrollToTop();
};

}  // namespace Tintaro
