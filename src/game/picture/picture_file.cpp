/*
 * Stores a built picture as JSON and puts it back as nodes. `Build` runs `PuzzleHandler` on a
 * scratch tree and lets the `Describe` overloads write down the result; `Read` parses that JSON
 * into a plain `Picture`, checks it and returns a function that erects the nodes below a given
 * root. The keys written by `Describe` and those read by `ReadDrawn`, `ReadPart` and `ReadPicture`
 * must stay in step. Both directions make their nodes through `PictureNodes`, and both rely on the
 * outline being the first child of the parts holder.
 */
#include "game/picture/picture_file.h"

#include <set>
#include <stdexcept>

#include "game/painting/painting_writer.h"
#include "game/picture/color_json.h"
#include "game/picture/layers.h"
#include "game/picture/picture_nodes.h"
#include "game/picture/puzzle_handler.h"

namespace Tintaro::PictureFile {
namespace {

// Positions are relative to the parts holder.
struct Drawn {
  std::string name;
  Vec2 position{};
  std::shared_ptr<const Mesh> mesh;
};

struct Shape {
  Drawn drawn;
  Color color;
  int sorting_order = 0;
};

struct Part {
  std::string name;
  // Index into `Picture::groups`.
  std::size_t group = 0;
  Vec2 label_position{};
  int font_size = 1;
  std::vector<Shape> shapes;
};

// Plain values and shared meshes, with no nodes, so one `Picture` can be erected any number of
// times.
struct Picture {
  Drawn contour;
  /// Relative to the outline. Without a mesh where the artwork covers all.
  Drawn paper;
  std::vector<ColorList> groups;
  std::vector<Part> parts;
};

std::shared_ptr<const Mesh> LoadMesh(const FileFinder& files, const std::string& name) {
  const std::string* bytes = files(name + ".mesh");
  // The factor is 1 / 100, the same scale that the builder uses for positions by default. Meshes
  // and positions would no longer fit together if only one of them changed.
  auto mesh = bytes ? Mesh::Parse(*bytes, 1 / PuzzleHandler::kDefaultPixelsPerUnit) : nullptr;
  if (!mesh) throw std::invalid_argument("The mesh \"" + name + "\" is missing or damaged");
  return mesh;
}

// The name and the place can come from different nodes. A shape hangs below its mask at the mask's
// own position, so its local position says nothing and the mask's is written instead.
Json Describe(const Node& node, const Node& placed) {
  return {{"name", node.name()}, {"x", placed.local_position().x}, {"y", placed.local_position().y}};
}

Json Describe(const PuzzlePart& part, int group) {
  // `AddPart` does not move the part's node, so the label's position within the part also serves
  // as its position on the holder.
  Json json = Describe(part.node(), part.text->node());
  json.update({{"group", group}, {"font_size", part.text->font_size}, {"shapes", Json::array()}});
  for (const Ref<SublayerPart>& shape : part.sublayerParts) {
    Json& entry = json["shapes"].emplace_back(Describe(shape->node(), shape->spriteMask->node()));
    entry.update({{"color", shape->colorOfSublayer}, {"order", shape->spriteRenderer->sorting_order}});
  }
  return json;
}

Json Describe(const Puzzle& puzzle) {
  const Node& contour = puzzle.partsHolder->child(0);
  Json json = {{"contour", Describe(contour, contour)}, {"groups", Json::array()}, {"parts", Json::array()}};
  if (contour.child_count() > 0) json["contour"]["paper"] = Describe(contour.child(0), contour.child(0));
  // Parts are written group by group. That keeps the order within each group when they are
  // appended again on reading.
  for (const ColouringPartMassive& group : puzzle.colouringParts) {
    json["groups"].push_back(*group.colors);
    for (const Ref<PuzzlePart>& part : group.parts)
      json["parts"].push_back(Describe(*part, puzzle.IndexOf(group)));
  }
  return json;
}

Vec2 ReadPosition(const Json& json) { return {json.at("x").get<float>(), json.at("y").get<float>()}; }

Drawn ReadDrawn(const Json& json, const FileFinder& files) {
  return {json.at("name"), ReadPosition(json), LoadMesh(files, json.at("name"))};
}

Part ReadPart(const Json& json, const FileFinder& files) {
  Part part{json.at("name"), json.at("group"), ReadPosition(json), json.at("font_size")};
  for (const Json& shape : json.at("shapes")) {
    part.shapes.push_back({ReadDrawn(shape, files), shape.at("color"), shape.at("order")});
  }
  return part;
}

/// A picture that broke one of these rules could never be finished or restored.
void Validate(const Picture& picture) {
  std::set<std::string_view> names;
  std::set<std::size_t> groups;
  // The set views the names inside `picture`, which outlives it.
  for (const Part& part : picture.parts) {
    if (!names.insert(part.name).second) throw std::invalid_argument("Two parts are named " + part.name);
    // `at` also rejects a group index past the end of the list, by throwing `std::out_of_range`.
    if (picture.groups.at(part.group).empty() || part.shapes.empty()) {
      throw std::invalid_argument("The part " + part.name + " has no colour or no shape");
    }
    groups.insert(part.group);
  }
  // The indices are known to be in range here, so equal counts mean that each group is used. With
  // three groups and parts in groups 0, 0 and 2, the set holds two entries and the picture is
  // refused. A picture with no parts is refused too.
  if (groups.empty() || groups.size() != picture.groups.size())
    throw std::invalid_argument("A group has no parts");
}

Picture ReadPicture(const Json& json, const FileFinder& files) {
  const Json& contour = json.at("contour");
  Picture picture{.contour = ReadDrawn(contour, files), .groups = json.at("groups")};
  if (contour.contains("paper")) picture.paper = ReadDrawn(contour.at("paper"), files);
  for (const Json& part : json.at("parts")) picture.parts.push_back(ReadPart(part, files));
  Validate(picture);
  return picture;
}

PuzzlePart& Erect(const Part& recipe, Node& holder) {
  PuzzlePart& part = PictureNodes::AddPart(holder, recipe.name);
  for (const Shape& shape : recipe.shapes) {
    Node& sprite = PictureNodes::AddSprite(part.node(), shape.drawn.name, shape.drawn.mesh);
    // The sprite must be in place before `AddShape`, which puts the mask where the sprite stands.
    sprite.SetLocalPosition(shape.drawn.position);
    PictureNodes::AddShape(part, sprite, shape.color, shape.sorting_order);
  }
  PictureNodes::AddLabel(part, recipe.font_size).SetLocalPosition(recipe.label_position);
  return part;
}

void Erect(const Picture& picture, Node& root) {
  Node& holder = root.AddChild("Parts");
  holder.SetLocalPosition(PuzzleHandler::kHolderPosition);
  holder.SetLocalScale(PuzzleHandler::kHolderScale);
  holder.Add<PaintingWriter>().puzzleName = root.name();
  const Drawn& contour = picture.contour;
  // Must come before the parts: `Puzzle::InitContour` and `Describe` take the holder's first child
  // for the outline.
  Node& outline = PictureNodes::AddSprite(holder, contour.name, contour.mesh, kPictureInk);
  PictureNodes::SetUpContour(outline, contour.position);
  if (const Drawn& paper = picture.paper; paper.mesh) {
    PictureNodes::SetUpPaper(PictureNodes::AddSprite(outline, paper.name, paper.mesh), paper.position);
  }

  Puzzle& puzzle = root.Add<Puzzle>();
  puzzle.partsHolder = holder;
  // Each erected picture gets its own copy of the colour list, shared only by the parts of that
  // group. The groups must all exist before the parts are added, because a part finds its group by
  // index; `Validate` has checked that index.
  for (const ColorList& colors : picture.groups)
    puzzle.colouringParts.emplace_back(std::make_shared<ColorList>(colors));
  for (const Part& part : picture.parts)
    puzzle.colouringParts[part.group].parts.emplace_back(Erect(part, holder));
}

}  // namespace

std::string Build(const std::string& name, const DeParser& description, const FileFinder& artwork) {
  Node& root = Node::Create(name);
  // The tree is only scratch and stays inactive. Its destruction is requested before the work
  // starts, so an exception from a missing mesh or a repeated name needs no cleanup of its own.
  // The steps below rely on the nodes staying usable until this function is done.
  root.SetActive(false);
  Destroy(root);

  Node& holder = root.AddChild("Parts");
  const auto import = [&](const std::string& sprite) {
    PictureNodes::AddSprite(holder, sprite, LoadMesh(artwork, sprite));
  };
  import(description.Contour.name);
  for (const LayerColor& region : description.layerColors) {
    for (const SubLayerColor& shape : region.subLayerColors) import(shape.name);
  }

  PuzzleHandler& builder = root.Add<PuzzleHandler>();
  builder.puzzleDatabase = description;
  builder.m_PartsHolder = holder;
  // No canvas stands above this tree, so `ToWorld` must take positions straight from the artwork.
  builder.m_IsCanvas = false;
  builder.InitPuzzleEditor();
  const Ref<Puzzle> puzzle = builder.m_Puzzle;

  // The paper goes with the outline, where nothing takes it for a part.
  if (const DeParserContour& paper = description.Paper; !paper.name.empty()) {
    Node& outline = holder.child(0);
    // The paper becomes a child of the outline, so its place must be relative to it. With 100
    // pixels per unit, an outline at left 40, top 20 stands at (0.4, -0.2) and a paper at left 10,
    // top 30 at (0.1, -0.3), which gives (-0.3, -0.1).
    const Vec2 on_holder = Vec2(paper.left, -paper.top) / builder.m_PixelPerUnit;
    const Vec2 position = on_holder - Vec2(outline.local_position());
    PictureNodes::SetUpPaper(PictureNodes::AddSprite(outline, paper.name, LoadMesh(artwork, paper.name)),
                             position);
  }
  return WriteJson(Describe(*puzzle));
}

Template::Builder Read(const AssetBundle& bundle, const std::string& file) {
  const std::optional<Json> json = ParseJson(*bundle.FindFile(file));
  if (!json) throw std::invalid_argument("The picture is not JSON");
  const FileFinder files = [&bundle](const std::string& name) { return bundle.FindFile(name); };
  // The JSON is read and the meshes are loaded here, not when the template is used. Damage
  // therefore shows up at once, and the returned function holds the picture itself and no
  // reference to the bundle.
  return [picture = ReadPicture(*json, files)](Node& root) { Erect(picture, root); };
}

}  // namespace Tintaro::PictureFile
