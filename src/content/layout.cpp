/*
 * Supplies the blocks that screens are put together from: the camera, the canvas, and groups that
 * fill their parent until told otherwise. The `detail` functions then change a part through its
 * anchors, and where a surrounding row or column matters also through its `LayoutElement`.
 */
#include "content/layout.h"

#include "framework/ui/safe_area.h"
#include "platform/ui/event_system.h"

namespace content {
namespace {

constexpr Vec3 kCameraPosition{0, 0, -10};

// Called for each canvas, so a second canvas in the scene finds the event system of the first.
// Only root nodes are looked at.
void EnsureEventSystem(Scene& scene) {
  for (const Node& root : scene.roots()) {
    if (root.Get<EventSystem>()) return;
  }
  scene.AddRoot("EventSystem").Add<EventSystem>();
}

template <class Line>
Line& AddLine(Part parent, std::string name, float spacing) {
  Line& line = Group(parent, std::move(name)).Add<Line>();
  line.spacing = spacing;
  line.child_alignment = TextAnchor::MiddleCenter;
  // Without expansion the children keep their own sizes and stay together in the middle, rather
  // than sharing out the spare room.
  line.expand_child_width = false;
  line.expand_child_height = false;
  return line;
}

}  // namespace

Camera& MainCamera(Scene& scene, Color background) {
  Node& node = scene.AddRoot("Main Camera");
  node.tag = Camera::kMainTag;
  node.SetLocalPosition(kCameraPosition);
  Camera& camera = node.Add<Camera>();
  camera.background_color = background;
  return camera;
}

Node& ScreenCanvas(Scene& scene, std::string name, int sorting_order) {
  EnsureEventSystem(scene);
  Node& node = scene.AddRoot(std::move(name));
  node.rect().SetSizeDelta(theme::kReferenceScreen);
  node.Add<Canvas>().sorting_order = sorting_order;
  node.Add<CanvasScaler>().reference_resolution = theme::kReferenceScreen;
  node.Add<GraphicRaycaster>();
  return node;
}

Node& Group(Part parent, std::string name) {
  Node& group = parent->AddChild(std::move(name));
  group.rect().Stretch();
  return group;
}

Node& SafeArea(Part parent) {
  return Group(parent, "SafeArea").Add<Klemo::Utility::SafeAreaContainer>().node();
}

HorizontalLayoutGroup& Row(Part parent, std::string name, float spacing) {
  return AddLine<HorizontalLayoutGroup>(parent, std::move(name), spacing);
}

VerticalLayoutGroup& Column(Part parent, std::string name, float spacing) {
  return AddLine<VerticalLayoutGroup>(parent, std::move(name), spacing);
}

void detail::Resize(Part part, Vec2 size) {
  RectTransform& rect = part->rect();
  // Between separate anchors the size is added to the span: in a parent 1000 wide, a stretched
  // part given 360 would be 1360 wide. With both anchors at one point it is 360.
  if (rect.anchor_min() != rect.anchor_max()) rect.SetAnchors(kCentre, kCentre);
  rect.SetSizeDelta(size);
  auto& element = part->GetOrAdd<LayoutElement>();
  // Equal minimum and preferred sizes keep a row or column from squeezing the part.
  element.min_width = element.preferred_width = size.x;
  element.min_height = element.preferred_height = size.y;
}

void detail::Place(Part part, Vec2 point, Vec2 offset) {
  RectTransform& rect = part->rect();
  rect.SetAnchors(point, point);
  // With the pivot at the same point, `offset` runs from the parent's corner to the part's own:
  // {1, 1} with {-20, -20} leaves a gap of 20 at the top right.
  rect.SetPivot(point);
  rect.SetAnchoredPosition(offset);
}

void detail::Stretch(Part part, Padding margins) {
  part->rect().SetAnchors(kBottomLeft, kTopRight);
  // Offsets count rightwards and upwards, so the right and top margins are negated to point
  // inwards.
  part->rect().SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
  part->GetOrAdd<LayoutElement>().ignore_layout = true;
}

// For the top edge {0.5, 1}, `inwards` is {0, -1}, `across` {0, 1} and `half_length` {0.5, 0}. The
// anchors become {0, 1} and {1, 1}: full width, `thickness` high, moved down by `inset`.
void detail::Dock(Part part, Vec2 edge, float thickness, float inset) {
  const Vec2 inwards = 2.0f * (kCentre - edge);
  const Vec2 across = glm::abs(inwards);
  const Vec2 half_length = (1.0f - across) / 2.0f;
  RectTransform& rect = part->rect();
  rect.SetAnchors(edge - half_length, edge + half_length);
  rect.SetPivot(edge);
  rect.SetSizeDelta(across * thickness);
  rect.SetAnchoredPosition(inwards * inset);
}

void detail::Hug(Part part, bool width) {
  auto& fitter = part->GetOrAdd<ContentSizeFitter>();
  fitter.vertical = ContentSizeFitter::Fit::PreferredSize;
  // Without `width`, the horizontal fit stays as it was.
  if (width) fitter.horizontal = ContentSizeFitter::Fit::PreferredSize;
}

}  // namespace content
