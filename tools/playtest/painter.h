#pragma once

#include "game/picture/puzzle.h"
#include "playtest/phone.h"

namespace playtest {

/// Paints the open picture as a child does: it taps a colour in the palette and then the parts of that
/// colour, and moves the picture or the palette with a finger when what it wants is out of reach. Where a
/// tap does nothing, as while the tutorial teaches, it tries the next colour, and at last the lamp.
class Painter {
 public:
  explicit Painter(Phone& phone) : phone_(phone) {}

  /// Paints this many parts, or every part that is left. Throws a `Failure` once no tap paints.
  void Paint(int most = -1);
  /// Chooses, in the palette, the first colour that has parts left. Returns its parts, or null if none could
  /// be chosen.
  Tintaro::ColouringPartMassive* ChooseAColour();
  /// Waits for the panel that ends a finished picture.
  void AwaitFinish();
  /// Of the open picture.
  static int PartsLeft();

 private:
  /// Returns whether a part of the chosen colour was painted.
  bool PaintChosen();
  /// Returns whether a colour other than the chosen one could be chosen.
  bool ChooseAnother();
  bool Choose(Tintaro::ColouringPartMassive& group);
  /// Returns whether the lamp was there to be used. It is used once.
  bool UseLamp();
  /// Drags the picture until the part is on the screen, clear of the interface, and returns where it went.
  Vec2 BringIntoReach(Tintaro::PuzzlePart& part);
  /// Swipes the palette until the button is in reach; returns false if it stays out of reach.
  bool BringIntoReach(Node& button);

  Phone& phone_;
  bool lamp_used_ = false;
};

}  // namespace playtest
