#pragma once

#include <string>

#include "game/boosters/boosters.h"
#include "game/core/global_settings.h"
#include "game/picture/puzzle.h"

namespace Tintaro {

/// Puts the loaded picture into the painting scene, holds the selected colour, and keeps the books as parts
/// are painted. Without a loaded picture it does nothing.
class PuzzleController final : public Component {
 public:
  static Ref<PuzzleController> instance();

  /// The picture is made below this.
  Ref<Node> m_ParentCanvas;

  Ref<Puzzle> currentPuzzle;
  /// The selected group's own list; an empty one until a colour is picked, and null without a picture.
  SharedColors currentColor;

  const GlobalSettings& globalSettings() const;

  bool IsСolorSelect() const { return currentColor && !currentColor->empty(); }
  bool IsSelected(const ColorList& colours) const;
  /// The share of the parts that is still unpainted.
  float ColouringProgress() const;
  bool CheckForComplete() const;

 private:
  void OnWake() override;
  void OnActive() override;
  void OnFirstFrame() override;
  void OnInactive() override;

  void InitGame(int id);
  void ChangeColor(ColouringPartMassive& group) { currentColor = group.colors; }
  void PaintPart(PuzzlePart& part);
  void LoadPart(PuzzlePart& part);
  void StopUseBooster(Boosters booster);

  /// Returns the group that the part has left, if it had one.
  ColouringPartMassive* TakeFromGroup(PuzzlePart& part);
  void CompleteColor(const ColouringPartMassive& group, const ColorList& colours);
  ColouringPartMassive* NextUnfinishedGroup(const ColouringPartMassive& finished);

  bool m_IsTutorialScene = false;
};

}  // namespace Tintaro
