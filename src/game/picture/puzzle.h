#pragma once

#include <deque>
#include <vector>

#include "game/picture/puzzle_part.h"
#include "game/util/animation_controller.h"

namespace Tintaro {

/// One number of the palette: the parts that share a colour list.
struct ColouringPartMassive : Object {
  explicit ColouringPartMassive(SharedColors shared) : colors(std::move(shared)) {}

  SharedColors colors;
  bool isCompleteColor = false;
  /// Those that are still unpainted.
  std::vector<Ref<PuzzlePart>> parts;
};

/// The root of a picture: its outline, and its parts in their colour groups.
class Puzzle final : public Component {
 public:
  using Groups = std::deque<ColouringPartMassive>;

  /// Holds the outline, as its first child, and every part.
  Ref<Node> partsHolder;
  int index = 0;
  /// With an intro, the parts show only once it has played.
  bool m_IsAnimationAvailable = false;
  Ref<AnimationController> m_AnimationController;

  /// In palette order: a group's number is its place plus one.
  Groups colouringParts;
  /// The groups as they were before anything was painted.
  Groups defParts;

  /// Sets up the outline and the numbers, once.
  void Start();
  /// Begins the picture with this id.
  void Init(int id);

  /// The first live group of these colours; null if there is none.
  ColouringPartMassive* FindGroup(const ColorList& colours);
  /// The first group that is not complete; null if there is none.
  ColouringPartMassive* FirstUnfinishedGroup();
  /// A live group's place in the palette; -1 for any other.
  int IndexOf(const ColouringPartMassive& group) const;

  /// How many parts of these colours are left.
  int CalculateColor(const ColorList& colours) const;
  /// How many there are in all.
  int CalculateColorDef(const ColorList& colours) const;

  /// Moves the highlight to this group.
  void ChangeColor(ColouringPartMassive& group);

 private:
  void OnFirstFrame() override { Start(); }
  void OnActive() override;
  void OnInactive() override;

  void InitContour();
  void InitParts();
  void EndIntro();
  void Outline(const SharedColors& colors, bool highlighted);

  SharedColors m_ColorTemp;
  bool started_ = false;
};

}  // namespace Tintaro
