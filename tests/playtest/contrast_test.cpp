/*
 * Lays out texts of known colour on a paper-coloured canvas, takes a screenshot and checks which
 * of them are reported as too faint. Each text shows its own name, so a reported text tells which
 * case it came from. The contrast formula is also checked by itself.
 */
#include "playtest/contrast.h"

#include <gmock/gmock.h>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/app_test.h"

namespace playtest {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr Color kPaper = Color::Hex(0xFFFDF7);
constexpr Color kInk = Color::Hex(0x2B2340);
/// 2.3:1 on the paper: too faint for any text.
constexpr Color kPale = Color::Hex(0xA8A8A8);
/// 3.4:1 on the paper: enough for large text only.
constexpr Color kGrey = Color::Hex(0x8A8A8A);

/// A screen of paper at 160 dots an inch, so that a canvas unit is a density-independent pixel.
class ContrastTest : public support::AppTest {
 protected:
  // The window's size and density are set before Launch, so that the app starts with them and the
  // canvas matches the coordinates used below.
  void SetUp() override {
    window().pixels = {400, 600};
    window().dots_per_inch = 160;
    Launch();
    Node::Create("EventSystem").Add<EventSystem>();
    Node& canvas = Node::Create("Canvas");
    canvas.Add<GraphicRaycaster>();
    canvas.Add<Canvas>();
    canvas_ = canvas;
    Box("Paper", {{0, 0}, {400, 600}}).Add<Image>().color = kPaper;
  }

  void Install(Application& app) override {
    app.AddScene("Empty", [](Scene&) {});
  }

  // Both anchors sit in the parent's zero corner, so the offsets are plain canvas coordinates with
  // y pointing up.
  Node& Box(std::string name, Rect place) {
    Node& node = canvas_->AddChild(std::move(name));
    node.rect().SetAnchors({}, {});
    node.rect().SetOffsets(place.min, place.max);
    return node;
  }

  // The box is 60 high and ends at `top`: 580 gives 520 to 580. Tops 80 apart therefore leave gaps
  // of 20.
  Text& Words(std::string name, float top, Color color, float size = 14) {
    Text& text = Box(name, {{20, top - 60}, {380, top}}).Add<Text>();
    text.text = name;
    text.font_size = size;
    text.color = color;
    return text;
  }

  Ref<Node> canvas_;
};

// Two of seven are reported. Grey at 3.4:1 fails at size 14 but passes at 24, a dark rim rescues
// the pale text, and the faded one is left out although it is fainter still.
TEST_F(ContrastTest, FindsTheTextsThatReadTooFaintlyWhereTheyStand) {
  Words("Ink", 580, kInk);
  Words("Pale", 500, kPale);
  Words("Grey", 420, kGrey);
  Words("Large grey", 340, kGrey, 24);
  Words("Pale with a rim", 260, kPale).node().Add<Outline>().color = kInk;
  Words("Faded pale", 180, kPale.WithAlpha(0.4f));
  // A dialogue's backdrop lies over the last one.
  Words("Pale under a backdrop", 100, kPale);
  // Added last, so it is drawn over the text at 40 to 100, which it covers fully.
  Box("Backdrop", {{0, 0}, {400, 120}}).Add<Image>().color = kInk.WithAlpha(0.5f);
  Step();

  EXPECT_THAT(FaintTexts(Screenshot()),
              ElementsAre(Field(&FaintText::text, "Pale"), Field(&FaintText::text, "Grey")));
}

TEST_F(ContrastTest, RatiosRunFromOneToTwentyOne) {
  // Luminances 1 and 0 give (1 + 0.05) / (0 + 0.05) = 21, and swapping the colours must not change
  // that.
  EXPECT_FLOAT_EQ(ContrastRatio(kBlack, kWhite), 21);
  EXPECT_FLOAT_EQ(ContrastRatio(kWhite, kBlack), 21);
  EXPECT_FLOAT_EQ(ContrastRatio(kPale, kPale), 1);
  EXPECT_NEAR(ContrastRatio(kGrey, kPaper), 3.4f, 0.1f);
}

}  // namespace
}  // namespace playtest
