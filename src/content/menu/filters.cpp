/*
 * Builds the strip of filter tabs below the header, and the switch between started and finished
 * pictures. A tab is a node with a face on it: the face takes the tap, and the filter component on
 * the node acts on it. Category tabs go through MenuButton, while the tab for the player's own
 * pictures resets the switch, sends its filter and tells ColouringMainMenu. AddFilters puts these
 * together and returns the parts that the gallery shows and hides as the filter changes.
 */
#include "content/menu/filters.h"

#include "content/menu/decoration.h"
#include "content/menu/header.h"
#include "content/menu/tiles.h"
#include "game/core/app_loader.h"
#include "menu/gallery/colouring_main_menu.h"
#include "menu/gallery/filter_controls.h"
#include "platform/ui/scroll_rect.h"

namespace content {

using namespace theme;
using namespace Tintaro;

namespace {

/// Five and a half fit a phone, which shows that there are more.
constexpr Vec2 kTabSize{124, 124};
constexpr float kTabFont = 22;

// What a tab stands for, with the language key and the English of its label. The filter also picks
// the icon.
struct Tab {
  FilterImage filter;
  const char* key;
  const char* english;
};

constexpr Tab kAllTab = {FilterImage::All, "category_all", "All"};
// This filter serves to pick the icon; a tap sends InProgress instead, which AddMineTab sets.
constexpr Tab kMineTab = {FilterImage::MyFeeds, "category_mine", "Mine"};
// The order here is the order in the strip. A category without pictures is left out, which is why
// the two tabs above are kept apart: they are there even when the catalogue is empty.
constexpr Tab kCategoryTabs[] = {
    {FilterImage::DorlaQuillo, "category_dorla", "Dorla"},
    {FilterImage::DorlaFriends, "category_friends", "Friends"},
    {FilterImage::Food, "category_food", "Food"},
    {FilterImage::Travel, "category_travel", "Travel"},
    {FilterImage::Dream, "category_dream", "Dreams"},
    {FilterImage::Summer, "category_summer", "Summer"},
    {FilterImage::SummerEvent, "category_beach", "Beach"},
    {FilterImage::Festivity, "category_party", "Party"},
    {FilterImage::Home, "category_home", "Home"},
    {FilterImage::Hobby, "category_hobby", "Hobbies"},
    {FilterImage::Workers, "category_jobs", "Jobs"},
    {FilterImage::Other, "category_other", "Other"},
};

struct TabFace {
  Button& button;
  Node& selected;
  Text& label;
};

/// Returns the label.
Text& AddIconAndLabel(Part owner, const Tab& tab, Color label_color) {
  // The parts fill the tab's height of 124 exactly: 6 above the disc, 84 for it, 30 for the label
  // and 4 below.
  Image& disc = Place(Picture(owner, "Disc", "ui/circle", kCream), kTop, {0, -6}, Vec2(84));
  Stretch(Picture(disc, "Icon", CategoryIcon(tab.filter)), 7);
  Text& label = Caption(owner, "Label", tab.key, tab.english, kTabFont, label_color);
  return Place(label, kBottom, {0, 4}, {kTabSize.x - kSmallGap, 30});
}

/// The filters play their own clicks, so the button is a plain one.
TabFace AddTabFace(Node& owner, const Tab& tab) {
  Image& face = Plate(owner, "Face", kClear);
  // The face itself is clear, but it is what a tap has to hit.
  face.raycast_target = true;
  // Added before the disc and the label, so that it lies behind them when it is lit.
  Node& selected = Hidden(Stretch(Picture(face, "Selected", "ui/rounded_large", kViolet))).node();
  Text& label = AddIconAndLabel(face, tab, AppLoader::globalSettings().unactiveCategoryColor);
  return {face.node().Add<Button>(), selected, label};
}

MenuButton& AddCategoryTab(Part row, const Tab& tab) {
  Node& node = Resize(Group(row, NameOf(tab.filter)), kTabSize);
  const TabFace face = AddTabFace(node, tab);
  MenuButton& category = node.Add<MenuButton>();
  category.m_ButtonType = tab.filter;
  category.m_ImageSelected = face.selected;
  category.m_Text = face.label;
  // The face hands on a tap, but not the touch with which a swipe along the strip begins.
  face.button.on_click += {&category, [&category] { category.OnPointerDown({}); }};
  return category;
}

/// Returns its lit look, which covers the plain one, label and all.
Node& AddMineTab(Part row, Node& feed_switch) {
  Node& node = Resize(Group(row, "Mine"), kTabSize);
  const TabFace face = AddTabFace(node, kMineTab);
  // Here the lit look moves in front of the plain icon and label, and gets a pair of its own in
  // the active colour. Showing or hiding this one node then changes the whole tab.
  face.selected.SetAsLastSibling();
  AddIconAndLabel(face.selected, kMineTab, AppLoader::globalSettings().activeCategoryColor);

  StateMenuButton& mine = node.Add<StateMenuButton>();
  mine.m_Filter = FilterImage::InProgress;
  face.button.on_click += {&mine, [&mine, &feed_switch] {
                             // Coming on afresh puts the switch back to the started pictures.
                             feed_switch.SetActive(false);
                             // A switch that already shows has to go off first, or turning it on
                             // would change nothing.
                             feed_switch.SetActive(true);
                             mine.SendFilter();
                             ColouringMainMenu::MyFeed();
                           }};
  return face.selected;
}

Text& AddCounter(Node& tab) {
  // The gallery finds this badge as the parent of the count and hides it while the text is "0", so
  // the label must stay its direct child.
  Image& badge = Place(Picture(tab, "Counter", "ui/pill", kSun), kTopRight, {-4, -2}, {46, 36});
  badge.detail_scale = 0.55f;
  return Stretch(ShrinkToFit(Label(badge, "Count", "0", kTabFont)), 2);
}

Text& AddSwitchSide(Image& track, Vec2 side, FilterImage filter, std::string key, std::string english) {
  // A side is half of the track as it measures now, so the track needs its size before this call.
  // The icon ends at 26 + 60 = 86, and the caption begins at 92.
  Node& half = Place(Group(track, NameOf(filter)), side, {}, track.rect().size() * Vec2(0.5f, 1));
  Place(Picture(half, "Icon", CategoryIcon(filter)), kLeft, {26, 0}, Vec2(60));
  return Stretch(Caption(half, "Label", std::move(key), std::move(english), kSmallFont), {92, 20, 24, 24});
}

Node& AddFeedSwitch(Node& page) {
  Image& track = Picture(page, "FeedSwitch", "menu/switch_left");
  track.raycast_target = true;
  MyFeedButton& feed = track.node().Add<MyFeedButton>();
  feed.m_Image = track;
  // The track is made with the look for the started pictures, so that look is taken from it.
  feed.m_InProgressButton = track.sprite;
  feed.m_CompletedButton = LoadSprite("menu/switch_right");
  feed.m_InProgressText = AddSwitchSide(track, kLeft, FilterImage::InProgress, "menu_started", "Started");
  feed.m_CompletedText = AddSwitchSide(track, kRight, FilterImage::Completed, "menu_finished", "Finished");

  // Tells the gallery when a tap turns the switch to the finished pictures. Added after the switch, it hears
  // the tap once the switch has turned; it keeps the switch's look.
  Button& turned = track.node().Add<Button>();
  turned.pressed_scale = 1;
  turned.pressed_tint = kWhite;
  turned.on_click += {&feed, [&feed] {
                        // A turn back to the started pictures is not passed on here.
                        if (feed.m_State == MyFeedButtonState::Completed) ColouringMainMenu::Completed();
                      }};
  return track.node();
}

/// Returns the row that scrolls.
Node& AddScrollingRow(Node& strip) {
  Image& viewport = Plate(strip, "Viewport", kPaper);
  viewport.raycast_target = true;
  viewport.rect().SetPivot(kLeft);  // so that the row is at its start at x = 0
  viewport.node().Add<Mask>();
  // The row grows with its tabs, which gives the scroll view its length. With a gap of 4, tabs
  // start 128 apart.
  auto& row = Hug(Place(Row(viewport, "Tabs", 4), kLeft));
  row.padding = {.left = kSmallGap, .right = kSmallGap};

  auto& scroll = viewport.node().Add<ScrollRect>();
  scroll.content = row.node().rect();
  scroll.vertical = false;
  auto& returner = viewport.node().Add<ScrollViewReturner>();
  returner.m_TargetContent = row.node();
  scroll.on_begin_drag += {&returner, &ScrollViewReturner::OnMouseDown};
  scroll.on_end_drag += {&returner, &ScrollViewReturner::ReturnStarting};
  return row.node();
}

}  // namespace

MenuFilters AddFilters(Node& safe_area, Node& page, const std::vector<CatalogueEntry>& pictures) {
  constexpr float kEdge = 5;

  Node& strip = Dock(Group(safe_area, "Filters"), kTop, MenuFilters::kStripHeight, MenuHeader::kHeight);
  // The negative inset puts this line just outside the strip, over the top 5 units of what lies
  // below it.
  Dock(Plate(strip, "Edge", kInk.WithAlpha(0.1f)), kBottom, kEdge, -kEdge);
  Node& row = AddScrollingRow(strip);
  Node& feed_switch = AddFeedSwitch(page);

  MenuButton& all = AddCategoryTab(row, kAllTab);
  // The gallery starts with the filter All, so this tab is lit by hand; no tap has done it yet.
  all.m_ImageSelected->SetActive(true);
  all.m_Text->color = AppLoader::globalSettings().activeCategoryColor;
  Node& mine_selected = AddMineTab(row, feed_switch);
  for (const Tab& tab : kCategoryTabs) {
    if (std::ranges::count(pictures, tab.filter, &CatalogueEntry::category) > 0) AddCategoryTab(row, tab);
  }
  // The parent of the lit look is the tab's face. The counter goes there, so that it can show
  // whether or not the tab is lit, and being added last it lies on top.
  return {strip, mine_selected, AddCounter(*mine_selected.parent()), feed_switch};
}

}  // namespace content
