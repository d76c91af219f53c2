/*
 * Tests the buttons that invite the player to rate the game, and the pause while the rating
 * dialogue is open. They stand on a bare stage instead of the menu, so each test decides what is
 * stored before its button wakes. The finish invitation waits for FirstVideoComplete(), while the
 * gallery one decides by the number of opened pictures. Both give way once a positive rating is
 * stored, and the sound of the spring tells whether a button is beckoning.
 */
#include "menu/rate_me_buttons.h"

#include <set>

#include "content/rate_me/invitations.h"
#include "framework/scenes/scene_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game_support/game_test.h"
#include "integrations/rate_me/rate_me_module.h"
#include "platform/core/time.h"
#include "platform/ports/preferences.h"

namespace Tintaro {
namespace {

namespace RateMeModule = RateMePlugin::RateMeModule;
using Loader = SceneManagement::SceneLoaderBase;

class RateMeButtonsTest : public support::GameTest {
 protected:
  using Builder = Node& (*)(content::Part, float);

  void Install(Application& app) override {
    GameTest::Install(app);
    // The canvas exists only once this scene has been built, so SetUp() waits for it.
    app.AddScene("Stage", [this](Scene& scene) { canvas_ = content::ScreenCanvas(scene, "Canvas"); });
  }

  void SetUp() override {
    Configure("ProjectSettings", R"({"first_scene_name": "Stage"})");
    Launch();
    ASSERT_TRUE(RunUntil([this] { return canvas_ && !Loader::IsLoadingLevel(); }));
    RunFor(1);
  }

  Node& Add(Builder build) {
    // Built under a hidden parent and shown as a whole, so nothing wakes before the button is
    // complete. The button may have switched itself off by the time it is returned.
    Node& place = content::Hidden(content::Group(*canvas_, "Place"));
    Node& button = build(place, 1);
    place.SetActive(true);
    Step();
    return button;
  }

  static bool Springs() { return AudioController::IsSoundPlaying("spring_4"); }

 private:
  Ref<Node> canvas_;
};

TEST_F(RateMeButtonsTest, CharacterOffersItselfAfterEveryThirdPictureUntilTheGameIsLiked) {
  for (const auto& [opened, shown] : {std::pair(3, true), {4, false}, {5, false}, {6, true}}) {
    // Must be stored before Add(), because the button makes its choice as it appears. Multiples of
    // three show it: 3 and 6 do, 4 and 5 do not.
    Preferences::SetInt("CountInitLevel", opened);
    EXPECT_EQ(Add(&content::AddGalleryInvitation).active_self(), shown) << opened;
  }
  RateMeModule::SetPositive(true);
  // The count is still 6, so only the rating can be what hides it.
  EXPECT_FALSE(Add(&content::AddGalleryInvitation).active_self());
}

TEST_F(RateMeButtonsTest, SkeletonBeckonsAfterTheReplayUntilTheGameIsLiked) {
  Node& button = Add(&content::AddFinishInvitation);
  RunFor(1);
  EXPECT_FALSE(Springs());
  Tintaro::FirstVideoComplete(0);
  std::set<std::string> played;
  EXPECT_TRUE(RunUntil(
      [&] { return played.insert(button.Get<SkeletonAnimation>()->animation_name()), played.size() == 3; },
      60));
  EXPECT_EQ(played, (std::set<std::string>{"idle1", "idle2", "idle3"}));
  EXPECT_TRUE(Springs());

  RateMeModule::SetPositive(true);
  Tintaro::FirstVideoComplete(0);
  EXPECT_FALSE(button.active_self());
  EXPECT_EQ(Preferences::GetInt("RatePositive"), 1);
}

TEST_F(RateMeButtonsTest, TimeStandsStillOnlyWhileTheDialogueIsOpen) {
  // The last way asks for a dialogue with every argument false, which must also end with time
  // running.
  void (*const ways_to_close[])() = {&RateMeModule::OnDialogClosed, &RateMeModule::OnRateButtonClicked,
                                     [] { RateMeModule::ShowDialogue(false, false, false); }};
  for (const Builder build : {&content::AddFinishInvitation, &content::AddGalleryInvitation}) {
    for (const auto close : ways_to_close) {
      Node& button = Add(build);
      Tintaro::FirstVideoComplete(0);
      // Long enough for the spring to sound, so that its silence after the tap means something.
      RunFor(0.6f);
      EXPECT_TRUE(Springs());
      Tap(button);
      EXPECT_FALSE(button.active_self());
      EXPECT_FALSE(Springs());
      // The button is gone before the dialogue closes, so time must start again without its help.
      Destroy(button);
      Step(2);
      EXPECT_EQ(Time::scale(), 0);
      close();
      Step();
      EXPECT_EQ(Time::scale(), 1);
    }
  }
}

TEST_F(RateMeButtonsTest, EarlyPressWithoutADialogueLeavesTheGameRunningAndQuiet) {
  // No dialogue opens on this platform, so nothing would ever set time going again if the tap
  // stopped it.
  facts().platform = RuntimePlatform::Windows;
  for (const Builder build : {&content::AddFinishInvitation, &content::AddGalleryInvitation}) {
    Node& button = Add(build);
    Tintaro::FirstVideoComplete(0);
    Tap(button);
    EXPECT_EQ(Time::scale(), 1);
    // The tap came before the spring had begun; this wait shows that it does not start afterwards.
    RunFor(1);
    EXPECT_FALSE(Springs());
  }
}

TEST_F(RateMeButtonsTest, NoAdsButtonFollowsItsFlagOnlyWithoutAPositiveRating) {
  // The flag decides only while the rating is 0. With a rating of 1 the button is shown although
  // the flag is false.
  for (const auto& [rated, flag, shown] : {std::tuple(0, true, true), {0, false, false}, {1, false, true}}) {
    Preferences::SetInt("RatePositive", rated);
    Node& node = Node::Create("NoAds");
    // Set before Step(), in which the button acts on it.
    node.Add<RateMeNoAdsButton>().m_IsNeedOnWhenRateMeWasPositive = flag;
    Step();
    EXPECT_EQ(node.active_self(), shown);
  }
}

}  // namespace
}  // namespace Tintaro
