/*
 * Builds the menu's challenge card and the panel that celebrates its reward, and hands the loader
 * references to the parts that change later. AddChallengeCard makes the card and sizes it, then
 * adds the rays, the slots and a top row with the progress bar and the buttons. Parts added later
 * are drawn over earlier ones. What starts out empty, hidden or disabled here is left for the
 * loader to change. AddChallengeReward makes its panel hidden, with one animator state to pop up
 * and one to fade out.
 */
#include "content/menu/challenge_card.h"

#include "content/menu/decoration.h"
#include "content/menu/tiles.h"
#include "framework/localization/language_text.h"
#include "platform/motion/ease.h"

namespace content {

using namespace theme;
using Tintaro::MainMenuLoader;

namespace {

// AddSlots looks up its star lists in an array of three, so this must not be above 3.
constexpr int kSlots = Tintaro::SaveChallenge::kSlots;
constexpr float kInset = 20;
constexpr float kTopRowHeight = 100;
constexpr float kTileWidth = 200;
constexpr float kTileFooter = 62;
constexpr float kStarSize = 42;
constexpr float kStarPitch = 50;
constexpr Vec2 kActionSize{196, kTopRowHeight};

std::string RewardText() { return "+" + std::to_string(MainMenuLoader::kChallengeLamps); }

/// It shows once all three pictures are finished.
Node& AddCelebration(Image& card) {
  Node& window = Stretch(Group(card, "Celebration"), {kSmallGap, kSmallGap, 0, kLip});
  // Cuts the rays, which are 1100 across, to the card less the margins above.
  window.Add<Mask>();
  Rays(window, 1100, kSun.WithAlpha(0.7f));
  return window;
}

void AddProgress(Node& row, MainMenuLoader& loader) {
  constexpr float kMarkSize = 46;

  // The stars below are placed from the track's own width, so it needs its size before the loop.
  Image& track = Place(Picture(row, "Progress", "menu/bar", kVioletShade), kBottomLeft, {4, 14});
  Image& fill = Stretch(Picture(track, "Fill", "menu/bar", kSun));
  fill.type = Image::Type::Filled;
  fill.fill_method = Image::FillMethod::Horizontal;
  fill.fill_amount = 0;
  loader.m_FillProgressBar = fill;

  // Each third of the bar has a star in its middle.
  for (int slot = 0; slot < kSlots; ++slot) {
    // The width is a float, so nothing is lost to whole-number division. With three slots and a
    // track 300 wide, x is -100, 0 and 100.
    const Vec2 at = {track.rect().size().x * (slot - 1) / kSlots, 2};
    Place(Picture(track, "Waiting", "icons/star", kWhite.WithAlpha(0.35f)), kCentre, at,
          Vec2(kMarkSize - 10));
    // At 46 the mark covers the waiting star of 36 beneath it once it is shown.
    Image& mark =
        Place(Picture(track, "Mark" + std::to_string(slot + 1), "stars/super"), kCentre, at, Vec2(kMarkSize));
    // Pushed in slot order, so that the index in the list is the slot.
    loader.m_Complete.push_back(Hidden(mark).node());
  }

  Place(Picture(row, "Lamp", "boosters/lamp"), kLeft, {276, -2}, Vec2(88));
  Text& reward = Place(ShrinkToFit(Label(row, "Reward", RewardText(), kBodyFont, kWhite)), kBottomLeft,
                       {352, 4}, {76, 46});
  // The celebration's rays pass behind it.
  Outline& rim = reward.node().Add<Outline>();
  rim.color = kVioletShade;
  rim.width = 3;
  loader.m_CurrentRewardText = reward;
}

Button& ActionButton(Node& row, std::string name, std::string key, std::string english, std::string_view icon,
                     Color color) {
  Button& button =
      Place(WideButton(row, std::move(name), std::move(english), icon, color, kActionSize), kRight);
  // Found by the name that the button widget gave it and used at once, so the two names must
  // match.
  Node& label = *button.node().Find("Label");
  label.Add<Klemo::Localization::LanguageTextKey>(std::move(key));
  // Without an icon the label keeps the place that WideButton gave it. With one, the icon ends at
  // 14 + 50 = 64 and the label begins at 68. Both have their middle kLip / 2 above the button's.
  if (!icon.empty()) {
    Place(*button.node().Find("Icon"), kLeft, {14, kLip / 2}, Vec2(50));
    Stretch(label, {68, kSmallGap, 26, 26 + kLip});
  }
  return button;
}

// Both buttons are pinned to the right end of the row at the same size, so Take lies exactly over
// Skip. Skip starts out shown and Take hidden.
void AddActions(Node& row, MainMenuLoader& loader) {
  Button& skip = ActionButton(row, "Skip", "challenge_skip", "New", "icons/video", kVioletShade);
  skip.on_click += {&loader, &MainMenuLoader::ShowReward};
  loader.m_SkipButton = skip.node();

  Button& take = ActionButton(row, "Take", "challenge_take", "Collect!", {}, kSun);
  take.node().GetInChildren<Text>()->color = kInk;
  take.on_click += {&loader, &MainMenuLoader::TakeReward};
  loader.m_TakeReward = Hidden(take).node();
}

/// The stars that the slot asks for are in the middle of its footer.
MainMenuLoader::Images AddStars(Tintaro::PuzzleButton& tile, int slot) {
  Node& footer = Dock(Group(tile, "Stars"), kBottom, kTileFooter, kLip);
  MainMenuLoader::Images stars;
  for (int i = 0; i < kSlots; ++i) {
    Image& star = Picture(footer, "Star" + std::to_string(i + 1), "stars/full");
    // Slot 0 has its first star at 0, slot 1 its first two at -25 and 25, and slot 2 its three at
    // -50, 0 and 50. The further stars of the lower slots lie off centre to the right. They start
    // disabled, while their nodes stay active.
    Place(star, kCentre, {(i - slot / 2.0f) * kStarPitch, 0}, Vec2(kStarSize)).SetEnabled(false);
    stars.push_back(star);
  }
  return stars;
}

void AddSlots(Image& card, MainMenuLoader& loader) {
  // The top margin of 20 + 100 + 16 clears the top row. With the bottom margin it leaves exactly
  // the height of one tile, because AddChallengeCard counts the same amounts into the card's
  // height. Change both together.
  auto& row =
      Stretch(Row(card, "Slots", 0), {kSmallGap, kSmallGap, kInset + kTopRowHeight + 16, kInset + kLip});
  // The tiles keep their width of 200, and the row shares out the spare width among them.
  row.expand_child_width = true;
  row.control_child_width = false;
  const std::array lists = {&loader.m_RewardFirst, &loader.m_RewardSecond, &loader.m_RewardThird};
  for (int slot = 0; slot < kSlots; ++slot) {
    auto& tile = ChallengeTile(row, "Slot" + std::to_string(slot + 1), kTileWidth, kCream, kTileFooter);
    loader.m_ChallengeButtons.push_back(tile);
    *lists[slot] = AddStars(tile, slot);
  }
}

}  // namespace

Node& AddChallengeCard(Node& page, MainMenuLoader& loader) {
  Image& card = Picture(page, "Challenge", "ui/panel", kViolet);
  Resize(card, {0, 2 * kInset + kTopRowHeight + 16 + TileHeight(kTileWidth, kTileFooter) + kLip});
  // The card asks for a width of 0 above, so it is this that makes the column stretch it.
  card.node().Get<LayoutElement>()->flexible_width = 1;

  loader.m_DefSprite = LoadSprite("stars/full");
  loader.m_SuperStar = LoadSprite("stars/super");
  loader.m_SuperStarBG = LoadSprite("stars/super_empty");
  // Added before the slots and the top row, so that the rays turn behind them.
  loader.m_BackGroundsSprite = {AddCelebration(card)};
  AddSlots(card, loader);

  Node& row =
      Stretch(Group(Dock(Group(card, "Top"), kTop, kTopRowHeight, kInset), "Row"), {kGap, kInset, 0, 0});
  Text& title = Caption(row, "Title", "challenge_title", "Challenge", kButtonFont, kWhite);
  Place(title, kTopLeft, {4, 0}, {270, 50}).alignment = TextAnchor::MiddleLeft;
  AddProgress(row, loader);
  AddActions(row, loader);
  return card.node();
}

void AddChallengeReward(Node& canvas, MainMenuLoader& loader) {
  constexpr float kPopSeconds = 0.5f;
  constexpr float kCloseSeconds = 0.1f;

  Node& panel = Hidden(Scrim(canvas, "ChallengeReward")).node();
  // With no size of its own, the prize is a point on which its parts are centred and about which
  // it scales.
  Node& prize = Resize(Group(panel, "Prize"), {});
  Rays(prize, 900, kSun);
  Resize(Picture(prize, "Glow", "particles/glow", kCream), Vec2(620));
  Resize(Picture(prize, "Lamp", "boosters/lamp"), Vec2(300));
  Image& ribbon = Place(Picture(prize, "Ribbon", "ui/ribbon", kViolet), kCentre, {0, 270}, {600, 123});
  ribbon.detail_scale = 1.4f;
  Stretch(Caption(ribbon, "Label", "challenge_done", "Well done!", 56, kWhite), {100, 100, 8, 36});

  Text& lamps = Place(Label(prize, "Lamps", RewardText(), 130, kWhite), kCentre, {0, -250}, {500, 170});
  Outline& rim = lamps.node().Add<Outline>();
  rim.color = kVioletShade;
  rim.width = 10;
  loader.m_CompletePanelRewardText = lamps;
  // The confetti hangs on the panel and not on the prize, so the pop does not scale it.
  Burst(panel, "Confetti", "particles/confetti", 70).play_on_active = true;

  CanvasGroup& fade = panel.Add<CanvasGroup>();
  Animator& animator = panel.Add<Animator>();
  // t runs from 0 to 1 over the state. The prize grows from nothing, and OutBack takes it a little
  // past full size before it settles.
  animator.AddState(
      {.name = "Stay", .seconds = kPopSeconds, .pose = {&prize, [&prize, &fade](float t) {
                                                          fade.alpha = Evaluate(Ease::OutQuint, t);
                                                          prize.SetLocalScale(Evaluate(Ease::OutBack, t));
                                                        }}});
  // Close changes the fade alone; the prize keeps its size while it goes.
  animator.AddState(
      {.name = "Close", .seconds = kCloseSeconds, .pose = {&fade, [&fade](float t) { fade.alpha = 1 - t; }}});
  loader.m_CompleteChallengePanel = animator;
}

}  // namespace content
