/*
 * Drives the hidden developer menu end to end with simulated taps: six taps on a picture bring up
 * a code gate, the right code opens the menu, and closing it leads back to the Start scene. The
 * extensions registered in Install are free functions, so they share what they hear with the tests
 * through Static<Heard>. OpenMenu builds on TapTarget and EnterCode and needs the Start scene to
 * be showing. Device facts, the notch and the build line are set before the menu opens, because
 * its text and layout are checked once it is up.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/layout.h"
#include "content/widgets.h"
#include "framework/devmenu/hidden_window.h"
#include "framework/devmenu/test_helper.h"
#include "framework/devmenu/used_assemblies.h"
#include "framework/runtime/service_container.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/ports/window.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "support/app_test.h"
#include "support/controls.h"

namespace Klemo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Utility::HiddenMenuExtensions::AddBuildInfo;
using Utility::HiddenMenuExtensions::AddGUIBlock;
using Utility::HiddenMenuExtensions::AddOnClosed;
using Utility::HiddenMenuExtensions::AddUtility;

// Four digits, since MatchesAccessCode refuses other lengths and letters even when both sides
// agree.
constexpr char kCode[] = "2468";
// Far above what the text and buttons need (4 * 30 and 3 * 70 below), so exceeding it shows that
// the block was counted in.
constexpr float kTallBlock = 2000;

// Calls are appended in the order they happen, each closed by a semicolon. The build line goes the
// other way: a test sets it and AddBuildLine reads it when the menu asks.
struct Heard {
  std::string calls;
  int audio_switches = 0;
  std::string build_line = "Extra line";
};

// Each adds a button named after itself; the broken one throws before it adds anything.
void AddHigh(Node& row) {
  CanvasConstructor::AddButton(row, "High", [] {});
}
void AddLow(Node& row) {
  CanvasConstructor::AddButton(row, "Low", [] {});
}
void AddBroken(Node&) { throw std::runtime_error("no such device"); }
// The closing newline is gone from the end of the menu's text, which is expected to end in "Extra
// line".
void AddBuildLine(std::string& text) { text += Static<Heard>::Get().build_line + '\n'; }
// Returns the height it was given plus its own, so 300 becomes 2300.
float AddTallBlock(Node&, float height) { return height + kTallBlock; }
void NoteClosing() { Static<Heard>::Get().calls += "closed;"; }
void CountAudioSwitch(bool) { ++Static<Heard>::Get().audio_switches; }

std::vector<std::string> Labels(const Node& row) {
  std::vector<std::string> labels;
  for (const Node& control : row.children()) labels.push_back(control.GetInChildren<Text>()->text);
  return labels;
}

class DevMenuTest : public support::AppTest {
 protected:
  void SetUp() override {
    Configure("ProjectSettings", fmt::format(R"({{"access_code": "{}"}})", code_));
    Launch();
    Step();
  }

  void Install(Application& app) override {
    app.AddScene("Start", [this](Scene& scene) {
      content::MainCamera(scene);
      Image& target = content::Picture(content::ScreenCanvas(scene, "Canvas"), "Logo", "ui/logo");
      target.raycast_target = true;
      // Coming back from the menu builds Start again, which renews this reference; opening the
      // menu twice in one test depends on it.
      target_ = target.node().Add<HiddenInformation>();
    });
    // Registered in an order other than the menu's, so "High" before "Low" can only come from the
    // third argument. The broken one, at 50, stands between them, so those after it appear only if
    // its exception is contained.
    AddUtility("Test.AddLow", &AddLow);
    AddUtility("Test.AddBroken", &AddBroken, 50);
    AddUtility("Test.AddHigh", &AddHigh, 100);
    // Together with the two above that makes five working utilities, one more than a row of four
    // can hold.
    for (const char* target : {"Test.AddLow2", "Test.AddLow3", "Test.AddLow4"}) AddUtility(target, &AddLow);
    AddBuildInfo("Test.AddBuildLine", &AddBuildLine);
    AddGUIBlock("Test.AddTallBlock", &AddTallBlock);
    AddOnClosed("Test.NoteClosing", &NoteClosing);
    namespace Bridge = Utility::AudioCoreBridge;
    Utility::UsedAssemblies::Register(Bridge::kLibrary,
                                      {Bridge::kService, Bridge::TimeScaleSwitch(&CountAudioSwitch)});
    // Takes down the second argument, the scene that became active, so a return from the menu
    // reads "Start;".
    SceneManager::OnActiveSceneChanged() += {kUnowned, [](const std::string&, const std::string& scene) {
                                               Static<Heard>::Get().calls += scene + ";";
                                             }};
  }

  /// Also lets the scene that it leaves go.
  void TapTarget(int times) {
    for (int i = 0; i < times; ++i) Tap(target_->node());
    Step(3);
  }

  static std::string ActiveScene() { return SceneManager::active().name(); }
  static bool GateIsOpen() { return static_cast<bool>(SceneManager::FindNode("AccessGate")); }
  static bool MenuIsOpen() { return static_cast<bool>(SceneManager::FindNode("BuildInfo")); }

  void PressControl(std::string_view caption) { Tap(support::ControlCaptioned(caption)); }

  // Needs the gate on screen. The typed code replaces what the field held: after a refused 1357
  // stays there, typing 2468 is still accepted.
  void EnterCode(const std::string& code) {
    support::TypeIntoField(*this, code);
    PressControl("Enter");
    Step(6);
  }

  void OpenMenu() {
    TapTarget(6);
    EnterCode(kCode);
    // A failed ASSERT leaves just this function, not the test that called it.
    ASSERT_TRUE(MenuIsOpen());
    // Assigned rather than added up, so it counts the reports of the latest opening.
    broken_reports_ = TakeLogged("Hidden menu attach Utility extension failed. Target: Test.AddBroken");
  }

  static Ref<HiddenInformation::TestHelper> Helper() {
    return ServiceContainer::host().Get<HiddenInformation::TestHelper>();
  }

  std::string code_ = kCode;
  Ref<HiddenInformation> target_;
  int broken_reports_ = 0;
};

// After the pause of 8.5 seconds the next tap counts as the first. The five on the inactive target
// add nothing, four more make five, and the last one is the sixth.
TEST_F(DevMenuTest, OnlyTheSixthTapWithinEightSecondsOpensTheGate) {
  TapTarget(5);
  RunFor(8.5f);
  TapTarget(1);
  target_->active = false;
  TapTarget(5);
  EXPECT_EQ(ActiveScene(), "Start");
  target_->active = true;
  TapTarget(4);
  EXPECT_EQ(ActiveScene(), "Start");
  TapTarget(1);
  EXPECT_EQ(ActiveScene(), "HiddenMenu");
  EXPECT_TRUE(GateIsOpen());

  PressControl("Cancel");
  Step(2);
  EXPECT_EQ(ActiveScene(), "Start");
  EXPECT_FALSE(GateIsOpen());
}

TEST_F(DevMenuTest, AWrongCodeIsIgnoredAndTheRightOneOpensTheMenu) {
  TapTarget(6);
  EnterCode("1357");
  EXPECT_TRUE(GateIsOpen());
  EXPECT_EQ(SceneManager::FindComponent<InputField>()->text, "1357");
  EXPECT_FALSE(MenuIsOpen());
  EnterCode(kCode);
  EXPECT_FALSE(GateIsOpen());
  EXPECT_TRUE(MenuIsOpen());
  // This test opens the menu without OpenMenu, so it has to take the broken extension's report
  // itself.
  TakeLogged("Test.AddBroken");
}

class UnsetCodeTest : public DevMenuTest {
 protected:
  void SetUp() override {
    // Has to come before the base SetUp, which writes code_ into the settings and launches.
    code_ = "";
    DevMenuTest::SetUp();
  }
};

TEST_F(UnsetCodeTest, NoInputOpensTheGate) {
  TapTarget(6);
  for (const char* typed : {"", "0000", kCode}) {
    // The gate stays up after a refusal, so the next code can be typed without tapping the picture
    // again.
    EnterCode(typed);
    EXPECT_TRUE(GateIsOpen()) << typed;
    EXPECT_FALSE(MenuIsOpen()) << typed;
  }
  // Both arguments are equal, so a refusal comes from the form of the code: 12a4 has a letter,
  // 12345 and 123 have the wrong length.
  for (const char* code : {"", "12a4", "12345", "123"}) {
    EXPECT_FALSE(Utility::MatchesAccessCode(code, code)) << code;
  }
  EXPECT_TRUE(Utility::MatchesAccessCode("0042", "0042"));
}

TEST_F(DevMenuTest, ExtensionsComeHighestFirstAndAFailingOneIsSkipped) {
  facts().processor_count = 8;
  facts().processor_megahertz = 2400;
  facts().memory_megabytes = 16000;
  OpenMenu();
  const Ref<Node> info = SceneManager::FindNode("BuildInfo");
  const std::string& text = info->Get<Text>()->text;
  EXPECT_THAT(text, testing::StartsWith("com.example.tintaro: <b>1.0.0</b>\nZemblo: <b>"));
  EXPECT_THAT(text, HasSubstr(" Prototype: <b>7.11.0</b>\nCore: 8x2400hz Linux RAM: 16000 GPU: unknown\n"));
  EXPECT_THAT(text, testing::EndsWith("\nExtra line"));
  // Four lines of 30 each, 120 in all: the application, the line that starts with Zemblo, Core and
  // the extra line.
  EXPECT_EQ(info->rect().size().y, 4 * 30);

  const Ref<Node> controls = SceneManager::FindNode("Controls");
  ASSERT_EQ(controls->child_count(), 3);
  EXPECT_THAT(Labels(controls->child(0)), ElementsAre("Rate app", "Test Helper", "Clear data", "Close"));
  // Four to a row in portrait, and the broken one takes no place.
  EXPECT_THAT(Labels(controls->child(1)), ElementsAre("High", "Low", "Low", "Low"));
  EXPECT_THAT(Labels(controls->child(2)), ElementsAre("Low"));
  // Three rows of 70, that is 210: the menu's own four buttons, then the five utilities as four
  // and one.
  EXPECT_EQ(controls->rect().size().y, 3 * 70);
  EXPECT_EQ(broken_reports_, 1);

  // Every caption at one size, whatever its length.
  Step();
  // Equal sizes collapse into one entry, so a count of 1 also proves that at least one button was
  // found.
  std::set<float> sizes;
  controls->ForEachInChildren<Button>(
      [&sizes](Button& control) { sizes.insert(control.node().GetInChildren<Text>()->shown_font_size()); });
  EXPECT_EQ(sizes.size(), 1);

  EXPECT_GT(info->parent()->rect().size().y, kTallBlock);
  EXPECT_FALSE(SceneManager::FindNode("Loading"));
}

TEST_F(DevMenuTest, TellsOfTheProcessorsWhatTheDeviceKnows) {
  // Zero stands for a fact the device does not know. The known half is shown alone, without the
  // "x" of "8x2400hz", and two zeros give "unknown".
  for (const auto& [count, megahertz, line] :
       {std::tuple{8, 0, "Core: 8 Linux"}, {0, 2400, "Core: 2400hz Linux"}, {0, 0, "Core: unknown Linux"}}) {
    facts().processor_count = count;
    facts().processor_megahertz = megahertz;
    OpenMenu();
    EXPECT_THAT(SceneManager::FindNode("BuildInfo")->Get<Text>()->text, HasSubstr(line));
    // The menu must be gone before the next round, because OpenMenu begins by tapping the picture
    // in Start.
    PressControl("Close");
    Step(3);
    ASSERT_FALSE(MenuIsOpen());
  }
}

TEST_F(DevMenuTest, ALongBuildLineWrapsAtAReadableSizeAboveTheControls) {
  // Twelve entries make over 400 characters without a line break, so added height can only come
  // from wrapping.
  std::string notifications = "[";
  for (int id = 0; id < 12; ++id)
    notifications += fmt::format(R"({{"id":{},"title":"Colour the picture"}},)", id);
  Static<Heard>::Get().build_line = notifications + "]";
  OpenMenu();
  Step();  // laid out

  const Ref<Node> info = SceneManager::FindNode("BuildInfo");
  EXPECT_GE(info->Get<Text>()->shown_font_size(), 22);
  // Unwrapped, the four lines would take 4 * 30 = 120; more than 180 means that the long one takes
  // several.
  EXPECT_GT(info->rect().size().y, 6 * 30);
  // World y grows upwards: the top edge of the controls may touch the bottom edge of the text but
  // not rise above it.
  EXPECT_LE(SceneManager::FindNode("Controls")->rect().world_rect().max.y, info->rect().world_rect().min.y);
}

TEST_F(DevMenuTest, TheBuildFactsBeginBeneathTheNotch) {
  window().notch = 128;
  OpenMenu();
  const Ref<Node> info = SceneManager::FindNode("BuildInfo");
  // The text's top edge is converted to screen pixels, the unit of the notch. It must lie below
  // the notch by less than 20 of them.
  const float top = LocalToScreen(*info, {0, info->rect().rect().max.y}).y;
  EXPECT_LT(top, Screen::height() - 128);
  EXPECT_GT(top, Screen::height() - 128 - 20);
}

TEST_F(DevMenuTest, ClosingTellsTheLibrariesAndThenGoesBack) {
  OpenMenu();
  // Opening the menu has already recorded scene changes, which would spoil the comparison below.
  Static<Heard>::Get().calls.clear();
  PressControl("Close");
  Step(2);
  // The order matters: the libraries hear of the closing before Start becomes active.
  EXPECT_EQ(Static<Heard>::Get().calls, "closed;Start;");
  EXPECT_TRUE(EventSystem::current());
  EXPECT_FALSE(MenuIsOpen());
}

TEST_F(DevMenuTest, TheTestHelperOutlivesTheMenuAndCollectsOnlyErrors) {
  OpenMenu();
  PressControl("Test Helper");
  ASSERT_TRUE(Helper());
  PressControl("Close");
  Step(2);
  ASSERT_TRUE(Helper());

  for (int i = 0; i < 3; ++i) Log::Warning("just a warning");
  EXPECT_EQ(Helper()->errorsCount(), 0);
  // The blank line of the stack is dropped and the first three others are kept, so "four" and
  // "five" do not reach the list.
  Log::Write(LogType::Exception, "boom", "one\ntwo\n\nthree\nfour\nfive");
  EXPECT_EQ(TakeLogged("boom"), 1);
  EXPECT_EQ(Helper()->errorsCount(), 1);
  EXPECT_EQ(Helper()->errorsList(), "-- boom\n > one\n > two\n > three\n\n");

  OpenMenu();
  // The same button takes the helper away again when there is one, and it is gone after a frame.
  PressControl("Test Helper");
  Step();
  EXPECT_FALSE(Helper());
}

TEST_F(DevMenuTest, TheTestHelpersSliderStepsInHalvesAndSetsTheSoundFollowingOnce) {
  ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
  RunFor(1.1f);
  EXPECT_THAT(Helper()->totalSystemInfo(),
              testing::MatchesRegex("Scene: <b>Start</b> : 1 sec\nInter count 0\n"
                                    "Time: 00:0[0-9] FPS: 60"));

  // Where the overlay puts its slider, in pixels from the top.
  const Vec2 screen = Screen::size();
  const float button_width = 0.065f * std::max(screen.x, screen.y);
  const float button_height = 0.06f * std::min(screen.x, screen.y);
  const float left = 0.01f * screen.x + 1.1f * button_width;
  const float knob = std::min(button_height, 3 * button_width) / 2;
  // Maps a slider value from 0 to 6 to the pixel under the knob's centre. The centre stays half a
  // knob inside both ends, so 0 gives left + knob / 2 and 6 gives left + 3 * button_width - knob /
  // 2.
  const auto at = [&](float value) {
    return Vec2(left + knob / 2 + (3 * button_width - knob) * value / 6, screen.y * 0.5f - button_height / 2);
  };
  Tap(at(1.7f));
  EXPECT_EQ(Time::scale(), 0.5f);
  Tap(at(4.2f));
  EXPECT_EQ(Time::scale(), 2);
  // The scale changed twice, to 0.5 and to 2, but the sound was switched once.
  EXPECT_EQ(Static<Heard>::Get().audio_switches, 1);
  Time::SetScale(1);
}

TEST_F(DevMenuTest, TheTestHelperColoursASlowFrameRate) {
  ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
  // The rates sit on both sides of each limit: 14 is red, 15 to 49 orange, and from 50 on there is
  // no colour tag.
  const std::pair<float, std::string_view> rates[] = {{14, "<color=red> FPS: 14</color>"},
                                                      {15, "<color=orange> FPS: 15</color>"},
                                                      {49, "<color=orange> FPS: 49</color>"},
                                                      {50, " FPS: 50"},
                                                      {60, " FPS: 60"}};
  for (const auto& [rate, shown] : rates) {
    frame_seconds = 1 / rate;
    RunFor(1.1f);
    EXPECT_THAT(Helper()->totalSystemInfo(), testing::EndsWith(shown)) << rate;
  }
  frame_seconds = kFrameSeconds;
}

}  // namespace
}  // namespace Klemo
