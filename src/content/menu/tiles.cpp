#include "content/menu/tiles.h"

#include <cctype>

#include "content/menu/decoration.h"
#include "game/core/app_loader.h"

namespace content {

using namespace theme;
using Tintaro::PuzzleButton;

namespace {

constexpr float kRim = 10;
constexpr float kPictureAspect = 1.2f;
constexpr float kStarSize = 52;
constexpr int kMostStars = 3;

/// Unpainted pictures are black and white, so their cards bring the colour. There are seven, so that
/// neighbours differ in any number of columns.
constexpr Color kCardColours[] = {Color::Hex(0x7FDCD2), Color::Hex(0xFFA9CE), Color::Hex(0x8CCBFA),
                                  Color::Hex(0xFFB877), Color::Hex(0xB7A6F2), Color::Hex(0x9BDD8C),
                                  Color::Hex(0xFF9C94)};

Image& Card(Part parent, std::string name, Color color) {
  Image& card = Picture(parent, std::move(name), "ui/card", color);
  card.raycast_target = true;
  return card;
}

/// The picture, with its corners rounded off in the card's colour.
Image& Window(Image& card, float footer) {
  constexpr float kCornersOverlap = 1;
  Image& picture = Plate(card, "Picture", kWhite);
  Stretch(picture, {kRim, kRim, kRim, std::max(footer, kRim) + kLip});
  Stretch(Picture(picture, "Corners", "menu/corners", card.color), -kCornersOverlap);
  return picture;
}

Node& Footer(Image& card) { return Dock(Group(card, "Footer"), kBottom, kGalleryTileFooter, kLip); }

/// A tile plays its own click, so its button is a plain one.
template <class Tile>
Tile& AddTile(Image& card) {
  Tile& tile = card.node().Add<Tile>();
  card.node().Add<Button>().on_click += {&tile, &Tile::Click};
  return tile;
}

void AddStars(Node& footer, PuzzleButton& tile) {
  for (int i = 0; i < kMostStars; ++i) {
    Image& place = Picture(footer, "Star" + std::to_string(i + 1), "icons/star", kWhite.WithAlpha(0.75f));
    Place(place, kLeft, {kRim + 4 + i * (kStarSize + 2), 0}, Vec2(kStarSize));
    tile.rewardBackGrounds.push_back(Hidden(place).node());
    tile.rewardIcons.push_back(Hidden(Stretch(Picture(place, "Earned", "stars/full"), -4)).node());
  }
}

void AddCategoryBadge(Node& footer, Tintaro::FilterImage category) {
  Image& badge = Place(Picture(footer, "Category", "ui/circle", kPaper), kRight, {-kRim - 2, 0}, Vec2(56));
  Stretch(Picture(badge, "Icon", CategoryIcon(category)), 6);
}

}  // namespace

float TileHeight(float width, float footer) {
  return kRim + (width - 2 * kRim) * kPictureAspect + std::max(footer, kRim) + kLip;
}

PuzzleButton& GalleryTile(Part parent, const Tintaro::CatalogueEntry& picture) {
  const Color color = kCardColours[picture.id % std::size(kCardColours)];
  Image& card = Card(parent, "Tile" + std::to_string(picture.id), color);
  auto& tile = AddTile<PuzzleButton>(card);
  tile.idPuzzleOnScene = picture.id;
  tile.filter = picture.category;
  tile.deParserBase = picture.summary;
  tile.imageButton = Window(card, kGalleryTileFooter);
  // What a started picture falls back on if its thumbnail is damaged.
  const auto& blanks = Tintaro::AppLoader::globalSettings().spritesDatabase;
  if (blanks && picture.id < std::ssize(blanks->sprites))
    tile.imageButton->sprite = blanks->sprites[picture.id];
  // Most of a long gallery is never seen: what lies over the picture and below it is made once the tile
  // comes near the view.
  tile.dress = [category = picture.category](PuzzleButton& tile) {
    if (tile.IsLock())
      tile.closeButtonImage = Picture(*tile.imageButton, "Lock", "icons/lock", kViolet).node();
    Node& footer = Footer(*tile.node().Get<Image>());
    AddStars(footer, tile);
    AddCategoryBadge(footer, category);
  };
  // Last, so that it sees the card as a press has scaled it.
  card.node().Add<Bounded>();
  return tile;
}

Tintaro::TutorialButton& TutorialTile(Part parent) {
  Image& card = Card(parent, "Tutorial", kSun);
  auto& tile = AddTile<Tintaro::TutorialButton>(card);
  tile.m_NonColouredSprite = LoadSprite("Tintaro/Blanks/tutorial");
  tile.m_ButtonImage = Window(card, kGalleryTileFooter);
  Stretch(Caption(Footer(card), "Label", "menu_start_here", "Start here!", kBodyFont), kRim);
  return tile;
}

PuzzleButton& ChallengeTile(Part parent, std::string name, float width, Color color, float footer) {
  Image& card = Resize(Card(parent, std::move(name), color), {width, TileHeight(width, footer)});
  auto& tile = AddTile<PuzzleButton>(card);
  tile.isChellangeButton = true;
  tile.imageButton = Window(card, footer);
  tile.challangeCompleteIcon = Hidden(Place(Picture(card, "Done", "icons/done"), kTopRight, {10, 10})).node();
  return tile;
}

std::string CategoryIcon(Tintaro::FilterImage category) {
  std::string sprite = "categories/";
  for (const unsigned char letter : Klemo::NameOf(category)) {
    if (std::isupper(letter) && sprite.back() != '/') sprite += '_';
    sprite += static_cast<char>(std::tolower(letter));
  }
  return sprite;
}

}  // namespace content
