/*
 * Builds UI nodes in layers: `AddObject` makes the child, `Place` writes its rectangle, and the
 * builders of texts, rows and controls add their components on top of that. Buttons, toggles,
 * input fields and scroll views start from the same coloured plate, and their captions, like the
 * other texts, pass through one overload of `AddText` that fixes the look. Plates and rows made
 * without a placement leave their position and size to the caller or to a layout group above them.
 */
#include "framework/ui/canvas_constructor.h"

#include "framework/runtime/service_container.h"
#include "platform/core/static.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"

namespace Klemo {
namespace {

using Placement = CanvasConstructor::Placement;

constexpr Color kControlColor = Color::Hex(0xBEC8C8);
constexpr Color kKnobOnColor = Color::Hex(0x96DCA0);
constexpr Color kKnobOffColor = Color::Hex(0xD7A0A0);
constexpr Color kScrollViewColor{0.8f, 0.8f, 0.8f, 0.3f};

constexpr int kSimpleCanvasOrder = -500;
constexpr float kSimpleCanvasSide = 700;
constexpr float kRowSpacing = 10;
constexpr float kRowMargin = 5;

/// Plain fonts for plain windows, the first that is installed; where none is, the game's own.
constexpr std::string_view kPlainFonts[] = {"Arial.ttf", "LegacyRuntime.ttf"};

// The search runs in the constructor, so that the single instance behind `defaultFont` holds the
// result and later texts need not ask the font port again.
struct DefaultFont {
  FontId font = kGameFont;

  DefaultFont() {
    for (const std::string_view file : kPlainFonts) {
      if (const auto found = GetPort<FontPort>().FindFont(file)) {
        font = *found;
        return;
      }
    }
  }
};

// `size_delta` is added to the span between the anchors. With anchors at opposite corners a zero
// delta fills the parent; with anchors that coincide on an axis, the delta is the size itself.
void Place(Node& node, const Placement& placement) {
  RectTransform& rect = node.rect();
  rect.SetPivot(placement.pivot);
  rect.SetAnchors(placement.anchors.min, placement.anchors.max);
  rect.SetAnchoredPosition(placement.position);
  rect.SetSizeDelta(placement.size_delta);
}

Node& AddPlate(std::string name, Node& parent, Color color) {
  Node& plate = CanvasConstructor::AddObject(std::move(name), parent);
  plate.Add<Image>().color = color;
  return plate;
}

// The default placement stretches the caption over the whole control, whatever size that is given
// later.
Text& AddCaption(Node& control, std::string label) {
  Text& caption = CanvasConstructor::AddText(control, Placement());
  caption.text = std::move(label);
  return caption;
}

}  // namespace

// The knob fills one half of the toggle: on gives anchors from 0 to 0.5, the left half, and off
// gives 0.5 to 1, the right. The look changes before the event goes out, so a listener finds the
// toggle already up to date.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  const float left = isOn ? 0 : 0.5f;
  background->rect().SetAnchors({left, 0}, {left + 0.5f, 1});
  background->color = isOn ? kKnobOnColor : kKnobOffColor;
  OnChangeEvent(*this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string nameObj)
    : CanvasConstructor(std::move(nameObj), ServiceContainer::canvas()) {}

CanvasConstructor::CanvasConstructor(std::string nameObj, Node& canvas)
    : baseObject(AddObject(std::move(nameObj), canvas, Placement())) {}

// Taps reach the controls of a canvas only with a raycaster on it and an event system in the
// scene, so both are seen to here.
Canvas& CanvasConstructor::CreateCanvas(std::string nameObj, RenderMode renderMode) {
  Node& node = Node::Create(std::move(nameObj));
  node.Add<CanvasScaler>();
  node.Add<GraphicRaycaster>();
  Canvas& canvas = node.Add<Canvas>(renderMode);
  CreateEventSystemIfNotExist();
  return canvas;
}

Node& CanvasConstructor::CreateCanvas(std::string nameObj, RenderMode renderMode, int sortingOrder) {
  Canvas& canvas = CreateCanvas(std::move(nameObj), renderMode);
  canvas.sorting_order = sortingOrder;
  return canvas.node();
}

Node& CanvasConstructor::CreateSimpleCanvas() {
  Node& canvas = CreateCanvas("SimpleCanvas", RenderMode::ScreenSpaceOverlay, kSimpleCanvasOrder);
  // One number fills both axes: the reference is a square of 700 by 700 units.
  canvas.Get<CanvasScaler>()->reference_resolution = Vec2(kSimpleCanvasSide);
  canvas.Get<Canvas>()->Fit();
  return canvas;
}

void CanvasConstructor::CreateEventSystemIfNotExist() {
  if (!EventSystem::current()) Node::Create("EventSystem").Add<EventSystem>();
}

// Goes by way of `rect()`, so that the node handed back has its rectangle.
Node& CanvasConstructor::AddObject(std::string name, Node& parent) {
  return parent.AddChild(std::move(name)).rect().node();
}

Node& CanvasConstructor::AddObject(std::string name, Node& parent, const Placement& placement) {
  Node& node = AddObject(std::move(name), parent);
  Place(node, placement);
  return node;
}

// Both anchors lie on the parent's top edge, so the width follows the parent while `height` is
// taken as it is. The pivot at the top middle makes `positionY` the distance to the upper edge of
// the line, negated because y grows upwards. A height of 40 at 100 covers the strip from 100 to
// 140 units below the top.
Placement CanvasConstructor::Line(float height, float positionY) {
  return {.anchors = {{0, 1}, {1, 1}},
          .position = {0, -positionY},
          .size_delta = {0, height},
          .pivot = {0.5f, 1}};
}

// The margin counts on both sides: a row 50 units high leaves 40 for its children.
Node& CanvasConstructor::AddHorizontal(Node& parent) {
  auto& row = AddObject("Horizontal", parent).Add<HorizontalLayoutGroup>();
  row.spacing = kRowSpacing;
  row.padding = Padding::All(kRowMargin);
  return row.node();
}

Node& CanvasConstructor::AddHorizontal(Node& parent, float height, float positionY) {
  Node& row = AddHorizontal(parent);
  Place(row, Line(height, positionY));
  return row;
}

Node& CanvasConstructor::AddVertical(Node& parent) {
  return AddObject("Vertical", parent).Add<VerticalLayoutGroup>().node();
}

FontId CanvasConstructor::defaultFont() { return Static<DefaultFont>::Get().font; }

// The other overloads end here. With `best_fit` the letters follow the rectangle, which is why
// callers give a height and no font size.
Text& CanvasConstructor::AddText(Node& parent, const Placement& placement) {
  Text& text = AddObject("Text", parent, placement).Add<Text>();
  text.font = defaultFont();
  text.best_fit = true;
  text.color = kBlack;
  text.alignment = TextAnchor::MiddleCenter;
  return text;
}

// `height` is the text's own height only if both anchors have the same y; otherwise it adds to the
// span between them. In a parent 200 high, anchors from 0.5 to 1 and a height of -10 give 90.
Text& CanvasConstructor::AddText(Node& parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
  return AddText(parent, {.anchors = {anchorMin, anchorMax}, .size_delta = {0, height}});
}

Text& CanvasConstructor::AddText(std::string label, Node& parent, float height, float positionY) {
  Text& text = AddText(parent, Line(height, positionY));
  text.text = std::move(label);
  return text;
}

Button& CanvasConstructor::AddButton(Node& parent, std::string label, Action<> onClick) {
  Button& button = AddPlate("Button", parent, kControlColor).Add<Button>();
  AddCaption(button.node(), std::move(label));
  button.on_click += std::move(onClick);
  return button;
}

Toggle& CanvasConstructor::AddToggle(Node& parent, std::string label, bool isOn,
                                     Action<ChangeToggle&, bool> onChange) {
  Node& node = AddPlate("Toggle", parent, kControlColor);
  Toggle& toggle = node.Add<Toggle>();
  ChangeToggle& holder = node.Add<ChangeToggle>();
  holder.toggle = toggle;
  // Made before the caption, because later children are drawn over earlier ones and the knob would
  // otherwise cover the label.
  holder.background = AddObject("Flag", node, Placement()).Add<Image>();
  holder.label = AddCaption(node, std::move(label));

  toggle.target_graphic = holder.background;
  // The order from here on matters. The state is set before the holder listens, so the knob is
  // placed by calling `OnChange` directly, which works whether or not the state was a change. The
  // caller's action joins after that call, or it would run for the initial state.
  toggle.SetIsOn(isOn);
  toggle.on_value_changed += {&holder, &ChangeToggle::OnChange};
  holder.OnChange(isOn);
  holder.OnChangeEvent += std::move(onChange);
  return toggle;
}

// The content hangs from the top of the view and shares its width, so there is only height to
// scroll. The mask cuts off what reaches beyond the plate.
Node& CanvasConstructor::AddRectView(Node& parent, float contentHeight) {
  Node& view = AddPlate("RectView", parent, kScrollViewColor);
  view.rect().SetPivot({0.5f, 1});
  view.Add<Mask>();
  Node& content = AddObject("Content", view, Line(contentHeight, 0));

  ScrollRect& scroll = view.Add<ScrollRect>();
  scroll.horizontal = false;
  scroll.viewport = view.rect();
  scroll.content = content.rect();
  return content;
}

InputField& CanvasConstructor::AddInputField(Node& parent) {
  InputField& field = AddPlate("InputField", parent, kWhite).Add<InputField>();
  field.text_component = AddCaption(field.node(), "");
  // Tags that the player types stay plain characters instead of styling the text.
  field.text_component->rich_text = false;
  return field;
}

}  // namespace Klemo
