#pragma once

#include "framework/klemo.h"
#include "platform/scene/component.h"

namespace Klemo {

/// Pins its node, once, to an edge or the centre of the camera's view.
class Alignment final : public Component {
 public:
  enum class vAlignment { none, top, center, bottom, centerRelative };
  enum class hAlignment { none, left, center, right, centerRelative };

  void SetAlignment();
  /// Makes both alignments `centerRelative`, with the offsets that keep the node where it is.
  void GetRelativePosition();

  /// Otherwise it aligns in its first frame.
  bool awakeApply = true;
  /// Treats both alignments as `centerRelative`.
  bool relative = false;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  /// World units; for `centerRelative`, fractions of half the view.
  float xOffset = 0;
  float yOffset = 0;

 private:
  void OnWake() override;
  void OnFirstFrame() override;
};

}  // namespace Klemo

namespace Klemo::Linker {
using Alignment = Klemo::Alignment;
}
