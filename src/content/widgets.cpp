/*
 * Provides the building blocks of the interface, each made as a node under a given parent and
 * returned as the component that a caller is likely to adjust. The larger widgets are composed of
 * Picture, Label and the layout helpers. Pictures, plates and labels let taps through by default;
 * a control, a sheet or a scrim turns raycasts back on for its own face. Siblings are drawn in
 * order, so the order in which the parts are added decides what covers what.
 */
#include "content/widgets.h"

#include "audio/button_click_sound.h"
#include "platform/core/log.h"
#include "platform/graphics/sprite.h"

namespace content {

using namespace theme;

namespace {

constexpr float kPatternAlpha = 0.1f;
constexpr float kShadowSpread = 22;
/// Of the button's width or, for a wide one, its height.
constexpr float kGlyphShare = 0.55f;
// A button label of 38 may shrink to 20.9.
constexpr float kSmallestFontShare = 0.55f;
constexpr float kCheckBoxSide = 60;
constexpr float kCheckBoxRim = 6;
constexpr float kChoiceRim = 6;
constexpr float kBarHeight = 32;

// Raised by half the lip, 4 units, to sit in the middle of the face above its darker lower edge.
Image& Glyph(Part button, std::string name, std::string_view icon, float button_side) {
  return Place(Picture(button, std::move(name), icon), kCentre, {0, kLip / 2},
               Vec2(button_side * kGlyphShare));
}

Image& RoundFace(Part parent, std::string name, Color color, float width) {
  Image& face = Picture(parent, std::move(name), "ui/button_round", color);
  // The art includes the lip, so the height exceeds the width in proportion: 112 gives 112 by 120,
  // and 56 gives 56 by 60.
  return Resize(face, Vec2(width, width + kLip * width / kRoundButtonSize));
}

template <class Control>
Control& AddControl(Graphic& face) {
  // Both the raycast flag and the control must be on the same node as the graphic, since that is
  // what the tap hits.
  face.raycast_target = true;
  face.node().Add<Klemo::ButtonClickSound>();
  return face.node().Add<Control>();
}

/// Shows a node, with all that it holds, only while a toggle is on.
class ShownWhileOn final : public Component {
 public:
  ShownWhileOn(Toggle& toggle, Node& shown) : toggle_(toggle), shown_(shown) {}

 private:
  // Polled, because a toggle may be set without telling its listeners.
  void OnLateFrame() override { shown_->SetActive(toggle_->is_on()); }

  Ref<Toggle> toggle_;
  Ref<Node> shown_;
};

}  // namespace

Image& Picture(Part parent, std::string name, std::string_view sprite, Color tint) {
  Image& image = parent->AddChild(std::move(name)).Add<Image>();
  image.sprite = LoadSprite(sprite);
  image.color = tint;
  image.raycast_target = false;
  if (!image.sprite) {
    Log::Error("There is no sprite \"{}\"", sprite);
    // A missing sprite is logged, and the caller still gets an image, 96 units square, so that the
    // layout goes on.
    return Resize(image, Vec2(kTouchSize));
  }
  const Sprite::Border& border = image.sprite->border;
  // Art with a border is sliced, so that its corners keep their shape when a caller resizes it.
  // Callers that want Tiled or Filled set the type afterwards.
  if (border.left + border.right + border.top + border.bottom > 0) image.type = Image::Type::Sliced;
  image.preserve_aspect = true;
  return Resize(image, image.sprite->size());
}

Image& Plate(Part parent, std::string name, Color color) {
  Image& plate = Stretch(Group(parent, std::move(name))).Add<Image>();
  plate.color = color;
  plate.raycast_target = false;
  return plate;
}

Image& Backdrop(Part parent, Color color, Color pattern) {
  Image& plate = Plate(parent, "Backdrop", color);
  Stretch(Picture(plate, "Pattern", "ui/pattern", pattern.WithAlpha(kPatternAlpha))).type =
      Image::Type::Tiled;
  return plate;
}

Image& Scrim(Part parent, std::string name) {
  Image& scrim = Plate(parent, std::move(name), kScrim);
  scrim.raycast_target = true;
  return scrim;
}

Text& Label(Part parent, std::string name, std::string text, float font_size, Color color) {
  Text& label = Group(parent, std::move(name)).Add<Text>();
  label.text = std::move(text);
  label.font_size = font_size;
  label.color = color;
  label.alignment = TextAnchor::MiddleCenter;
  label.raycast_target = false;
  return label;
}

Text& ShrinkToFit(Text& label) {
  label.best_fit = true;
  // Reads the font size as it is now, so any other size must be set before this call.
  label.best_fit_max_size = label.font_size;
  label.best_fit_min_size = label.font_size * kSmallestFontShare;
  return label;
}

Image& Sheet(Part owner, std::string_view sprite, Color tint) {
  Image& sheet = Stretch(Picture(owner, "Sheet", sprite, tint));
  sheet.raycast_target = true;
  // Sheet and shadow each move to the front of the child list, the shadow last. The result is
  // shadow, sheet, then whatever the owner already held, so this may be called after the contents
  // are added.
  sheet.node().SetAsFirstSibling();
  // Negative paddings reach outwards: 22 at each side, 8 - 22 = -14 at the top and -8 - 22 = -30
  // at the bottom. The shadow is thus the spread of 22 moved down by the lip.
  const Padding below = {-kShadowSpread, -kShadowSpread, kLip - kShadowSpread, -kLip - kShadowSpread};
  Stretch(Picture(owner, "Shadow", "ui/shadow", kShadow), below).node().SetAsFirstSibling();
  return sheet;
}

Node& Panel(Part parent, std::string name, Vec2 size) {
  Node& panel = Resize(Group(parent, std::move(name)), size);
  Sheet(panel);
  return panel;
}

Node& Dialogue(Part parent, std::string name, float width) {
  VerticalLayoutGroup& column = Place(Column(parent, std::move(name)), kCentre);
  // Only the width is fixed; HugHeight below makes the height follow the contents.
  column.node().rect().SetSizeDelta({width, 0});
  column.padding = {kLargeGap, kLargeGap, kLargeGap + kLip, kLargeGap + kLip};
  Sheet(column);
  return HugHeight(column).node();
}

// Unlike Clicking, adds no click sound.
Button& Tappable(Graphic& face) {
  face.raycast_target = true;
  return face.node().Add<Button>();
}

Button& Clicking(Graphic& face) { return AddControl<Button>(face); }

Button& RoundButton(Part parent, std::string name, std::string_view icon, Color color, float width) {
  Image& face = RoundFace(parent, std::move(name), color, width);
  Glyph(face, "Icon", icon, width);
  return Clicking(face);
}

Button& WideButton(Part parent, std::string name, std::string text, std::string_view icon, Color color,
                   Vec2 size) {
  Image& face = Resize(Picture(parent, std::move(name), "ui/button", color), size);
  Padding around_words = {kGap, kGap, kSmallGap, kSmallGap + kLip};
  if (!icon.empty()) {
    Image& glyph = Glyph(face, "Icon", icon, size.y);
    // The icon moves to the left only to make room for words; alone, it stays centred.
    if (!text.empty()) Place(glyph, kLeft, {kGap, kLip / 2});
    // For a height of 112 the icon is 61.6 wide, so the words start at 24 + 61.6 + 12 = 97.6.
    around_words.left += glyph.rect().size().x + kSmallGap;
  }
  Stretch(ShrinkToFit(Label(face, "Label", std::move(text), kButtonFont, kWhite)), around_words);
  return Clicking(face);
}

Toggle& IconToggle(Part parent, std::string name, std::string_view on_icon, std::string_view off_icon,
                   Color color) {
  Image& off = RoundFace(parent, std::move(name), kMuted, kRoundButtonSize);
  Glyph(off, "Icon", off_icon, kRoundButtonSize);
  // Stretching replaces the size set by RoundFace, so the on face exactly covers the off face
  // beneath.
  Image& on = Stretch(RoundFace(off, "On", color, kRoundButtonSize));
  Glyph(on, "Icon", on_icon, kRoundButtonSize);

  Toggle& toggle = AddControl<Toggle>(off);
  // Sits on the off face and switches only its child, so the toggle itself remains to be tapped.
  off.node().Add<ShownWhileOn>(toggle, on.node());
  return toggle;
}

Toggle& CheckBox(Part parent, std::string name, std::string text, float width) {
  Image& area = Resize(Group(parent, std::move(name)), {width, kTouchSize}).Add<Image>();
  // Transparent, yet it is the face of the control: a tap on the words or beside the box counts
  // too.
  area.color = kClear;
  Image& box = Place(Picture(area, "Box", "ui/rounded_small", kViolet), kLeft, {}, Vec2(kCheckBoxSide));
  Image& empty = Stretch(Picture(box, "Empty", "ui/rounded_small", kPaper), kCheckBoxRim);
  // The inner square is 60 - 2 * 6 = 48 wide, and its corners are drawn at 1 - 24 / 60 = 0.6 of
  // their size to fit within the rim.
  empty.detail_scale = 1 - 4 * kCheckBoxRim / kCheckBoxSide;
  Text& label =
      Stretch(ShrinkToFit(Label(area, "Label", std::move(text))), Padding{.left = kCheckBoxSide + kGap});
  label.alignment = TextAnchor::MiddleLeft;

  Toggle& toggle = AddControl<Toggle>(area);
  toggle.graphic = Stretch(Picture(box, "Tick", "icons/check"), kCheckBoxRim);
  toggle.off_graphic = empty;
  toggle.target_graphic = box;
  return toggle;
}

Toggle& Choice(Part parent, std::string name, Vec2 size) {
  Image& rim = Resize(Picture(parent, std::move(name), "ui/rounded_large", kTrack), size);
  Toggle& toggle = AddControl<Toggle>(rim);
  // Lies between the rim and the paper, so choosing shows as a violet edge 6 units wide around the
  // paper.
  toggle.graphic = Stretch(Picture(rim, "Chosen", "ui/rounded_large", kViolet));
  Image& paper = Stretch(Picture(rim, "Paper", "ui/rounded_large", kPaper), kChoiceRim);
  // Makes the inner corner narrower by the rim: a border of 24 gives 0.75, a corner of 18.
  paper.detail_scale = 1 - kChoiceRim / paper.sprite->border.left;
  toggle.target_graphic = paper;
  // The group lives on the parent, so choices under one parent share it, and the first to be added
  // creates it.
  toggle.SetGroup(parent->GetOrAdd<ToggleGroup>());
  return toggle;
}

Image& ProgressBar(Part parent, std::string name, float width, Color color, Color track) {
  Image& groove = Resize(Picture(parent, std::move(name), "ui/progress_track", track), {width, kBarHeight});
  // Returns the fill, not the groove, which is its parent. It starts stretched over the full
  // width.
  return Stretch(Picture(groove, "Fill", "ui/progress_track", color));
}

}  // namespace content
