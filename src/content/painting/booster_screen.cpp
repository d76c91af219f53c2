/*
 * Builds the screen that offers boosters in return for a video: a blocker, a panel over it and
 * four cards in two columns. AddBoosterScreen puts the screen, its entrance and its audio on one
 * root, and RewardCard ties a card's click to RewardVideo with that card's booster. The cards and
 * the close button also go to the entrance. The root is returned hidden, and the close button only
 * switches it off again, so the screen is built once and can be shown repeatedly.
 */
#include "content/painting/booster_screen.h"

#include "content/widgets.h"
#include "framework/localization/language_text.h"
#include "game/core/scene_sounds.h"
#include "game/hud/booster_screen.h"

namespace content {

using namespace theme;
using namespace Tintaro;

namespace {

constexpr float kPanelWidth = 600;
constexpr Vec2 kTitleSize{420, 100};
constexpr Vec2 kCardSize{220, 200};
constexpr Vec2 kCardPitch{250, 230};
constexpr float kCardsFromTop = 200;
// The two rows of cards, with as much paper below them as beside them.
constexpr float kCardMargin = (kPanelWidth - kCardPitch.x - kCardSize.x) / 2;
// The height follows from the cards: 200 + 230 + 200 + 65 = 695, where 65 is the margin (600 - 250
// - 220) / 2.
constexpr Vec2 kPanelSize{kPanelWidth, kCardsFromTop + kCardPitch.y + kCardSize.y + kCardMargin};
constexpr float kBoosterSide = 120;
constexpr float kBadgeSide = 64;

Text& Words(Part parent, std::string key, std::string english, float font_size, Color color = kInk) {
  Text& label = ShrinkToFit(Label(parent, "Label", std::move(english), font_size, color));
  label.node().Add<Klemo::Localization::LanguageTextKey>(std::move(key));
  return label;
}

Node& RewardCard(Node& panel, BillingManagerMenu& screen, Boosters kind, int index) {
  const std::string name = NameOf(kind);
  // Index 3 is column 1 of row 1: x = 0.5 * 250 = 125 and y = -200 - 230 = -430. The division by 2
  // has to stay an integer one, or the cards of a row would stand at different heights.
  const Vec2 at{(index % 2 - 0.5f) * kCardPitch.x, -kCardsFromTop - (index / 2) * kCardPitch.y};
  Image& card = Place(Picture(panel, name, "ui/card", kSky), kTop, at, kCardSize);
  Resize(Picture(card, "Booster", "boosters/" + ToLower(name)), Vec2(kBoosterSide));
  Image& badge =
      Place(Picture(card, "Video", "ui/circle", kCoral), kBottomRight, {-10, 10}, Vec2(kBadgeSide));
  Resize(Picture(badge, "Icon", "icons/video", kWhite), Vec2(kBadgeSide * 0.6f));
  // `kind` is captured by value because the parameter is gone by the time of a click.
  Clicking(card).on_click += {&screen, [&screen, kind] { screen.RewardVideo(kind); }};
  return card.node();
}

}  // namespace

Node& AddBoosterScreen(const PaintingScene& stage) {
  Node& root = Group(stage.canvas, "Booster Screen");
  Scrim(root, "Blocker");
  BillingManagerMenu& screen = root.Add<BillingManagerMenu>();
  ShopAnimation& entrance = root.Add<ShopAnimation>();
  root.Add<BillingCanvasAudio>();

  Node& panel = Place(Picture(SafeArea(root), "Panel", "ui/panel", kPaper), kCentre, {}, kPanelSize).node();
  Image& ribbon = Place(Picture(panel, "Title", "ui/ribbon", kSun), kTop, {0, kTitleSize.y / 2}, kTitleSize);
  Stretch(Words(ribbon, "shop_title", "More boosters", kButtonFont), Padding{40, 40, 14, 30});
  Stretch(Words(Place(Group(panel, "Advice"), kTop, {0, -100}, {520, 60}), "shop_advice",
                "Watch a video to get one!", kBodyFont),
          0);

  // The order here is the order on the panel, row by row: bucket and brush above, bomb and lamp
  // below.
  const Boosters kinds[] = {Boosters::Bucket, Boosters::Brush, Boosters::Bomb, Boosters::Lamp};
  for (int i = 0; i < 4; ++i) entrance.m_RewardBoosters.push_back(RewardCard(panel, screen, kinds[i], i));

  Button& close =
      Place(RoundButton(panel, "Close", "icons/close", kCoral, kTouchSize), kTopRight, {kGap, kLargeGap});
  close.on_click += {&root, [&root] { root.SetActive(false); }};
  entrance.m_CloseButton = close.node();
  return Hidden(root);
}

}  // namespace content
