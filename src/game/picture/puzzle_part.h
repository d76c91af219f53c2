#pragma once

#include <string>
#include <vector>

#include "game/picture/color_list.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/scene/node.h"

namespace Tintaro {

class PuzzlePart;

/// One shape of a part. It is white until it is painted.
class SublayerPart final : public Component {
 public:
  Ref<PuzzlePart> puzzlePart;
  Ref<SpriteRenderer> spriteRenderer;
  /// Lets the highlight show on the shape.
  Ref<SpriteMask> spriteMask;
  Color colorOfSublayer;

  /// False turns the shape white again.
  void Paint(bool isInColor);
  void OutLineController(bool isEnable);

  void PartPaint();
  void PartPaintPart();

 private:
  void OnFirstFrame() override;

  void SetHighlighted(bool highlighted);
};

/// One numbered region of a picture.
class PuzzlePart final : public Component {
 public:
  SharedColors colorsOfPart = std::make_shared<ColorList>();
  /// Shows the number. Its font size is also the zoom from which it shows.
  Ref<TextMesh> text;
  bool isColoured = false;
  std::string nameOfPart;
  std::vector<Ref<SublayerPart>> sublayerParts;

  /// Joins the group with this number and these colours.
  void Init(int ID, SharedColors colors);

  /// As a tap does: with a sound, and only if its colour is the selected one.
  void Paint();
  /// As the brush and the bomb do: whatever is selected.
  void PaintPart();
  /// For a part that was saved: the hub hears nothing.
  void LoadPaint();
  /// For the replay: changes only how it looks. True turns it white.
  void PaintPart(bool isInDefault);

  /// Switches the highlight of an unpainted part.
  void Outline(bool isEnable);

 private:
  void OnWake() override;
  void OnActive() override;
  void OnInactive() override;

  void OnZoom(float ort);
  void ResetPosition() { node().SetPosition(Vec3(m_DefPos, 0)); }

  float m_SizeOfText = 0;
  float m_MaxOrt = 0;
  Vec2 m_DefPos{};
};

}  // namespace Tintaro
