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
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnInactive() override;
  void ContentMoved(Vec2) { LookForThumbnails(1); }
  /// In each of the next `frames` frames at least.
  void LookForThumbnails(int frames) { thumbnail_passes_ = std::max(thumbnail_passes_, frames); }

  template <class Test>
  void ShowOnly(Test passes);
  void ScrollToTop();
  /// Those of the tiles in view, and a few of those beyond its edges; without a scroll view, all.
  void ShowThumbnailsNearView();

  /// Whenever the tiles may have moved. Their places are read before the frame's layout, so where the tiles
  /// are sorted or filtered, the places that follow are only known in the next frame.
  int thumbnail_passes_ = 0;
};

}  // namespace Tintaro
