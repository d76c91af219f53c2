#pragma once

#include "content/layout.h"

namespace Tintaro {
class BasicUIButtons;
}

namespace content {

/// The scene in which a picture is painted.
void BuildPaintingScene(Scene& scene);
/// The same, with the finger that teaches the game and no booster but the lamp.
void BuildTutorialScene(Scene& scene);

/// The painting scene while it is being built: what each of its pieces may add to.
struct PaintingScene {
  /// In the picture's world. The camera's home is at the origin. Against the closest zoom, an orthographic
  /// size of 0.1, this makes that zoom some four to five times home: the numbers of the parts around read
  /// well and the smallest part takes a finger, while the numbers come out as soon as the player zooms in.
  static constexpr Vec2 kSheetSize{0.45f, 0.54f};
  /// On any screen the sheet is this large at home, and this far above the middle, in canvas units.
  static constexpr Vec2 kSheetSizeOnScreen{680, 816};
  static constexpr float kSheetLift = 60;
  static constexpr float kWorldPerCanvasUnit = kSheetSize.x / kSheetSizeOnScreen.x;

  // In canvas units, from the edges of the safe area.
  static constexpr float kTopBarHeight = 150;
  static constexpr float kBannerRoom = 104;
  static constexpr float kPaletteHeight = 156;
  /// How far the trays behind the top bar and the palette reach out of it, so that only one edge shows.
  static constexpr float kTrayOverhang = 200;

  /// The node layer that only the interface camera shows.
  static constexpr int kInterfaceLayer = 5;
  /// So small that the strip in which palette buttons count as visible reaches far beyond the screen: it is
  /// looked at only now and then, and a flung palette must not outrun it.
  static constexpr float kInterfaceOrthoSize = 3;
  /// The picture's camera is at depth 0.
  static constexpr float kInterfaceDepth = 10;

  Scene& scene;
  bool is_tutorial;
  /// The main camera. It shows node layer 0 and the picture's own layers.
  Camera& picture_camera;
  Camera& interface_camera;
  /// Stays active, for the components that only listen to the hub.
  Node& logic;
  /// The interface camera's canvas. What is added to it covers all of the following.
  Node& canvas;
  /// Covers the screen, above the picture and below the controls.
  Node& effects;
  /// Covers the safe area until the picture is finished.
  Node& in_game;
  /// Covers it from then on. The middle and the left of its top bar are free.
  Node& finish;
  Tintaro::BasicUIButtons& buttons;
};

}  // namespace content
