/*
 * Builds the pictures and labels of the placeholder adverts out of nodes. The basis is a single
 * white disc, drawn in memory and shared: tinted it gives circles, sliced it gives rounded plates,
 * and half filled it gives the arcs of the rainbow. The larger helpers are put together from the
 * smaller ones, and sizes inside a picture are fractions of its width, so that it can be drawn at
 * any scale.
 */
#include "host/ads/placeholder_art.h"

#include "platform/ports/device.h"
#include "platform/ui/canvas.h"

namespace host::placeholder {

using namespace platform;

namespace {

constexpr int kDiscPixels = 256;
/// Above the highest order that a game's canvas has.
constexpr int kLowestSortingOrder = 1 << 15;

constexpr Words kEnglish = {.mark = "PLACEHOLDER AD",
                            .headline = "An advert would be here",
                            .break_title = "A little break",
                            .break_hint = "The game goes on in a moment",
                            .break_over = "Tap the cross to play on",
                            .reward_title = "Wait for your gift",
                            .reward_hint = "Watch to the end to get it",
                            .reward_earned = "It is yours! Tap the cross"};
constexpr Words kRussian = {.mark = "ВМЕСТО РЕКЛАМЫ",
                            .headline = "Здесь могла быть реклама",
                            .break_title = "Небольшая пауза",
                            .break_hint = "Игра скоро продолжится",
                            .break_over = "Нажми на крестик и играй",
                            .reward_title = "Дождись подарка",
                            .reward_hint = "Досмотри до конца",
                            .reward_earned = "Он твой! Нажми на крестик"};

/// White, and sliced through its centre, so that it also gives any rounded rectangle.
struct Disc {
  Disc() {
    constexpr float kRadius = kDiscPixels / 2;
    Bitmap bitmap{Size(kDiscPixels)};
    for (int y = 0; y < kDiscPixels; ++y) {
      for (int x = 0; x < kDiscPixels; ++x) {
        // How far the pixel's centre lies inside the rim, in pixels. Adding 0.5 below makes a soft
        // edge one pixel wide: a depth of 0 gives alpha 0.5, and the corner pixel, at about -52,
        // gives 0.
        const float depth = kRadius - glm::length(Vec2(x, y) + 0.5f - kRadius);
        bitmap.at(x, y) = Pixel::From(kWhite.WithAlpha(std::clamp(depth + 0.5f, 0.0f, 1.0f)));
      }
    }
    Sprite sliced = *Sprite::FromTexture(Texture::FromArt(bitmap.EncodePng()));
    // The borders meet in the middle, 128 + 128 = 256, so the corners hold the whole disc and only
    // the centre lines are stretched.
    sliced.border = {kRadius, kRadius, kRadius, kRadius};
    sprite = std::make_shared<const Sprite>(std::move(sliced));
  }

  std::shared_ptr<const Sprite> sprite;
};

Image& AddShape(Node& parent, Vec2 offset, Vec2 size, Color color) {
  Image& image = AddBox(parent, "Shape", offset, size).Add<Image>();
  image.sprite = Static<Disc>::Get().sprite;
  image.color = color;
  return image;
}

void AddCloud(Node& parent, Vec2 offset, float width) {
  // The corner radius is half the height, which makes the ends round: a cloud 100 wide stands on a
  // plate 34 high with a radius of 17. The two discs are its humps.
  AddPlate(parent, offset, Vec2(1, 0.34f) * width, 0.17f * width, kWhite);
  AddDisc(parent, offset + Vec2(-0.16f, 0.15f) * width, 0.42f * width, kWhite);
  AddDisc(parent, offset + Vec2(0.14f, 0.19f) * width, 0.5f * width, kWhite);
}

}  // namespace

const Words& words() { return Device::facts().language == "Russian" ? kRussian : kEnglish; }

Node& AddOverlay(std::string name, int level) {
  Node& root = Node::Create(std::move(name));
  root.MakePersistent();
  root.Add<GraphicRaycaster>();
  // Level 0 gives 32768 and level 1 gives 32769, so a higher level lies above a lower one.
  root.Add<Canvas>().sorting_order = kLowestSortingOrder + level;
  return root;
}

Node& AddBox(Node& parent, std::string name, Vec2 offset, Vec2 size) {
  Node& box = parent.AddChild(std::move(name));
  box.rect().SetAnchoredPosition(offset);
  box.rect().SetSizeDelta(size);
  return box;
}

Image& AddDisc(Node& parent, Vec2 offset, float diameter, Color color) {
  return AddShape(parent, offset, Vec2(diameter), color);
}

Image& AddPlate(Node& parent, Vec2 offset, Vec2 size, float corner_radius, Color color) {
  Image& plate = AddShape(parent, offset, size, color);
  plate.type = Image::Type::Sliced;
  // The sprite's own corners have a radius of 128, so this scales them to the one wanted: 56 / 128
  // = 0.4375.
  plate.detail_scale = corner_radius / (kDiscPixels / 2);
  return plate;
}

Text& AddLabel(Node& parent, std::string text, Vec2 offset, Vec2 size, float font_size, Color color) {
  Text& label = AddBox(parent, "Label", offset, size).Add<Text>();
  label.text = std::move(text);
  label.color = color;
  label.alignment = TextAnchor::MiddleCenter;
  label.best_fit = true;
  label.best_fit_max_size = font_size;
  return label;
}

Node& AddMark(Node& parent, Vec2 offset, Vec2 size) {
  Node& tag = AddPlate(parent, offset, size, size.y / 2, kSun).node();
  // The text keeps clear of the round ends: a tag of 320 by 56 has a label 292 wide, with letters
  // of at most 28.
  AddLabel(tag, words().mark, {}, {size.x - size.y / 2, size.y}, size.y / 2);
  return tag;
}

Node& AddRainbow(Node& parent, Vec2 offset, float width) {
  constexpr Color kBands[] = {Color::Hex(0xFF7A7A),
                              Color::Hex(0xFFB05C),
                              Color::Hex(0xFFE170),
                              Color::Hex(0x7ED99A),
                              Color::Hex(0x6DB8FF),
                              Color::Hex(0xB497F5),
                              kSky};
  Node& picture = AddBox(parent, "Rainbow", offset, {width, width / 2});

  // The upper halves of ever smaller discs.
  const float foot = -0.17f * width;
  // Each disc covers the middle of the one before, leaving a band 0.0375 of the width. The
  // diameters run from 0.84 down to 0.39, and the last disc has the ground's colour, which opens
  // the arch. The outer arc ends at 0.42 - 0.17 = 0.25 of the width, just at the top of the box.
  for (float diameter = 0.84f * width; const Color band : kBands) {
    Image& arc = AddDisc(picture, {0, foot}, diameter, band);
    arc.type = Image::Type::Filled;
    arc.fill_method = Image::FillMethod::Vertical;
    arc.fill_reversed = true;
    arc.fill_amount = 0.5f;
    diameter -= 0.075f * width;
  }
  // The bands meet the foot between 0.195 and 0.42 of the width from the middle; a cloud spans
  // 0.135 to 0.495, and so hides their cut ends.
  for (const float side : {-1.0f, 1.0f}) AddCloud(picture, {side * 0.315f * width, foot}, 0.36f * width);
  return picture;
}

}  // namespace host::placeholder
