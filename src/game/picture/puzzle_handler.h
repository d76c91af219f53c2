#pragma once

#include <map>
#include <string>

#include "game/picture/de_parser.h"
#include "game/picture/puzzle.h"

namespace Tintaro {

class PaintingWriter;

/// Turns imported artwork and its description into a picture that can be played. The bake runs it, on nodes
/// that are inactive.
class PuzzleHandler final : public Component {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;
  // Where the finished parts holder stands in the picture's root.
  static constexpr Vec3 kHolderPosition{-336, 398, 0};
  static constexpr float kHolderScale = 65;

  DeParser puzzleDatabase;
  /// Its children are the artwork: one sprite for each shape, and the outline.
  Ref<Node> m_PartsHolder;
  float m_PixelPerUnit = kDefaultPixelsPerUnit;
  /// Whether the artwork is placed relative to the canvas above it, rather than to the world.
  bool m_IsCanvas = true;
  Ref<Puzzle> m_Puzzle;
  Ref<PaintingWriter> m_PaintingWriter;
  bool isInited = false;

  /// Builds the picture, and then destroys this component. Throws if two sprites have one name.
  void InitPuzzleEditor();

 private:
  void EnsureComponents();
  void GenerateLayersDictionary();
  void ContourSetup();
  void RegionSetup(const LayerColor& region);
  void PuzzlePartSetup(PuzzlePart& part, const SubLayerColor& shape, int sorting_order);
  void TextSetup(PuzzlePart& part, const LayerColor& region);

  Vec2 ToUnits(Vec2 artwork) const { return Vec2(artwork.x, -artwork.y) / m_PixelPerUnit; }
  Vec3 ToWorld(Vec2 artwork) const;

  std::map<std::string, Ref<Node>, std::less<>> sprites_;
};

}  // namespace Tintaro
