/*
 * Makes the nodes of a picture and gives them their layers, sorting and components, for the
 * builder and for the restored template alike. `Install` must run first, because `AddLabel` loads
 * the template it registers. A shape takes three steps in order: `AddSprite` makes the node, the
 * caller places it, and `AddShape` ties it to a part from `AddPart`.
 */
#include "game/picture/picture_nodes.h"

#include "game/picture/layers.h"
#include "platform/graphics/sorting_layers.h"
#include "platform/physics/collider.h"
#include "platform/scene/resources.h"

namespace Tintaro::PictureNodes {
namespace {

constexpr char kLabelTemplate[] = "Tintaro/Prefabs/PartText";
constexpr float kLabelShrink = 10;
/// After the shrink, one step of font size is an em of about 25 pixels of the artwork: enough to read at the
/// first step in from home, where the numbers come out.
constexpr float kLabelCharacterSize = 2.6f;

void BuildLabel(Node& root) {
  TextMesh& label = root.Add<TextMesh>();
  label.character_size = kLabelCharacterSize;
  label.color = kPictureInk;
}

}  // namespace

void Install(Application& app) {
  for (const auto name : {kHighlightedShapes, kHighlightPattern, kPlainShapes, kContour, kLabels}) {
    SortingLayers::Add(name);
  }
  app.AddTemplate(kLabelTemplate, &BuildLabel);
}

Node& AddSprite(Node& holder, std::string name, std::shared_ptr<const Mesh> mesh, Color color) {
  Node& node = holder.AddChild(std::move(name));
  SpriteRenderer& renderer = node.Add<SpriteRenderer>();
  renderer.sprite = Sprite::FromMesh(std::move(mesh));
  renderer.color = color;
  return node;
}

void SetUpContour(Node& contour, Vec2 local_position) {
  contour.SetLocalPosition(Vec3(local_position, 0));
  contour.layer = kContourLayer;
  // The renderer is optional here, but `SetUpPaper` needs one.
  if (const auto renderer = contour.Get<SpriteRenderer>()) {
    renderer->SetSortingLayerName(kContour);
    renderer->sorting_order = 0;
  }
}

void SetUpPaper(Node& paper, Vec2 local_position) {
  SetUpContour(paper, local_position);
  // The outline has order 0 in the same sorting layer, so -1 puts the paper beneath it. This has
  // to follow `SetUpContour`, which sets the order to 0.
  paper.Get<SpriteRenderer>()->sorting_order = -1;
}

PuzzlePart& AddPart(Node& holder, const std::string& name) {
  PuzzlePart& part = holder.AddChild(name).Add<PuzzlePart>();
  part.nameOfPart = name;
  return part;
}

void AddShape(PuzzlePart& part, Node& sprite, Color color, int sorting_order) {
  SpriteRenderer& renderer = *sprite.Get<SpriteRenderer>();
  renderer.mask_interaction = MaskInteraction::None;
  renderer.SetSortingLayerName(kPlainShapes);
  renderer.sorting_order = sorting_order;
  sprite.layer = kShapeLayer;
  // The collider takes the sprite's own mesh, so its outline is that of the drawn shape.
  sprite.Add<PolygonCollider>().mesh = renderer.sprite->mesh;

  SpriteMask& mask = part.node().AddChild("Mask of layer: " + sprite.name()).Add<SpriteMask>();
  mask.sprite = renderer.sprite;
  // Off until `SublayerPart` highlights the shape.
  mask.SetEnabled(false);
  // The mask moves to the sprite before the sprite becomes its child. The mask's local position
  // then holds the shape's place within the part, which is what gets written to the picture's
  // file.
  mask.node().SetPosition(sprite.position());
  sprite.SetParent(mask.node());

  SublayerPart& shape = sprite.Add<SublayerPart>();
  shape.puzzlePart = part;
  shape.spriteRenderer = renderer;
  shape.spriteMask = mask;
  shape.colorOfSublayer = color;
  part.sublayerParts.emplace_back(shape);
  // Gathers one entry per shape, repeats included, until `PuzzlePart::Init` replaces the list with
  // the one its group shares.
  part.colorsOfPart->push_back(color);
}

Node& AddLabel(PuzzlePart& part, int font_size) {
  Node& label = Resources::LoadTemplate(kLabelTemplate)->Instantiate(part.node());
  // Divides the scale that the template gave, so a scale of 1 becomes 0.1. The position is left to
  // the caller.
  label.SetLocalScale(label.local_scale() / kLabelShrink);
  label.layer = kLabelLayer;
  part.text = label.Get<TextMesh>();
  part.text->font_size = font_size;
  part.text->SetSortingLayerName(kLabels);
  part.text->sorting_order = 1;
  return label;
}

}  // namespace Tintaro::PictureNodes
