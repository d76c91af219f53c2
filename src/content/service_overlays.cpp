/*
 * Fills a given root node with the widgets of one of three overlays: a fade with loading
 * indicators, a warning dialogue or a toast. Each builder also adds to the root the framework
 * component that runs the overlay. The warning panel and the toast are handed references to their
 * parts here, and their texts are left empty to be filled in later. Optional parts of the dialogue
 * start hidden.
 */
#include "content/service_overlays.h"

#include "content/widgets.h"
#include "framework/scenes/loading_widgets.h"
#include "framework/ui/click_handlers.h"
#include "framework/ui/service_fade.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "platform/motion/animator.h"
#include "platform/motion/ease.h"

namespace content {

using namespace theme;

namespace {

// 600 - 2 * 40 = 520 units between the paddings of the dialogue.
constexpr float kPanelContentWidth = kDialogueWidth - 2 * kLargeGap;
constexpr Vec2 kAnswerSize{208, 112};
constexpr Vec2 kPictureSize{320, 256};
constexpr float kIndicatorSide = 120;
constexpr float kPopInSeconds = 0.3f;
constexpr float kPopOutSeconds = 0.2f;
constexpr float kPoppedOutScale = 0.7f;

constexpr float kLoadingBarWidth = 440;
constexpr float kLoadingRingSide = 156;

constexpr float kToastWidth = 560;
/// Keeps the toast clear of a notch and of the banner.
constexpr float kToastClearance = 140;

// Returns the inner ring, which lies on the track. Both are hidden, so showing the ring means
// showing the track as well.
Image& Indicator(Node& panel) {
  Image& track = Hidden(Resize(Picture(panel, "Progress", "ui/ring", kTrack), Vec2(kIndicatorSide)));
  Image& ring = Hidden(Stretch(Picture(track, "Indicator", "ui/ring", kTeal)));
  ring.type = Image::Type::Filled;
  return ring;
}

/// A ring around the percentage, over a bar. They need no words: the texts may be what is loading.
void LoadingWidgets(Part column) {
  using namespace Klemo::SceneManagement;
  Image& track = Resize(Picture(column, "Progress", "ui/ring_thin", kVioletShade), Vec2(kLoadingRingSide));
  Image& ring = Stretch(Picture(track, "Indicator", "ui/ring_thin", kSun));
  ring.type = Image::Type::Filled;
  ring.node().Add<LoadingIndicator>();
  Label(track, "Percent", "", kSmallFont, kPaper).node().Add<LoadingPercent>();
  ProgressBar(column, "Bar", kLoadingBarWidth, kSun, kVioletShade).node().Add<LoadingProgressRect>();
}

Animator& PopAnimation(Node& root, Node& panel) {
  CanvasGroup& group = root.Add<CanvasGroup>();
  // Invisible until "Show" is played.
  group.alpha = 0;
  // Opacity applies to the whole root, scrim included, but only the panel changes size. The scale
  // runs from 0.7 at size 0 to 1 at size 1, and goes beyond 1 if the easing overshoots.
  const auto pose = [&group, &panel](float opacity, float size) {
    group.alpha = opacity;
    panel.SetLocalScale(std::lerp(kPoppedOutScale, 1.0f, size));
  };
  // Opacity is full at half time, 0.15 s in, so the overshoot at the end of the easing is seen on
  // an opaque panel.
  const auto pop_in = [pose](float t) { pose(Clamp01(2 * t), Evaluate(Ease::OutBack, t)); };
  // Shrinks slowly at first: at t = 0.5 the opacity is 0.5, but the size is 0.75, a scale of
  // 0.925.
  const auto pop_out = [pose](float t) { pose(1 - t, 1 - t * t); };

  Animator& animator = root.Add<Animator>();
  animator.unscaled_time = true;
  animator.AddState({.name = "Show", .seconds = kPopInSeconds, .pose = {&panel, pop_in}});
  animator.AddState({.name = "Hide", .seconds = kPopOutSeconds, .pose = {&panel, pop_out}});
  return animator;
}

}  // namespace

void BuildFadeScreen(Node& root) {
  root.rect().Stretch();
  root.Add<CanvasGroup>().alpha = 0;
  root.Add<Image>().color = kViolet;

  Image& sweep = Hidden(Plate(root, "Fill", kViolet));
  sweep.type = Image::Type::Filled;
  // Plate turns this off; the sweep has to take the taps that land on it.
  sweep.raycast_target = true;

  auto& loading = Hidden(Column(root, "Loading", kLargeGap));
  // Added before the logo and the rings so that it lies behind them.
  Stretch(Picture(loading, "Pattern", "ui/pattern", kWhite.WithAlpha(0.08f))).type = Image::Type::Tiled;
  Picture(loading, "Logo", "ui/logo");
  LoadingWidgets(loading);

  root.Add<Klemo::Linker::ServiceFade>();
}

void BuildWarningPanel(Node& root) {
  root.rect().Stretch();
  root.Add<Image>().color = kScrim;
  Node& panel = Dialogue(root, "Panel");
  panel.Add<Klemo::PointerClickHandler>();  // a tap on the paper is no tap on the background

  auto& warning = root.Add<Klemo::WarningPanel>();
  warning.animator = PopAnimation(root, panel);
  warning.panel = panel.rect();
  warning.picture = Hidden(Resize(Picture(panel, "Picture", "Nointernet"), kPictureSize));
  warning.picture->raycast_target = true;
  warning.title = Hidden(Label(panel, "Title", "", kTitleFont, kViolet));
  warning.message = Hidden(Label(panel, "Message", ""));
  warning.indicator = Indicator(panel);
  warning.toggle = Hidden(CheckBox(panel, "Toggle", "", kPanelContentWidth - 2 * kGap));
  // The check box holds a single text, its label, so the search can find no other.
  warning.toggle_label = warning.toggle->node().GetInChildren<Text>();

  auto& answers = Hidden(Row(panel, "Answers"));
  answers.padding.top = kSmallGap;
  // With no text at this point, WideButton leaves the icon in the middle of the button. The row
  // and each answer are hidden separately, so an answer needs both shown.
  warning.cancel_button = Hidden(WideButton(answers, "Cancel", "", "icons/close", kCoral, kAnswerSize));
  warning.accept_button = Hidden(WideButton(answers, "Accept", "", "icons/check", kLeaf, kAnswerSize));
}

void BuildServiceMessage(Node& root) {
  Place(root, kBottom);
  // 560 + 2 * 24 = 608 units wide, which leaves the bubble 560 within the margins. The height of 0
  // gives way to that of the contents through HugHeight.
  root.rect().SetSizeDelta({kToastWidth + 2 * kMargin, 0});
  root.Add<VerticalLayoutGroup>().padding = {kMargin, kMargin, kToastClearance, kToastClearance};
  HugHeight(root);

  auto& bubble = Column(root, "Bubble");
  bubble.padding = {kLargeGap, kLargeGap, kGap, kGap};
  Stretch(Picture(bubble, "Sheet", "ui/rounded_large", kInk.WithAlpha(0.9f)));
  root.Add<Klemo::ServiceMessage>().text = Label(bubble, "Text", "", kSmallFont, kPaper);
}

}  // namespace content
