/*
 * Drives interface controls in a launched application through taps, direct clicks and changes to
 * the window or device facts. Each test begins with a fresh launch into a scene that holds the
 * main camera and adds the widgets it needs. Most expected positions follow from the window's size
 * and notch, so these are set before the control is refreshed. Some tests launch again, to show
 * what is remembered or to make a launch read changed settings.
 */
#include "content/widgets.h"
#include "framework/runtime/orientation_monitor.h"
#include "framework/scenes/no_internet_plug.h"
#include "framework/ui/alignment.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/quality_settings_menu.h"
#include "framework/ui/safe_area.h"
#include "framework/ui/smart_aspect_ratio.h"
#include "platform/graphics/quality.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "support/app_test.h"

namespace Klemo {
namespace {

using Kit = CanvasConstructor;

class ControlsTest : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }

  void Install(Application& app) override {
    app.AddScene("First", [](Scene& scene) { content::MainCamera(scene); });
  }

  // Wires the menu to a text, a bar and two click handlers. Tests call the handlers directly, so
  // no layout or pointer input is involved.
  QualitySettingsMenu& AddQualityMenu() {
    const Template menu("Menu", [](Node& root) {
      auto& quality = root.Add<QualitySettingsMenu>();
      quality.levelName = root.Add<Text>();
      quality.fillProgress = root.AddChild("Fill").rect();
      quality.increaseLevel = root.AddChild("More").Add<PointerClickHandler>();
      quality.decreaseLevel = root.AddChild("Less").Add<PointerClickHandler>();
    });
    return *menu.Instantiate().Get<QualitySettingsMenu>();
  }
};

TEST_F(ControlsTest, AKitToggleReportsOnlyChangesAndMovesItsKnob) {
  Kit::CreateSimpleCanvas();
  std::vector<bool> reported;
  const auto report = [&](Kit::ChangeToggle&, bool on) { reported.push_back(on); };
  Toggle& toggle =
      Kit::AddToggle(Kit::AddHorizontal(Kit::CreateSimpleCanvas(), 70, 100), "Sound", true, {this, report});
  Step();
  Tap(toggle.node());
  // The toggle was created switched on and reported nothing then; the tap switches it off, which
  // is the only entry.
  EXPECT_EQ(reported, std::vector{false});
  EXPECT_EQ(toggle.node().Find("Flag")->rect().anchor_min(), Vec2(0.5f, 0));
  // Two canvases were created, yet the second must share the event system of the first.
  EXPECT_EQ(SceneManager::FindComponents<EventSystem>().size(), 1u);
}

/// The game's fonts, and others that it knows by name alone.
class NamedFonts final : public FontPort {
 public:
  NamedFonts(FontPort& fonts, std::map<std::string, FontId, std::less<>> known)
      : fonts_(fonts), known_(std::move(known)) {}

  std::optional<FontId> FindFont(std::string_view file) override {
    // Misses are noted too, so a test can see the order of the search and where it ended.
    asked.emplace_back(file);
    const auto found = known_.find(file);
    return found == known_.end() ? std::nullopt : std::optional(found->second);
  }
  // The known ids have no glyphs behind them, so the text is shaped with the game's font whatever
  // id is given. Rasterise can then pass the glyphs straight on.
  std::vector<ShapedGlyph> Shape(std::u32string_view paragraph, FontId) override {
    return fonts_.Shape(paragraph, kGameFont);
  }
  GlyphImage Rasterise(GlyphId glyph) override { return fonts_.Rasterise(glyph); }

  std::vector<std::string> asked;

 private:
  FontPort& fonts_;
  // The transparent comparison lets FindFont look up a string_view without building a string.
  std::map<std::string, FontId, std::less<>> known_;
};

TEST_F(ControlsTest, KitTextsTakeThePlainFontThatIsFoundFirstOrTheGamesOwn) {
  struct Case {
    std::map<std::string, FontId, std::less<>> installed;
    FontId font;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {{{"Arial.ttf", 5}, {"LegacyRuntime.ttf", 7}}, 5, {"Arial.ttf"}},
      {{{"LegacyRuntime.ttf", 7}}, 7, {"Arial.ttf", "LegacyRuntime.ttf"}},
      {{}, kGameFont, {"Arial.ttf", "LegacyRuntime.ttf"}},
  };
  // Each case launches anew, since a font once found is kept and would hide the next case's
  // search.
  for (const auto& [installed, font, asked] : cases) {
    Launch();
    const auto fonts = std::make_shared<NamedFonts>(GetPort<FontPort>(), installed);
    Plug<FontPort>(fonts);
    Node& canvas = Kit::CreateSimpleCanvas();
    EXPECT_EQ(Kit::AddText("One", canvas, 30, 0).font, font);
    EXPECT_EQ(Kit::AddButton(canvas, "Two", nullptr).node().GetInChildren<Text>()->font, font);
    // The text and the button both needed a font, but the names were asked for only once.
    EXPECT_EQ(fonts->asked, asked);
  }
}

TEST_F(ControlsTest, AButtonKeepsItsPlaceWhenCentredAndIsDeafWhenNotInteractable) {
  Button& button = Kit::AddButton(Kit::CreateSimpleCanvas(), "Pause", nullptr);
  Node& node = content::Place(button.node(), content::kTopLeft, {50, -50}, {100, 40});
  node.SetLocalScale(Vec3(2, 1, 1));
  int taps = 0;
  node.Add<PointerClickHandler>().OnClick({this, [&taps](const PointerEventData&) { ++taps; }});
  node.Add<PauseToggleButton>();
  // The corner stays in place while the pivot moves to the centre. Across, 50 plus half of 100
  // scaled by 2 is 150; down, -50 minus half of 40 is -70.
  EXPECT_EQ(node.rect().anchored_position(), Vec2(150, -70));
  Step();
  Tap(node);
  // The tap that follows must reach neither the click handler nor the pause button. A second
  // toggle would have ended the pause checked below.
  button.interactable = false;
  Tap(LocalToScreen(node, {}));
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(PauseManager::IsPaused());
}

TEST_F(ControlsTest, ASafeAreaFollowsTheNotch) {
  RectTransform& area = content::SafeArea(Kit::CreateSimpleCanvas()).rect();
  // The notch takes 128 of 1280 pixels, so the area ends at 0.9 of the height.
  window().notch = 128;
  Step();
  EXPECT_EQ(area.anchor_max(), Vec2(1, 0.9f));
  Utility::SafeAreaContainer::Refresh(area, false, true);
  Step();
  EXPECT_EQ(area.anchor_max(), Vec2(1, 1));

  // A screen that has no size yet is waited for, frame by frame.
  RectTransform& waiting = Kit::CreateSimpleCanvas().AddChild("Waiting").rect();
  const Vec2 untouched = waiting.anchor_max();
  // With a height of zero there is no share to work out, so the anchors must stay as they are
  // until a size comes.
  window().pixels = {0, 0};
  Utility::SafeAreaContainer::Refresh(waiting, true, false);
  Step(3);
  EXPECT_EQ(waiting.anchor_max(), untouched);
  window().pixels = {720, 1280};
  Step();
  EXPECT_EQ(waiting.anchor_max(), Vec2(1, 0.9f));
}

TEST_F(ControlsTest, NodesAlignWithTheViewAndTheSafeArea) {
  window().pixels = {500, 1000};
  window().notch = 100;
  auto& safe = Node::Create("Safe").Add<Utility::SafeAreaAlignment>();
  safe.vAlign = Utility::SafeAreaAlignment::vAlignment::top;
  safe.yOffset = -0.5f;
  safe.SetAlignment();
  // The view is 10 units high, from -5 to 5, and the notch takes a tenth of it. The safe top is at
  // 4, and the offset of -0.5 gives 3.5.
  EXPECT_NEAR(safe.node().position().y, 3.5f, 1e-4f);
  safe.hAlign = Utility::SafeAreaAlignment::hAlignment::right;
  safe.xOffset = -0.5f;
  safe.SetAlignment();
  // At half as wide as it is high, the view reaches 2.5 to the right, and 2.5 - 0.5 is 2.
  EXPECT_NEAR(glm::distance(safe.node().position(), Vec3(2, 3.5f, 0)), 0, 1e-4f);
  // Against the whole view, which reaches one unit higher than the safe area.
  const Vec2 offset = Utility::SafeAreaAlignment::CalculateOffsetForPosition(
      safe.node().position(), *Camera::main(), safe.hAlign, safe.vAlign);
  EXPECT_NEAR(glm::distance(offset, Vec2(-0.5f, -1.5f)), 0, 1e-4f);
  safe.hAlign = Utility::SafeAreaAlignment::hAlignment::none;
  safe.vAlign = Utility::SafeAreaAlignment::vAlignment::none;
  // With no alignment on either axis the position must be left alone, its depth included.
  safe.node().SetPosition({7, 8, 9});
  safe.SetAlignment();
  EXPECT_EQ(safe.node().position(), Vec3(7, 8, 9));
  safe.node().SetPosition({2, 3.5f, 0});

  auto& pinned = safe.node().Add<Alignment>();
  pinned.hAlign = Alignment::hAlignment::right;
  pinned.xOffset = -1;
  pinned.SetAlignment();
  // Takes the present place, (1.5, 3.5), as a share of the view. When the camera's size doubles,
  // the place doubles to (3, 7); a fixed offset of -1 would have given 4 across.
  pinned.GetRelativePosition();
  Camera::main()->orthographic_size *= 2;
  pinned.SetAlignment();
  EXPECT_NEAR(glm::distance(pinned.node().position(), Vec3(3, 7, 0)), 0, 1e-4f);
}

TEST_F(ControlsTest, TheCameraIsCorrectedOnlyForAnotherShapeOfScreen) {
  Camera& camera = *Camera::main();
  // The 16:9 screen and its upright form leave the size at 5. The 2:1 screen is 1.125 times as
  // wide as 16:9, and 4.706 is 5 / 1.0625. It stands last because the camera keeps the size it is
  // given.
  for (const auto& [screen, size] :
       {std::pair{Size(1920, 1080), 5.0f}, {{720, 1280}, 5.0f}, {{2000, 1000}, 4.706f}}) {
    window().pixels = screen;
    camera.node().Add<SmartAspectRatio>();
    EXPECT_NEAR(camera.orthographic_size, size, 0.001f);
  }
}

TEST_F(ControlsTest, TurnsAreReportedOnlyIfTheScreenMayTurn) {
  int turns = 0;
  // Subscribed before the screen may turn, so it must not be called; if it were, turns would be
  // 11.
  OrientationMonitor::OnOrientationChanged() += {this, [&turns] { turns += 10; }};
  facts().screen_turns = true;
  OrientationMonitor::OnOrientationChanged() += {this, [&turns] { ++turns; }};
  window().pixels = {1280, 720};
  Step(2);
  EXPECT_EQ(turns, 1);
  EXPECT_TRUE(OrientationMonitor::IsLandscape());
}

TEST_F(ControlsTest, AQualityLevelTakesEffectOnClosingAndIsRemembered) {
  const int highest = Quality::level();
  QualitySettingsMenu& menu = AddQualityMenu();
  menu.increaseLevel->click({});
  menu.decreaseLevel->click({});
  // At the highest level More has no effect, and Less only moves the target. The level changes
  // when the menu is switched off.
  EXPECT_EQ(Quality::level(), highest);
  menu.node().SetActive(false);
  EXPECT_EQ(Quality::level(), highest - 1);

  Launch();
  QualitySettingsMenu& again = AddQualityMenu();
  EXPECT_EQ(again.levelName->text, Quality::NameOf(highest - 1));
  // Level 0 is an empty bar and the highest a full one: with a highest level of 5, level 4 would
  // fill 0.8.
  EXPECT_EQ(again.fillProgress->anchor_max().x, static_cast<float>(highest - 1) / highest);
  again.SetTargetLevel(0);
  again.node().SetActive(false);
  EXPECT_EQ(Quality::level(), 0);
}

TEST_F(ControlsTest, WithASingleQualityLevelTheBarIsFullAndTheButtonsDoNothing) {
  // A remembered level that no longer exists once the limit is 1, so the menu has to bring it down
  // to 0.
  Preferences::SetInt(QualitySettingsMenu::kLevelKey, 2);
  Quality::Limit(1);
  QualitySettingsMenu& menu = AddQualityMenu();
  menu.increaseLevel->click({});
  menu.decreaseLevel->click({});
  EXPECT_EQ(menu.targetLevel(), 0);
  // The usual share would be 0 / 0 here, so a single level counts as a full bar.
  EXPECT_EQ(menu.fillProgress->anchor_max(), Vec2(1, 1));
  EXPECT_EQ(menu.levelName->text, Quality::NameOf(0));
}

TEST_F(ControlsTest, TheNoConnectionPlugShowsWithinASecondOfTheNetworksMood) {
  Configure("ProjectSettings", R"({"asset_bundle_storage_enabled": false})");
  Launch();
  const auto add_plug = [](bool for_bundles_only) -> Node& {
    Node& holder = Node::Create("Holder");
    // The plug and the flag are set before the component wakes, since it acts on them as soon as
    // the holder is active.
    holder.SetActive(false);
    auto& plug = holder.Add<Utility::NoInternetPlug>();
    plug.plug = holder.AddChild("Plug");
    plug.forAssetBundlesOnly = for_bundles_only;
    holder.SetActive(true);
    return *plug.plug;
  };
  Node& plug = add_plug(false);
  Node& bundles_plug = add_plug(true);  // the project keeps no bundles
  // Switched off by hand, to show that the component does not switch it on again when the network
  // goes.
  bundles_plug.SetActive(false);
  EXPECT_FALSE(plug.active_self());

  facts().reachability = Reachability::NotReachable;
  // Just over a second, the longest the plug may take to notice a change.
  RunFor(1.05f);
  EXPECT_TRUE(plug.active_self());
  EXPECT_FALSE(bundles_plug.active_self());
  facts().reachability = Reachability::MobileData;
  RunFor(1.05f);
  EXPECT_FALSE(plug.active_self());
}

}  // namespace
}  // namespace Klemo
