/*
 * Walks through the main menu as a player or tester would: the two hidden windows behind the
 * header, the access code that guards them, the language settings and the question before
 * quitting. Each test starts from a fully launched game whose settings carry the fixture's code,
 * then taps nodes found by name and types into the input field. Results are read from the active
 * scene, the captions on screen and the current picture's id. Waits between the steps let windows
 * open and scenes change before the next tap.
 */
#include <gmock/gmock.h>

#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "game/core/app_loader.h"
#include "game/core/asset_bundle_loader.h"
#include "game/core/scene_loader.h"
#include "game_support/game_test.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "support/controls.h"

namespace Tintaro {
namespace {

using testing::IsSupersetOf;

constexpr char kCode[] = "2468";

/// The whole game, with an access code for its testers.
class MainMenuTest : public support::GameTest {
 protected:
  void SetUp() override {
    // The settings must be written before the launch that reads them. Doubled braces are fmt's
    // escape for single ones, so the text becomes {"access_code": "2468"}.
    Configure("ProjectSettings", fmt::format(R"({{"access_code": "{}"}})", code_));
    LaunchToMenu();
  }

  /// Below a node of that name.
  static Node& Find(std::string_view root, std::string_view path = {}) {
    Ref<Node> node = SceneManager::FindNode(root);
    if (node && !path.empty()) node = node->Find(path);
    // Throwing names the missing path in the test's failure, and lets callers use the result
    // without checking it.
    if (!node) throw std::runtime_error(fmt::format("No node \"{}/{}\"", root, path));
    return *node;
  }

  static std::string ActiveScene() { return SceneManager::active().name(); }

  void TapTimes(Node& node, int times) {
    for (int i = 0; i < times; ++i) Tap(node);
    // Gives the last tap a frame to take effect, such as a change of scene.
    Step();
  }

  void PressControl(std::string_view caption) { Tap(support::ControlCaptioned(caption)); }
  void Enter(const std::string& text) { support::TypeIntoField(*this, text); }

  std::string code_ = kCode;

  static std::vector<std::string> Captions() {
    // Holds every text found in the scene, which is why the tests ask for a superset or a single
    // entry and not for an exact list.
    std::vector<std::string> captions;
    for (const Ref<Text>& text : SceneManager::FindComponents<Text>()) captions.push_back(text->text);
    return captions;
  }
};

TEST_F(MainMenuTest, TheTesterWindowOpensAPictureByItsId) {
  Node& name = Find("Header", "Name");
  // Ten taps open the window, but a pause makes the tally start over. After 7.5 s the tenth tap
  // counts as the first, and nine more complete a new ten.
  TapTimes(name, 9);
  RunFor(7.5f);
  TapTimes(name, 1);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  TapTimes(name, 9);
  EXPECT_EQ(ActiveScene(), "HiddenLoad");
  RunFor(1);
  EXPECT_THAT(Captions(), IsSupersetOf({"Access code", "Type the four digits."}));

  Enter("1357");
  PressControl("Enter");
  // A wrong code leaves the window open, ready for another try.
  EXPECT_TRUE(SceneManager::FindNode("AccessWindow"));
  Enter(kCode);
  PressControl("Enter");
  Step();
  EXPECT_FALSE(SceneManager::FindNode("AccessWindow"));
  const int pictures = AssetBundleLoader::countOfPuzzles();
  // Makes sure that the id typed below exists.
  ASSERT_GT(pictures, kSmallPicture);
  // Ids count from 0, so the highest is one less than the number of pictures.
  EXPECT_THAT(Captions(), IsSupersetOf({fmt::format("Доступних пазлів на сервері: {}", pictures),
                                        fmt::format("Максимальне id: {}", pictures - 1)}));

  Enter(std::to_string(kSmallPicture));
  PressControl("Go Puzzle By Id");
  AwaitScene(Klemo::Scenes::Dorla);
  EXPECT_EQ(AppLoader::CurrentIdPuzzle(), kSmallPicture);
}

TEST_F(MainMenuTest, TheTesterWindowOpensTheFirstPictureForAnIdThatIsNoNumber) {
  TapTimes(Find("Header", "Name"), 10);
  RunFor(1);
  Enter(kCode);
  PressControl("Enter");
  Step();
  Enter("");
  PressControl("Go Puzzle By Id");
  AwaitScene(Klemo::Scenes::Dorla);
  // The fallback is id 0, the first picture.
  EXPECT_EQ(AppLoader::CurrentIdPuzzle(), 0);
}

TEST_F(MainMenuTest, TheLogoLeadsToTheDeveloperMenuWithEveryExtension) {
  // Chosen before the hidden menu opens, so that its access window is seen in Russian. The
  // captions of the menu behind it are expected in English all the same.
  Klemo::LocalizationManager::SetLanguage(Klemo::Language::Russian);
  RunFor(0.5f);
  // The logo needs six taps, against ten on the name.
  TapTimes(Find("Header", "Logo"), 6);
  ASSERT_EQ(ActiveScene(), "HiddenMenu");
  RunFor(0.5f);
  EXPECT_THAT(Captions(), IsSupersetOf({"Код доступа", "Введите четыре цифры."}));
  Enter(kCode);
  PressControl("Enter");
  RunFor(0.5f);

  EXPECT_THAT(Captions(), IsSupersetOf({"Rate app", "Test Helper", "Clear data", "Close", "Debug Klemo",
                                        "Unlock progress", "Enable Music", "Update bundles", "Debug Ads",
                                        "Test Push", "- - - ADS - - -", "Interstitial", "Rewarded", "Banner",
                                        "Ad Bot|Top", "ValidateAd"}));
  // A reference into the label itself, so it has to be read before "Close" leaves the scene.
  const std::string& info = Find("BuildInfo").Get<Text>()->text;
  for (const char* line : {"CAS: <b>", "Rate Me "}) {
    EXPECT_THAT(info, testing::HasSubstr(line));
  }

  PressControl("Close");
  AwaitScene(Klemo::Scenes::MainMenu);
}

TEST_F(MainMenuTest, TheSettingsSwitchTheLanguageAndTheBackKeyAsksBeforeQuitting) {
  Tap(Find("SettingsPlace", "Settings"));
  RunFor(1);
  Tap(Find("Language", "Controls/Russian"));
  EXPECT_EQ(Klemo::Languages::GetLanguage(), Klemo::Language::Russian);
  RunFor(0.5f);
  // The window has stayed open, so texts already on screen must change with the language.
  EXPECT_THAT(Captions(), testing::Contains("Настройки"));
  Tap(Find("Language", "Controls/English"));
  RunFor(0.5f);
  EXPECT_THAT(Captions(), testing::Contains("Settings"));
  // The close button is not below "Language" but beside it, and is reached through the parent.
  Tap(*Find("Language").parent()->Find("Close"));
  RunFor(1);

  // The settings are closed by now, so the key meets the bare menu.
  Press(KeyCode::Escape);
  RunFor(1);
  EXPECT_THAT(Captions(), testing::Contains("Do you want to quit?"));
}

class WithoutCodeTest : public MainMenuTest {
 protected:
  void SetUp() override {
    // Has to come first: the base class writes code_ into the settings and launches, and a later
    // change would not reach the game.
    code_ = "";
    MainMenuTest::SetUp();
  }
};

TEST_F(WithoutCodeTest, TheTesterWindowStaysShut) {
  TapTimes(Find("Header", "Name"), 10);
  ASSERT_EQ(ActiveScene(), "HiddenLoad");
  RunFor(1);
  // The code that opens the window in the other tests is tried as well; it means nothing unless
  // the settings hold it.
  for (const char* typed : {"", "0000", kCode}) {
    Enter(typed);
    PressControl("Enter");
    // A window that was going to close would need this frame to do so; checking sooner could miss
    // it.
    Step();
    EXPECT_TRUE(SceneManager::FindNode("AccessWindow")) << typed;
  }
  PressControl("Cancel");
  AwaitScene(Klemo::Scenes::MainMenu);
}

}  // namespace
}  // namespace Tintaro
