/*
 * Tests the rating panel from its opening to what it leaves behind: the answer it reports, the
 * stored counts, and a store link where a review was due. The fixture launches the game into a
 * blank scene named Stage, opens the panel over it with game time stopped, and works its stars and
 * buttons by their paths in the node tree. Counts live in the preferences and outlast a relaunch,
 * which the display limits rely on. The offer tests reach the panel by changing scenes instead,
 * and the last test uses a bare app to see what happens when resources are missing.
 */
#include <gmock/gmock.h>

#include "content/widgets.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/warning_panel.h"
#include "game/core/audio_controller.h"
#include "game_support/game_test.h"
#include "integrations/rate_me/panel_scripts.h"
#include "integrations/rate_me/rate_me_animation.h"
#include "integrations/rate_me/rate_me_offer.h"
#include "platform/core/time.h"
#include "platform/ports/preferences.h"

namespace RateMePlugin {
namespace {

using namespace RateMeModule;
using Loader = SceneManagement::SceneLoaderBase;
using testing::ElementsAre;

// Tests wait this long after opening, so that the panel has come in before they tap it.
constexpr float kEntranceSeconds = 1.5f;

// Shows the panel on the way out of Stage, by leading through the scene of the module's own offer.
class OfferAfterStage final : public RataMeBaseOffer {
  SceneSet ScenesList() const override { return {"Stage"}; }
  std::string OfferScene() const override { return RateMeOffer::kScene; }
};

class RateMeTest : public support::GameTest {
 protected:
  // Settings are read at launch, so the first scene is named here and not in a test.
  RateMeTest() { Configure("ProjectSettings", R"({"first_scene_name": "Stage"})"); }

  // Adds two blank scenes to the game's own, so that changing scenes does not depend on its
  // content.
  void Install(Application& app) override {
    GameTest::Install(app);
    for (const char* name : {"Stage", "Next"}) {
      app.AddScene(name, [](Scene& scene) { content::ScreenCanvas(scene, "Canvas"); });
    }
  }

  void Await(const std::string& scene) {
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return Loader::IsSceneActive(scene) && !Loader::IsLoadingLevel(); })) << scene;
    RunFor(1);
  }

  void Start() {
    Launch();
    Await("Stage");
    // Gathers answers in the order given. The list belongs to the test and is not emptied by
    // another Start.
    OnCloseDialogue() += {this, [this](bool liked) { answers.push_back(liked); }};
  }

  /// With game time stopped, as the game's buttons leave it.
  void Open() {
    ASSERT_TRUE(ShowDialogue(true, true, false));
    Time::SetScale(0);
    RunFor(kEntranceSeconds);
  }

  static Node& Panel() {
    // The panel is expected to be the last view in the list. With another view there, the cast to
    // a reference throws.
    return dynamic_cast<PanelScript&>(*OrderedViewsManager::nodes().back().value.get()).node();
  }
  // The path must exist, since the found node is dereferenced without a check.
  static Node& Part(const std::string& path) { return *Panel().Find("Dialogue/" + path); }
  static Node& Star(int number) { return Part(fmt::format("Card/Stars/{}/Star", number)); }
  static Node& Rate() { return Part("Card/Send/Rate"); }
  static Node& Close() { return Part("Card/Close"); }

  static std::string Stars() {
    std::string row;
    // Only full opacity counts as lit: three lit stars give "***..", and a star still fading reads
    // as a dot.
    for (int number = 1; number <= 5; ++number) row += Star(number).Get<Image>()->color.a == 1 ? '*' : '.';
    return row;
  }

  /// Positive, negative and dismissed.
  static std::vector<int> Counts() {
    return {Preferences::GetInt(prefPositiveCountKey), Preferences::GetInt(prefNegativeCountKey),
            Preferences::GetInt(prefCloseCountKey)};
  }

  static std::string BuildInfo() {
    std::string text;
    RataMeBaseOffer::AddRateMeInfoToHiddenMenu(text);
    return text;
  }

  std::vector<bool> answers;
};

TEST_F(RateMeTest, LowRatingWaitsForTheButtonAndStaysOutOfTheStore) {
  Start();
  services().review_fails = true;  // so that a review would show as an opened link
  Open();
  EXPECT_FLOAT_EQ(Panel().Get<Image>()->color.a, PanelScript::target_alpha);
  // Without a star the button does nothing.
  Tap(Rate());
  EXPECT_EQ(Stars(), ".....");
  Tap(Star(5));
  EXPECT_EQ(Stars(), "*****");
  // A later star replaces the earlier one, as long as the five stars have not yet been sent by
  // themselves.
  Tap(Star(3));
  // A high rating would send itself within this time; a low one must stay open until the button is
  // tapped.
  RunFor(2);
  EXPECT_EQ(Stars(), "***..");

  Tap(Rate());
  Step(2);
  EXPECT_FALSE(IsVisible());
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(Counts(), ElementsAre(0, 1, 0));
  EXPECT_TRUE(device().opened_links.empty());

  // Nothing of the last rating is left: no star is lit and the button is off again.
  Open();
  EXPECT_EQ(Stars(), ".....");
  EXPECT_FALSE(Rate().Get<Button>()->interactable);
}

TEST_F(RateMeTest, HighRatingLeadsToOneReviewHoweverItIsSent) {
  Start();
  // A failing review falls back to opening a link, which makes each review countable.
  services().review_fails = true;
  // Waiting, the button and even the close button all send a rating of four stars as a positive
  // one.
  const std::function<void()> ways[] = {[this] { RunFor(1); }, [this] { Tap(Rate()); },
                                        [this] { Tap(Close()); }};
  for (int sent = 0; const auto& send : ways) {
    Open();
    Tap(Star(4));
    EXPECT_TRUE(IsVisible());
    send();
    Step(2);
    EXPECT_FALSE(IsVisible());
    // Long enough for the automatic sending to fire a second time after a tap, which would show as
    // an extra link.
    RunFor(2);
    EXPECT_THAT(Counts(), ElementsAre(++sent, 0, 0));
    EXPECT_EQ(std::ssize(device().opened_links), sent);
  }
  EXPECT_THAT(answers, ElementsAre(true, true, true));
}

TEST_F(RateMeTest, ButtonThatIgnoresStarsIsAPositiveAnswer) {
  Start();
  Open();
  Rate().Get<RateButtonScript>()->ignoreStars = true;
  // No star has been picked, so the button has to be switched on by hand.
  Rate().Get<Button>()->interactable = true;
  Tap(Rate());
  Step(2);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(RateMeTest, LimitsOutlastARelaunch) {
  const struct {
    int star;
    int limit;
  } cases[] = {{.star = 5, .limit = 1}, {.star = 1, .limit = 2}, {.star = 0, .limit = 3}};
  // One positive answer, two negative ones or three dismissals are the most allowed; a star of 0
  // means closing without rating.
  for (const auto [star, limit] : cases) {
    for (int showing = 0; showing < limit; ++showing) {
      // Launches anew for every showing, so the limit can only come from the stored counts.
      Start();
      EXPECT_TRUE(CanShow(1)) << star;
      Open();
      if (star > 0) Tap(Star(star));
      Tap(star > 0 ? Rate() : Close());
    }
    Start();
    EXPECT_FALSE(ShowDialogue(true, false, false)) << star;
    // Clears the counts, or one case would use up the limit of the next.
    for (const char* key : {prefPositiveCountKey, prefNegativeCountKey, prefCloseCountKey})
      Preferences::DeleteKey(key);
  }
}

TEST_F(RateMeTest, KeepsItsIntervalAndNeedsANetworkAndAPhone) {
  Start();
  Open();
  EXPECT_FALSE(ShowDialogue(false, false, false));
  // The panel has just been shown, and the interval must run out between 59 and 61 seconds from
  // now.
  EXPECT_FALSE(CanShow(Time::now() + 59));
  EXPECT_TRUE(CanShow(Time::now() + 61));
  // The time would now allow it, so the missing network alone is what refuses.
  facts().reachability = Reachability::NotReachable;
  EXPECT_FALSE(CanShow(Time::now() + 61));

  facts().platform = RuntimePlatform::Windows;
  EXPECT_FALSE(ShowDialogue(true, true, false));
  EXPECT_FALSE(IsVisible());
}

TEST_F(RateMeTest, SpeaksThePlayersLanguageWhileItIsOpen) {
  facts().language = "Russian";
  Start();
  ASSERT_TRUE(ShowDialogue(true, true, false));
  EXPECT_EQ(Rate().GetInChildren<Text>()->text, "Оценить");
  // An unknown key falls back to the question itself.
  EXPECT_EQ(GetLocalisedText("no_such_key"), Part("Card/Question").Get<Text>()->text);
  EXPECT_TRUE(AudioController::IsSoundPlaying(kQuestion, StreamGroup::VOICE));
  Step();
  Tap(Close());
  // Closing the panel cuts its spoken question short.
  EXPECT_FALSE(AudioController::IsSoundPlaying(kQuestion, StreamGroup::VOICE));

  // Without sounds in the storage the voice comes from resources named after the language. French
  // has none there, so English is used and the gap is logged.
  LocalizationManager::storage()->language_sounds.clear();
  EXPECT_EQ(GetLocalisedAudio()->name, "rateme_Russian");
  EXPECT_EQ(LoadAudioFromResources(Language::French)->name, "rateme_English");
  EXPECT_EQ(TakeLogged("Sound rateme_French not found"), 1);
}

TEST_F(RateMeTest, GreetsAndPulsesWithoutPilingUpTweens) {
  Start();
  Open();
  EXPECT_EQ(Part("Stage/Dorla").rect().anchored_position(), RateMeAnimation::kCharacterPosition);
  EXPECT_EQ(Part("Stage/Dorla").Get<SkeletonAnimation>()->animation_name(), "hi");
  // True near the top of a pulse, when the button has grown by more than a quarter.
  const auto swollen = [] { return Rate().local_scale().x > 1.25f; };
  ASSERT_TRUE(RunUntil(swollen));
  const int tweens = tween::ActiveCount();
  RunFor(15);
  // Fifteen seconds of pulsing may add one tween at most; a tween left behind by each pulse would
  // go over that.
  EXPECT_LE(tween::ActiveCount(), tweens + 1);

  Tap(Star(1));
  Step();
  Animator& wave = *Part("Card/Stars").Get<Animator>();
  EXPECT_EQ(wave.state(), "Stop");
  // Game time runs again for the wave, which is still enabled after 0.05 seconds and switched off
  // by 0.15.
  Time::SetScale(1);
  RunFor(0.05f);
  EXPECT_TRUE(wave.enabled());
  RunFor(0.1f);
  EXPECT_FALSE(wave.enabled());
  ASSERT_TRUE(RunUntil(swollen));
  // Tapped in mid-pulse, the panel must still close, and at once, without another frame.
  Tap(Rate());
  EXPECT_FALSE(IsVisible());
}

TEST_F(RateMeTest, MakesWayForALaterOverlay) {
  Start();
  Open();
  WarningPanel::Show("Hello", false, true);
  // The panel is shrunk to nothing rather than closed, so it can return when the overlay goes.
  EXPECT_EQ(Panel().local_scale().x, 0);
  WarningPanel::Hide();
  RunFor(1);
  EXPECT_TRUE(CanTap(Close()));
}

TEST_F(RateMeTest, OfferLeadsThroughItsSceneOnlyIfItListsOne) {
  Start();
  EXPECT_FALSE(Loader::FindOffer<RataMeBaseOffer>());
  EXPECT_EQ(BuildInfo(), "Rate Me is <b>disabled!</b>\n");

  // The offer is registered first, and InitializeSceneOffers then makes it known to the loader.
  RataMeBaseOffer::InitializeGameOffer<OfferAfterStage>();
  Loader::InitializeSceneOffers();
  EXPECT_EQ(BuildInfo(), "Rate Me after: <b>Stage </b>scenes. With interval: <b>65</b> sec\n");
  // The switch to Next is diverted to the offer's scene, and closing the panel resumes it.
  Loader::SwitchToScene("Next");
  Await(RateMeOffer::kScene);
  EXPECT_TRUE(IsVisible());
  Tap(Close());
  Await("Next");
  EXPECT_THAT(Counts(), ElementsAre(0, 0, 1));
}

TEST_F(RateMeTest, CloseButtonWithoutTheModuleGoesToTheFirstScene) {
  Launch();
  Await("Stage");
  // Moves away from the first scene, so that coming back to it can be seen.
  Loader::SwitchToScene("Next");
  Await("Next");
  // The button sits on a bare node with no panel open, so it has nothing to close and goes to the
  // configured first scene.
  Node::Create("Close").Add<CloseButton>().OnPointerClick({});
  Await("Stage");
}

using RateMeResourcesTest = support::AppTest;

TEST_F(RateMeResourcesTest, FallsBackToEnglishAndReportsWhatIsMissing) {
  facts().language = "French";
  // Each line holds a language, a colon and the text. French is absent, so English is chosen.
  Ship("resources/RateMeModuleRes/RateMeText.txt", "German:Gefällt es dir?\nEnglish:Do you like it?");
  Launch();
  EXPECT_EQ(GetLocalisedText(), "Do you like it?");

  // Replaced without a relaunch: the next call must already see the new file. With English gone as
  // well, the text is empty and the lack is logged.
  Ship("resources/RateMeModuleRes/RateMeText.txt", "German:Gefällt es dir?");
  EXPECT_EQ(GetLocalisedText(), "");
  EXPECT_EQ(TakeLogged("RateMeText have no text for English language."), 1);

  // This app ships no panel prefab, so showing it is refused and reported instead of throwing.
  EXPECT_FALSE(ShowDialogue(true, true, false));
  EXPECT_EQ(TakeLogged("RateMeCanvas prefab not found"), 1);
}

}  // namespace
}  // namespace RateMePlugin
