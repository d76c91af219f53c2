#pragma once

#include <string>

#include "game/core/scenes.h"
#include "game/painting/json_part_data.h"
#include "game/picture/puzzle.h"
#include "support/app_test.h"

namespace support {

/// Runs the whole game with its shipped content. The gallery's first-run finger is already done with, unless
/// a test sets `first_run` before it launches.
class GameTest : public AppTest {
 protected:
  // Pictures of the catalogue.
  static constexpr int kSmallPicture = 11;
  static constexpr int kLargePicture = 19;

  void Install(platform::Application& app) override;

  void LaunchToMenu();
  /// Runs until `scene` is active and the fade has lifted. Throws if that does not happen.
  void AwaitScene(Klemo::Scenes scene);
  /// Launches first if the game is not running.
  void OpenPicture(int id, Klemo::Scenes scene = Klemo::Scenes::Dorla);

  static Tintaro::Puzzle& puzzle();
  static Tintaro::ColouringPartMassive& group(int index) { return puzzle().colouringParts.at(index); }
  static int PartsLeft();
  static std::optional<Tintaro::JsonPartData> Record(int id, Klemo::Scenes scene = Klemo::Scenes::Dorla);

  /// As its palette button does.
  static void Select(Tintaro::ColouringPartMassive& group);
  /// Where a part's number is on the screen.
  static platform::Vec2 PlaceOf(const Tintaro::PuzzlePart& part);
  /// Taps there, and waits for the paint.
  void TapPart(const Tintaro::PuzzlePart& part);
  /// Selects and paints this many parts, in palette order and without touches.
  void PaintParts(int count);

  bool first_run = false;
};

}  // namespace support
