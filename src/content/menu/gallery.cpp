/*
 * Puts together the menu below its header: a scrolling page that ends in the grid of tiles, and
 * the filter strip fixed above it. AddGallery adds the parts in the order in which the page's
 * column stacks them, and wires them to the loader and to two helpers. TileColumns fits the grid
 * to the width, and GalleryDressing follows the chosen filter and shows or hides the parts that go
 * with it. On the first run a welcome is added, the strip is hidden and the catalogue's tiles are
 * faded.
 */
#include "content/menu/gallery.h"

#include "content/menu/challenge_card.h"
#include "content/menu/decoration.h"
#include "content/menu/filters.h"
#include "content/menu/header.h"
#include "content/menu/tiles.h"
#include "game/util/particles_pool.h"
#include "menu/gallery/colouring_main_menu.h"
#include "menu/gallery/puzzle_buttons_manager.h"
#include "platform/ports/preferences.h"

namespace content {

using namespace theme;
using namespace Tintaro;

namespace {

constexpr float kNarrowestTile = 270;
/// Lets the last row scroll clear of a banner.
constexpr float kRoomBelow = 130;
constexpr float kLockedAlpha = 0.45f;

/// Fills the width with as many columns of tiles as fit.
class TileColumns final : public LayoutController {
 public:
  explicit TileColumns(GridLayoutGroup& grid) : grid_(grid) {}

  void Arrange(Axis axis) override {
    // The height follows from the width, so the horizontal pass sets both.
    if (axis != kHorizontal) return;
    // A row of n tiles has n - 1 gaps, so one more gap is added to make the division even. With
    // 1000 between the margins and a gap of, say, 20, room is 1020: 1020 / 290 gives 3 columns,
    // each 1020 / 3 - 20 = 320 wide.
    const float room = node().rect().size().x - 2 * kMargin + kGap;
    // At least one column, so that the next line does not divide by 0. On a very narrow page the
    // tile is then smaller than kNarrowestTile.
    grid_->columns = std::max(1, static_cast<int>(room / (kNarrowestTile + kGap)));
    const float width = room / grid_->columns - kGap;
    grid_->cell_size = {width, TileHeight(width, kGalleryTileFooter)};
  }

 private:
  Ref<GridLayoutGroup> grid_;
};

/// Shows, around the tiles, what goes with the chosen filter.
class GalleryDressing final : public Component {
 public:
  // AddGallery has to fill these before the first late frame, which uses them without a check.
  Ref<PuzzleButtonsManager> tiles;
  Ref<Node> challenge, mine_selected, feed_switch, nothing_here;
  Ref<Text> started_count;

 private:
  void OnActive() override { ColouringMainMenu::onFilterClick() += {this, &GalleryDressing::Chosen}; }
  void OnInactive() override { ColouringMainMenu::onFilterClick() -= {this, &GalleryDressing::Chosen}; }

  // Just remembers the choice; OnLateFrame applies it.
  void Chosen(FilterImage filter) { filter_ = filter; }

  // Runs each frame and not just on a choice, because the tiles and the count are changed
  // elsewhere and send no word of it here.
  void OnLateFrame() override {
    const bool mine = filter_ == FilterImage::InProgress || filter_ == FilterImage::Completed;
    const auto shows = [](const Ref<PuzzleButton>& tile) { return tile->node().active_self(); };
    challenge->SetActive(filter_ == FilterImage::All && Preferences::HasKey(SaveChallenge::kKey));
    mine_selected->SetActive(mine);
    feed_switch->SetActive(mine);
    // A grid without tiles counts as showing none, so the hint appears then too.
    nothing_here->SetActive(std::ranges::none_of(tiles->puzzleButtons(), shows));
    started_count->node().parent()->SetActive(started_count->text != "0");
  }

  FilterImage filter_ = FilterImage::All;
};

ScrollRect& AddScrollingPage(Node& safe_area, float top) {
  Image& viewport = Stretch(Plate(safe_area, "Gallery", kClear), Padding{.top = top});
  viewport.raycast_target = true;
  viewport.node().Add<Mask>();
  // Docked to the top with no height, the page then grows downwards with what it holds.
  auto& page = HugHeight(Dock(Column(viewport, "Page"), kTop, 0));
  page.padding = {kMargin, kMargin, kGap, kRoomBelow};

  auto& scroll = viewport.node().Add<ScrollRect>();
  scroll.content = page.node().rect();
  scroll.horizontal = false;
  return scroll;
}

Node& AddGrid(Node& page) {
  auto& grid = Group(page, "Tiles").Add<GridLayoutGroup>();
  grid.spacing = Vec2(kGap);
  // It goes on the viewport, whose width comes from the safe area and does not depend on the
  // tiles.
  page.parent()->Add<TileColumns>(grid);
  return grid.node();
}

Text& AddSpeech(Part parent, std::string key, std::string english, Vec2 size) {
  Image& bubble = Resize(Picture(parent, "Speech", "ui/panel", kPaper), size);
  return Stretch(Caption(bubble, "Words", std::move(key), std::move(english), kBodyFont),
                 {kGap, kGap, kGap, kGap + kLip});
}

void AddWelcome(Node& page) {
  Node& welcome = Resize(Group(page, "Welcome"), {672, 270});
  Place(WavingDorla(welcome, 0.82f), kBottomLeft, {120, 0});
  Text& words = AddSpeech(welcome, "menu_welcome", "Hello, I'm Dorla! Let's colour together!", {410, 200});
  // AddSpeech returns the words, so the bubble is their parent. It takes 410 of the 672, which
  // leaves 262 on the left for Dorla.
  Place(*words.node().parent(), kRight, {0, 10});
}

Node& AddNothingHere(Node& page) {
  auto& hint = Column(page, "NothingHere", kSmallGap);
  hint.padding.top = kLargeGap;
  Picture(hint, "Quillo", "characters/quillo");
  AddSpeech(hint, "menu_nothing_here", "Nothing here yet. Pick a picture and colour it!", {560, 160});
  return Hidden(hint).node();
}

// The pool lies in the safe area and not in the page, so the page's mask does not cut the sparkles
// off.
ParticlesPool& AddSparklePool(Node& parent) {
  auto& pool = Group(parent, "Sparkles").Add<ParticlesPool>();
  pool.particleTemplate = [](Node& node) { AddBurst(node, "particles/sparkle", 12); };
  return pool;
}

TutorialButton& AddTiles(Node& grid, const std::vector<CatalogueEntry>& pictures, bool first_run) {
  // Comes first in the grid and is not faded below, so on the first run it stands out from the
  // other tiles.
  TutorialButton& tutorial = TutorialTile(grid);
  for (const CatalogueEntry& picture : pictures) {
    Node& tile = GalleryTile(grid, picture).node();
    if (first_run) tile.Add<CanvasGroup>().alpha = kLockedAlpha;
  }
  return tutorial;
}

}  // namespace

void AddGallery(Node& safe_area, MainMenuLoader& loader) {
  // Read once, so that the page's top, the strip, the welcome and the tiles agree.
  const bool first_run = MenuTutorial::IsPending();
  const std::vector<CatalogueEntry> pictures = LoadCatalogue();

  ScrollRect& scroll =
      AddScrollingPage(safe_area, MenuHeader::kHeight + (first_run ? 0 : MenuFilters::kStripHeight));
  Node& page = scroll.content->node();
  const MenuFilters filters = AddFilters(safe_area, page, pictures);
  // Hidden and not left out, because GalleryDressing and the loader keep references to parts of
  // it.
  filters.strip.SetActive(!first_run);
  if (first_run) AddWelcome(page);

  auto& dressing = scroll.node().Add<GalleryDressing>();
  dressing.challenge = AddChallengeCard(page, loader);
  dressing.nothing_here = AddNothingHere(page);
  dressing.mine_selected = filters.mine_selected;
  dressing.feed_switch = filters.feed_switch;
  dressing.started_count = loader.m_InProgressText = filters.started_count;

  Node& grid = AddGrid(page);
  loader.m_TutorialButton = AddTiles(grid, pictures, first_run).node();
  dressing.tiles = grid.Add<PuzzleButtonsManager>();
  dressing.tiles->_scrollRect = scroll;
  dressing.tiles->_particlesPool = AddSparklePool(safe_area);

  auto& tutorial = scroll.node().Add<TutorialMenuManager>();
  tutorial.m_TutorialPosition = loader.m_TutorialButton;
  tutorial._puzzleButtonsScrollView = scroll;
}

}  // namespace content
