/*
 * Builds parts, labels and colour groups from the artwork's sprites and the description.
 * `InitPuzzleEditor` indexes the sprites by name, places the outline, then turns each region into
 * a part whose shapes are looked up in that index. Positions go from artwork pixels to units
 * through `ToUnits`, and `ToWorld` adds the canvas where there is one.
 */
#include "game/picture/puzzle_handler.h"

#include <stdexcept>

#include "game/painting/painting_writer.h"
#include "game/picture/layers.h"
#include "game/picture/picture_nodes.h"
#include "platform/ui/canvas.h"

namespace Tintaro {

void PuzzleHandler::InitPuzzleEditor() {
  EnsureComponents();
  m_Puzzle->colouringParts.clear();
  // Has to run before the regions are set up, since they add part nodes to the same holder and
  // move sprites out of it.
  GenerateLayersDictionary();
  ContourSetup();
  for (const LayerColor& region : puzzleDatabase.layerColors) {
    if (region.layerName != kContour) RegionSetup(region);
  }
  // The holder is placed and scaled last. The steps before set world positions, which would
  // otherwise be converted through the scale of 65 and come out far too small.
  m_PartsHolder->SetLocalPosition(kHolderPosition);
  m_PartsHolder->SetLocalScale(kHolderScale);
  isInited = true;
  Destroy(this);
}

void PuzzleHandler::EnsureComponents() {
  m_Puzzle = node().Get<Puzzle>();
  if (!m_Puzzle) {
    m_Puzzle = node().Add<Puzzle>();
    m_Puzzle->partsHolder = m_PartsHolder;
  }
  m_PaintingWriter = m_PartsHolder->Get<PaintingWriter>();
  if (!m_PaintingWriter) {
    m_PaintingWriter = m_PartsHolder->Add<PaintingWriter>();
    m_PaintingWriter->puzzleName = node().name();
  }
}

void PuzzleHandler::GenerateLayersDictionary() {
  sprites_.clear();
  for (Node& sprite : m_PartsHolder->children()) {
    if (sprites_.emplace(sprite.name(), sprite).second) continue;
    throw std::invalid_argument("Two sprites are named \"" + sprite.name() + "\"");
  }
}

void PuzzleHandler::ContourSetup() {
  const DeParserContour& contour = puzzleDatabase.Contour;
  const auto sprite = sprites_.find(kContour);
  if (sprite == sprites_.end() || contour.name != kContour) return;
  PictureNodes::SetUpContour(*sprite->second, ToUnits({contour.left, contour.top}));
}

void PuzzleHandler::RegionSetup(const LayerColor& region) {
  PuzzlePart& part = PictureNodes::AddPart(*m_PartsHolder, region.layerName);
  // Three shapes get the orders 3, 2 and 1. A shape without a sprite still uses up its number.
  int sorting_order = static_cast<int>(region.subLayerColors.size());  // the first shape is drawn on top
  for (const SubLayerColor& shape : region.subLayerColors) PuzzlePartSetup(part, shape, sorting_order--);
  TextSetup(part, region);

  // Regions whose colours match by RGB share one group. A new colour goes to the end, so the
  // palette follows the order in which colours first appear.
  ColouringPartMassive* group = m_Puzzle->FindGroup(region.colors);
  if (!group) group = &m_Puzzle->colouringParts.emplace_back(std::make_shared<ColorList>(region.colors));
  group->parts.emplace_back(part);
}

void PuzzleHandler::PuzzlePartSetup(PuzzlePart& part, const SubLayerColor& shape, int sorting_order) {
  const auto sprite = sprites_.find(shape.name);
  // A shape without a sprite is left out. If that leaves a part with no shapes, `Validate` refuses
  // the picture when it is read.
  if (sprite == sprites_.end()) return;
  sprite->second->SetPosition(ToWorld(shape.partPos));
  PictureNodes::AddShape(part, *sprite->second, shape.color, sorting_order);
}

void PuzzleHandler::TextSetup(PuzzlePart& part, const LayerColor& region) {
  // In the default rounding mode 12.5 gives 12 and 13.5 gives 14.
  const int font_size = static_cast<int>(std::lrint(region.sizeOfText));  // halves go to the even neighbour
  PictureNodes::AddLabel(part, font_size).SetPosition(ToWorld(region.textPos));
}

Vec3 PuzzleHandler::ToWorld(Vec2 artwork) const {
  // The artwork's y runs downwards, so it changes sign: at 100 pixels per unit (250, 120) becomes
  // (2.5, -1.2). On a canvas at (10, 0) with scale 2 the same point lands at (15, -2.4).
  if (!m_IsCanvas) return Vec3(ToUnits(artwork), 0);
  const Node& canvas = node().GetInParents<Canvas>()->node();
  return canvas.position() + Vec3(Vec2(canvas.local_scale()) * ToUnits(artwork), 0);
}

}  // namespace Tintaro
