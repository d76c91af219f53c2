/*
 * Runs the static scene loader inside a simulated application and checks where each transition
 * ends, what the fade covers on the way and in which order offers and loadables act. Test offers
 * and jobs write into one shared journal, so an expected list of lines proves both the order and
 * the state of the screen at that moment. A typical test opens the main menu, registers offers or
 * jobs, starts a switch and lets frames run until the loader is idle and the fade has gone.
 * Registration has to come before the switch that should take it into account. Messages the loader
 * logs are taken out by text and counted.
 */
#include "framework/scenes/scene_loader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "content/init_scene.h"
#include "content/service_overlays.h"
#include "framework/install.h"
#include "framework/localization/localization_manager.h"
#include "framework/runtime/key_listener.h"
#include "framework/scenes/loading_widgets.h"
#include "framework/scenes/no_internet_plug.h"
#include "framework/services/ads_interop.h"
#include "framework/ui/service_fade.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "platform/core/encoding.h"
#include "platform/core/time.h"
#include "platform/graphics/movie.h"
#include "platform/ports/audio_source.h"
#include "platform/ui/event_system.h"
#include "support/framework_stage.h"

namespace Klemo::SceneManagement {
namespace {

using Loader = SceneLoaderBase;
using testing::ElementsAre;

// True only at full cover. While the fade is under way, at alpha 0.5 for instance, neither this
// nor Uncovered holds, so one can't stand in for the negation of the other.
bool Covered() {
  const auto fade = ServiceFade::Instance();
  return fade && fade->node().active_self() && fade->node().Get<CanvasGroup>()->alpha == 1;
}

// A fade that was never created counts as uncovered, just like one whose node is switched off.
bool Uncovered() { return !ServiceFade::Instance() || !ServiceFade::Instance()->node().active_self(); }

/// What the offers and loadables of a test did, in order.
struct Journal {
  // Every caller reaches the same list through Static, so offers, jobs and lambdas need no
  // reference to the running test.
  static std::vector<std::string>& entries() { return Static<Journal>::Get().lines; }
  static void Note(const std::string& what) { entries().push_back(what); }

  std::vector<std::string> lines;
};

// An offer whose answers are public fields. AddOffer returns the object it registered, so a test
// can still change what the loader will be told, even after a switch has started.
class Offer : public ISceneOffer {
 public:
  Offer(int rank, bool optional, OfferReply answer = OfferReply::Skipped)
      : rank(rank), optional(optional), answer(answer) {}

  bool IsEmpty() override { return false; }
  bool IsValid() override { return valid; }
  int priority() const override { return rank; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    // The note comes before the throw, so an offer that fails still leaves its rank in the journal
    // as proof that it was asked.
    Journal::Note(std::to_string(rank));
    if (throws) throw std::runtime_error("broken offer");
    return answer;
  }
  bool CanBeShown(const std::string&, const std::string&) override { return showable; }
  SceneSet ScenesList() const override { return {}; }
  std::string OfferScene() const override { return {}; }
  bool type() const override { return optional; }

  int rank;
  bool optional;
  OfferReply answer;
  bool valid = true;
  bool showable = true;
  bool throws = false;
};

// Records the two scene names it is asked about and whether the screen was fully covered at that
// moment, then declines, so the transition goes on undisturbed.
class Witness final : public Offer {
 public:
  Witness() : Offer(1, false) {}

  OfferReply TryShow(const std::string& from, const std::string& to) override {
    Journal::Note(fmt::format("{} to {}, covered {}", from, to, Covered()));
    return OfferReply::Skipped;
  }
};

// An offer with a scene of its own. With MainMenu in its list, a switch from MainMenu to Game is
// led to the scene Offer first.
class Detour final : public SceneOfferBase {
 public:
  int priority() const override { return 50; }
  bool type() const override { return true; }
  std::string OfferScene() const override { return "Offer"; }
  SceneSet ScenesList() const override { return {"MainMenu"}; }
};

// Both answers can be changed while the loader holds the offer, which lets a test empty the scene
// list later on.
class Sleepless final : public SleeplessSceneBaseOffer {
 public:
  SceneSet ScenesList() const override { return scenes; }
  bool IsNeverSleepScreen() const override { return never; }

  SceneSet scenes = {"Game"};
  bool never = false;
};

/// Takes `seconds` of game time.
class Job final : public LoadableObject {
 public:
  // The duration has to be above zero, because progress divides by it.
  Job(std::string name, float seconds, std::int64_t bytes = 0)
      : LoadableObject(std::move(name)), seconds_(seconds) {
    content_length = bytes;
  }

  float progress() const override { return Clamp01(spent_ / seconds_); }

  // Clears the base class's mark that loading was prepared, which makes a waiting transition start
  // the job again.
  void Abandon() { loadPrepared = false; }

  bool throws = false;

 private:
  // The note is written when the routine begins to run, not when the job is made, so its "covered"
  // part tells the state of the screen at the start of the work. As spent_ belongs to the object,
  // a second run goes on from the time already spent: a job of 2 seconds abandoned after 1 has
  // about 1 second left.
  Routine GetInstruction() override {
    Journal::Note(fmt::format("{}, covered {}", identifier(), Covered()));
    for (; spent_ < seconds_; spent_ += Time::delta()) co_yield NextFrame();
    // Thrown after the full time, when progress has already reached 1.
    if (throws) throw std::runtime_error("broken job");
  }

  float seconds_;
  float spent_ = 0;
};

// It reports neither completion nor progress, so the exception after its first frame is the only
// sign that waiting for it is pointless.
class NeverDone final : public ILoadable {
 public:
  std::string identifier() const override { return "never"; }
  bool isDone() const override { return false; }
  float progress() const override { return 0; }
  std::string GetProgressBytesString() const override { return {}; }
  Routine GetEnumerator() override {
    co_yield NextFrame();
    throw std::runtime_error("broken for good");
  }
  void Dispose() override {}
};

class SceneLoaderTest : public support::FrameworkStage {
 protected:
  void Install(Application& app) override {
    FrameworkStage::Install(app);
    // Adds the scene Detour leads to. Its audio listener is there for the simulation test, which
    // looks at what becomes of listeners while two scenes are open.
    app.AddScene("Offer", [](Scene& scene) { scene.AddRoot("Camera").Add<AudioListener>(); });
  }

  // Launch leaves the application in InitScene, and the single step starts the transition to the
  // menu. A failed ASSERT here ends only this helper, not the test that called it.
  void OpenMenu() {
    Launch();
    Step();
    ASSERT_EQ(Settle(), "MainMenu");
  }

  /// Runs the transition and its last fade out, and returns where they led.
  std::string Settle() {
    // Both conditions are needed: the loader already counts as idle while the fade still has to
    // clear.
    EXPECT_TRUE(RunUntil([] { return !Loader::IsLoadingLevel() && Uncovered(); }));
    return Loader::GetCurrentSceneName();
  }

  // The result is the scene actually reached, which may differ from the one asked for: "Nowhere"
  // leads to "MainMenu", and an offer may lead to its own scene.
  std::string Visit(const std::string& scene) {
    Loader::SwitchToScene(scene);
    return Settle();
  }

  // Hands back the same object the loader holds, so its fields can be set right after adding it or
  // in the middle of a transition.
  template <class T, class... Args>
  static std::shared_ptr<T> AddOffer(Args... args) {
    const auto offer = std::make_shared<T>(args...);
    Loader::AddOffer(offer);
    return offer;
  }

  void RecordProgress() {
    Loader::OnLoadProgressChange() += {this, [this](float value) { progress.push_back(value); }};
  }

  std::vector<float> progress;
};

// Everything registered between Launch and Step is in time for the first transition. The job asked
// for in InitScene therefore waits for the cover and for the offers, whereas LoadOnZeroScene
// called from the menu starts its job uncovered.
TEST_F(SceneLoaderTest, StartsInInitSceneAndFadesIntoTheFirstSceneWithOffersAndLoadablesBehindTheFade) {
  Launch();
  Loader::InitializeSceneOffer<Witness>();
  Loader::OnScreenObscured() += [] { Journal::Note("obscured"); };
  std::make_shared<Job>("job", 0.5f)->LoadOnZeroScene();
  EXPECT_EQ(Loader::GetCurrentSceneName(), "InitScene");
  EXPECT_TRUE(Loader::IsSceneActive("none"));

  Step();
  ASSERT_TRUE(RunUntil([] { return !Loader::IsLoadingLevel(); }));
  EXPECT_THAT(Journal::entries(),
              ElementsAre("obscured", "InitScene to MainMenu, covered true", "job, covered true"));
  // The loader is idle, yet the fade hasn't cleared; Settle waits for that last part.
  EXPECT_FALSE(Uncovered());
  EXPECT_EQ(Settle(), "MainMenu");
  EXPECT_EQ(Loader::GetPreviousSceneName(), "InitScene");
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  EXPECT_TRUE(EventSystem::current());
}

TEST_F(SceneLoaderTest, PlaysTheSplashMovieOfTheSettingsBeforeTheStartUpScene) {
  // One pixel, red for half a second and then blue for half a second, beside what else ships.
  const std::filesystem::path shipped = facts().shipped_folder;
  Ship("streaming/splash.gif",
       *FromBase64(
           "R0lGODlhAQABAIAAAP8AAAAA/yH5BAAyAAAALAAAAAABAAEAAAICRAEAIfkEADIAAAAsAAAAAAEAAQAAAgJMAQA7"));
  // Ship has left shipped_folder naming a different folder from the one remembered above, so the
  // remaining shipped files are linked into it. The streaming folder is left out because the new
  // one already has its own, with the splash in it.
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    const std::filesystem::path name = entry.path().filename();
    if (name != "streaming") std::filesystem::create_symlink(entry.path(), facts().shipped_folder / name);
  }
  Configure("ProjectSettings", R"({"splash_video_path": "splash.gif"})");
  Launch();
  EXPECT_TRUE(Movie::playing());
  ASSERT_TRUE(RunUntil([] { return !Movie::playing(); }));
  EXPECT_EQ(Loader::GetCurrentSceneName(), "InitScene");
  // The end of the movie doesn't start the transition by itself within this test; it takes a
  // further step, as after any launch.
  Step();
  EXPECT_EQ(Settle(), "MainMenu");
}

TEST_F(SceneLoaderTest, RefusesASecondSwitchAnEmptyTargetAndAUsedTransition) {
  OpenMenu();
  EXPECT_FALSE(Loader::SwitchToScene("None"));
  EXPECT_FALSE(Loader::SwitchToScene(""));
  EXPECT_EQ(TakeLogged("Switch to Null scene is impossible!"), 2);

  // Keeps the transition alive beyond its end, so that the same object can be offered to the
  // loader again below.
  const auto first = Loader::SwitchToScene("Game")->shared_from_this();
  // The second call gets the running transition back and its own target is dropped: the journey
  // still ends in Game.
  EXPECT_EQ(Loader::SwitchToScene("Offer").get(), first.get());
  EXPECT_EQ(TakeLogged("There is still a transition"), 1);
  EXPECT_EQ(Settle(), "Game");

  EXPECT_FALSE(Loader::ApplyTransition(first));
  EXPECT_EQ(TakeLogged("cannot be reused"), 1);
}

TEST_F(SceneLoaderTest, FallsBackToTheFirstSceneAndThenToTheNoConnectionPanel) {
  OpenMenu();
  // Leaves the menu first; otherwise a fallback to MainMenu would look the same as never having
  // moved.
  Visit("Game");
  EXPECT_EQ(Visit("Nowhere"), "MainMenu");

  Configure("ProjectSettings", R"({"first_scene_name": "Nowhere"})");
  Launch();
  // Settle would wait in vain here, since the loader stays in its loading state under the cover
  // with the warning panel on top.
  RunFor(3);
  EXPECT_EQ(TakeLogged("First scene Nowhere are not found."), 1);
  EXPECT_TRUE(Loader::IsLoadingLevel() && Covered() && WarningPanel::IsShown());
  TakeLogged("is not in the build");
}

TEST_F(SceneLoaderTest, TheBackKeyIsIgnoredDuringATransition) {
  OpenMenu();
  KeyListener::OnKeyPressed() += [](KeyCode) { Journal::Note(Loader::GetCurrentSceneName()); };
  Loader::SwitchToScene("Game");
  // If this press got through, the journal would begin with "MainMenu". The single "Game" entry
  // comes from the second press, after the transition.
  Press(KeyCode::Escape);
  Settle();
  Press(KeyCode::Escape);
  EXPECT_THAT(Journal::entries(), ElementsAre("Game"));
}

TEST_F(SceneLoaderTest, ObeysSettingsGivenAfterTheSwitch) {
  OpenMenu();
  const auto held = Loader::SwitchToScene("Game");
  held->AllowSceneActivation(false);
  // Three seconds are ample for an ordinary switch, so still being covered in the old scene shows
  // that the hold works, although it was set after the switch began.
  RunFor(3);
  EXPECT_TRUE(Covered());
  EXPECT_EQ(Loader::GetCurrentSceneName(), "MainMenu");
  held->AllowSceneActivation();
  EXPECT_EQ(Settle(), "Game");

  const float began = Time::unscaled_now();
  std::make_shared<Job>("job", 1)->LoadForNextScene();
  Loader::SwitchToScene("MainMenu", TransitionMethod::None)->AnimationDuration(3);
  Settle();
  // The job's 1 second runs within the 3 seconds of the animation. Were the two added up, the
  // result would be near 4 and outside the tolerance.
  EXPECT_NEAR(Time::unscaled_now() - began, 3, 0.1);
}

TEST_F(SceneLoaderTest, AStoppedTransitionUncoversAtOnceAndNeverComesBack) {
  OpenMenu();
  for (const int frames : {0, 10, 60}) {  // not yet started, covering, and in the wait list
    SCOPED_TRACE(frames);
    // A job of 2 seconds is still unfinished after 60 frames, so the last round stops a transition
    // that is really waiting.
    const auto job = std::make_shared<Job>("job", 2);
    job->LoadForNextScene();
    Loader::SwitchToScene("Game");
    Step(frames);
    TransitionHandler::Stop();
    EXPECT_TRUE(Uncovered() && !Loader::IsLoadingLevel());
    // Longer than the job takes, which gives a transition that had survived the stop time to
    // finish and change the scene.
    RunFor(3);
    EXPECT_TRUE(Uncovered());
    EXPECT_EQ(Loader::GetCurrentSceneName(), "MainMenu");
  }
  EXPECT_EQ(Visit("Game"), "Game") << "the job that was cut off must not be waited for in vain";

  // Stops a switch whose scene was being held back from activation; the next switch must still get
  // through.
  Loader::SwitchToScene("Offer")->AllowSceneActivation(false);
  RunFor(2);
  TransitionHandler::Stop();
  EXPECT_EQ(Visit("MainMenu"), "MainMenu");
}

// The ranks are added out of order and asked from the highest down. 500 declines, 80 throws, 50
// can't be shown, 40 isn't valid, and -290 answers with an advert, which ends the round, so -300
// is never asked.
TEST_F(SceneLoaderTest, AsksOffersFromTheTopUntilOneShowsAnAdvertAndWaitsForIt) {
  OpenMenu();
  AddOffer<Offer>(-300, true);
  AddOffer<Offer>(80, false)->throws = true;
  AddOffer<Offer>(-290, true, OfferReply::ShowWithAds);
  AddOffer<Offer>(500, false);
  AddOffer<Offer>(50, true)->showable = false;
  AddOffer<Offer>(40, false)->valid = false;

  Loader::SwitchToScene("Game");
  RunFor(2);
  // While the advert is reported visible the scene must not change, however many frames pass.
  AdsInterop::SetFullscreenAdVisible(true);
  RunFor(2);
  EXPECT_THAT(Journal::entries(), ElementsAre("500", "80", "-290"));
  EXPECT_EQ(TakeLogged("broken offer"), 1);
  EXPECT_EQ(Loader::OffersList().size(), 5u);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "MainMenu");

  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_EQ(Settle(), "Game");
  Loader::RemoveOffers<Offer>();
  EXPECT_FALSE(Loader::FindOffer<Offer>());
}

TEST_F(SceneLoaderTest, ShowsChildrenOnlyTheOfferThatWasChosenWithTheFade) {
  OpenMenu();
  AdsInterop::SetChildrenAudience(true);
  const auto late = AddOffer<Offer>(50, true);
  late->showable = false;
  AddOffer<Offer>(-300, true);
  // The offer of rank 50 can't be shown yet, so the one of rank -300 decides the fade.
  EXPECT_EQ(Loader::GetFadeType(), FadeType::FillAmount);

  Loader::SwitchToScene("Game");
  // Rank 50 would now win, but the fade on screen was chosen for -300, so that offer has to stay
  // the one that is shown.
  late->showable = true;
  EXPECT_EQ(Settle(), "Game");
  EXPECT_THAT(Journal::entries(), ElementsAre("-300"));
  EXPECT_EQ(Loader::GetFadeType(), FadeType::Standard);
}

TEST_F(SceneLoaderTest, TheFillFadeAlsoClearsWhenItIsStoppedOrTakesNoTime) {
  OpenMenu();
  AdsInterop::SetChildrenAudience(true);
  AddOffer<Offer>(-300, true);
  Loader::SwitchToScene("Game");
  Step(10);
  TransitionHandler::Stop();
  EXPECT_TRUE(Uncovered());
  // Time goes on after the stop, so a fill still being animated would show itself again here.
  RunFor(2);
  EXPECT_TRUE(Uncovered());

  Loader::SwitchToScene("Game", TransitionMethod::None);
  EXPECT_EQ(Settle(), "Game");
}

TEST_F(SceneLoaderTest, ASwitchWhileTheFillFadeStillClearsCoversTheScreenAgain) {
  OpenMenu();
  AddOffer<Offer>(-300, true);
  // Both rounds interrupt a fill that is clearing. The first covers the screen with another fill,
  // the second with the fade for a general audience.
  for (const bool fills_again : {true, false}) {
    SCOPED_TRACE(fills_again);
    AdsInterop::SetChildrenAudience(true);
    Loader::SwitchToScene("Game");
    // Returns as soon as loading ends, while the fade is still clearing; Settle would wait until
    // nothing was left to interrupt.
    ASSERT_TRUE(RunUntil([] { return !Loader::IsLoadingLevel(); }));

    AdsInterop::SetChildrenAudience(fills_again);
    // Holding the scene back keeps the screen covered long enough to be checked.
    Loader::SwitchToScene("MainMenu")->AllowSceneActivation(false);
    RunFor(3);
    EXPECT_TRUE(Covered());
    Loader::GetTransitionHandler()->AllowSceneActivation();
    ASSERT_EQ(Settle(), "MainMenu");
  }
}

TEST_F(SceneLoaderTest, AnOfferLeadsThroughItsSceneAndThenRestsForItsInterval) {
  OpenMenu();
  const auto detour = AddOffer<Detour>();
  EXPECT_EQ(Visit("Game"), "Offer");
  EXPECT_EQ(Loader::GetSuspendedSceneName(), "Game");
  detour->OnComplete();
  EXPECT_EQ(Settle(), "Game");
  // The scene of the offer in between isn't remembered as the previous one.
  EXPECT_EQ(Loader::GetPreviousSceneName(), "MainMenu");

  Visit("MainMenu");
  // The offer was shown a moment ago and is still resting, so the same switch now goes straight
  // through.
  EXPECT_EQ(Visit("Game"), "Game");
  Visit("MainMenu");
  RunFor(SceneOfferBase::default_interval);
  // The rest is over, but a switch from MainMenu to itself isn't diverted; the following one to
  // Game is.
  EXPECT_EQ(Visit("MainMenu"), "MainMenu");
  EXPECT_EQ(Visit("Game"), "Offer");

  // Sent straight into its own scene, it stands aside, and then has nothing to resume.
  detour->OnComplete();
  Settle();
  Visit("MainMenu");
  RunFor(SceneOfferBase::default_interval);
  EXPECT_EQ(Visit("Offer"), "Offer");
  EXPECT_EQ(TakeLogged("You can't call transition to Offer!"), 1);
  EXPECT_EQ(Loader::GetSuspendedSceneName(), "");
  detour->OnComplete();
  // With no suspended scene to go back to, completing the offer ends in a refused switch and one
  // log message instead of a transition.
  EXPECT_FALSE(Loader::IsLoadingLevel());
  EXPECT_EQ(TakeLogged("Switch to Null scene is impossible!"), 1);
}

TEST_F(SceneLoaderTest, KeepsTheScreenAwakeOnlyInTheListedScenes) {
  OpenMenu();
  const auto sleepless = AddOffer<Sleepless>();
  Visit("Game");
  EXPECT_EQ(Device::sleep_timeout(), Device::kNeverSleep);
  Visit("MainMenu");
  EXPECT_EQ(Device::sleep_timeout(), 60);

  // One whose list has emptied leaves at the next change, and lets the screen sleep.
  Visit("Game");
  sleepless->scenes.clear();
  Visit("MainMenu");
  EXPECT_EQ(Device::sleep_timeout(), 60);
  EXPECT_FALSE(Loader::FindOffer<Sleepless>());

  // One that never lets the screen sleep needs no scene changes to say so.
  const auto awake = std::make_shared<Sleepless>();
  awake->never = true;
  Loader::AddOffer(awake);
  EXPECT_EQ(Device::sleep_timeout(), Device::kNeverSleep);
  // Its effect came with the adding, so the loader doesn't keep it in the list.
  EXPECT_FALSE(Loader::FindOffer<Sleepless>());
}

TEST_F(SceneLoaderTest, GoesThroughAnEmptySceneAndShowsAnAdvertOverIt) {
  OpenMenu();
  AddOffer<Offer>(-300, true, OfferReply::ShowWithAds);
  RecordProgress();
  Loader::SwitchViaEmpty("Game");
  RunFor(2);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "None");
  // The empty scene lies open to view while the loader waits for word about the advert.
  EXPECT_FALSE(Covered());

  AdsInterop::SetFullscreenAdVisible(false);
  // No frame runs between the report and this check, so the cover has to be in place at once,
  // without an animation.
  EXPECT_TRUE(Covered());
  EXPECT_EQ(Settle(), "Game");
  // The empty scene was only a stop on the way and must be gone, leaving just Game open.
  EXPECT_EQ(SceneManager::open_scenes().size(), 1u);
  EXPECT_THAT(progress, testing::IsSupersetOf({0.01f, 0.6f, 1.0f}));
}

TEST_F(SceneLoaderTest, ASimulationWaitsForItsAdvertAndLeavesTheSceneInPlace) {
  OpenMenu();
  // A node of the open scene. After a reload the scene name would be the same, but this reference
  // would no longer hold.
  const Ref<Node> resident = Node::Create("Resident");
  Loader::SimulateTransition([] { Journal::Note("changed"); }, [] { Journal::Note("advert"); });
  RunFor(2);
  // The second callback runs when it is time for the advert; the first has to wait until the
  // advert is reported closed.
  EXPECT_THAT(Journal::entries(), ElementsAre("advert"));
  AdsInterop::SetFullscreenAdVisible(false);
  Settle();
  EXPECT_THAT(Journal::entries(), ElementsAre("advert", "changed"));
  EXPECT_TRUE(resident);

  // An exception from the callback is logged, and the simulated transition still comes to its end,
  // which Settle checks.
  Loader::SimulateTransition([] { throw std::runtime_error("broken caller"); }, nullptr, 0);
  Settle();
  EXPECT_EQ(TakeLogged("On Screen Changed"), 1);
}

TEST_F(SceneLoaderTest, ASimulationOpensAnOffersSceneOnTopUntilItCompletes) {
  OpenMenu();
  const Ref<Node> resident = Node::Create("Resident");
  const auto detour = AddOffer<Detour>();
  Loader::SimulateTransition("MainMenu", [] { Journal::Note("changed"); });
  RunFor(3);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "Offer");
  // The simulation counts as loading for as long as the offer's scene is on top, so Settle can't
  // be used before OnComplete.
  EXPECT_TRUE(Uncovered() && Loader::IsLoadingLevel());
  EXPECT_FALSE(SceneManager::FindComponent<AudioListener>()->enabled());

  detour->OnComplete();
  EXPECT_EQ(Settle(), "MainMenu");
  EXPECT_TRUE(resident);
  EXPECT_THAT(Journal::entries(), ElementsAre("changed"));
}

TEST_F(SceneLoaderTest, ReportsSmoothProgressAndByteCountsOnTheFade) {
  OpenMenu();
  RecordProgress();
  std::make_shared<Job>("first", 1)->LoadForNextScene();
  std::make_shared<Job>("download", 1, 3 << 20)->LoadForNextScene();
  Loader::SwitchToScene("Game", 0);

  RunFor(1.5f);
  // The jobs run one after the other. After 1.5 seconds the first stands at 1 and the second at
  // 0.5, and their mean is 0.75.
  EXPECT_NEAR(progress.back(), 0.75f, 0.05f);
  // The first report is left out of the comparison; from the second on, progress must never go
  // back.
  EXPECT_TRUE(std::is_sorted(progress.begin() + 1, progress.end()));
  const Node& fade = ServiceFade::Instance()->node();
  EXPECT_EQ(fade.GetInChildren<LoadingIndicator>()->node().Get<Image>()->fill_amount, progress.back());
  EXPECT_EQ(fade.GetInChildren<LoadingProgressRect>()->node().rect().anchor_max().x, progress.back());
  EXPECT_THAT(fade.GetInChildren<LoadingPercent>()->node().Get<Text>()->text,
              testing::MatchesRegex(R"(7.\.. %)"));
  // Widgets that come late start from nothing, and follow from the next report on.
  Node& late = Node::Create("Late");
  // Fill and text get values before their widgets are added, so that the reset to nothing can be
  // seen.
  Image& fill = late.Add<Image>();
  fill.fill_amount = 0.3f;
  late.Add<LoadingIndicator>();
  Text& percent = late.AddChild("Percent").Add<Text>();
  percent.text = "30 %";
  percent.node().Add<LoadingPercent>();
  EXPECT_EQ(fill.fill_amount, 0);
  EXPECT_EQ(percent.text, "");
  Step();
  EXPECT_EQ(fill.fill_amount, progress.back());
  EXPECT_THAT(percent.text, testing::EndsWith(" %"));
  const auto toast = ServiceMessage::Instance();
  // The total of 3 << 20 bytes is 3145728, written as 3 Mb. The loaded part changes from frame to
  // frame and isn't compared.
  EXPECT_THAT(toast->text->text, testing::EndsWith("/3 Mb Please wait, the update is downloading."));

  EXPECT_EQ(Settle(), "Game");
  EXPECT_EQ(progress.back(), 1);
  EXPECT_FALSE(toast->node().active_self());
}

TEST_F(SceneLoaderTest, GoesOnAfterLoadablesThatThrow) {
  OpenMenu();
  Loader::AddLoadable(std::make_shared<NeverDone>());
  const auto running = std::make_shared<Job>("running", 2);
  running->throws = true;
  running->LoadOnZeroScene();
  std::make_shared<Job>("last", 0.1f)->LoadForNextScene();

  EXPECT_EQ(Visit("Game"), "Game");
  // The job "running" starts at once from the menu, uncovered, and its 2 seconds last into the
  // switch. Its failure and that of NeverDone must not keep "last" from running under the cover.
  EXPECT_THAT(Journal::entries(), ElementsAre("running, covered false", "last, covered true"));
  EXPECT_EQ(TakeLogged("broken for good"), 1);
  EXPECT_EQ(TakeLogged("broken job"), 1);
}

TEST_F(SceneLoaderTest, StartsWorkAgainThatWasAbandonedWhileItWasWaitedFor) {
  OpenMenu();
  const auto job = std::make_shared<Job>("job", 2);
  job->LoadOnZeroScene();
  job->LoadAsync();  // it runs already, and does not start twice
  Loader::SwitchToScene("Game");
  RunFor(1);
  job->Abandon();
  EXPECT_EQ(Settle(), "Game");
  // Two starts: the first in the menu, the second by the transition, which finds the job abandoned
  // after about 1 second and can't finish without it.
  EXPECT_THAT(Journal::entries(), ElementsAre("job, covered false", "job, covered true"));
}

TEST_F(SceneLoaderTest, RunsALoadableOnlyForTheScenesThatNeedIt) {
  OpenMenu();
  const auto needed = std::make_shared<Job>("needed", 0.1f);
  needed->SetNecessaryFor({"Game"});
  // An empty set means every scene, so this job already runs on the way to Offer, while "needed"
  // waits for Game.
  std::make_shared<Job>("anywhere", 0.1f)->SetNecessaryFor({});
  std::make_shared<Job>("withdrawn", 0.1f)->SetNecessaryFor({}).ClearNecessaryAll();
  const auto removed = std::make_shared<Job>("removed", 0.1f);
  removed->LoadForNextScene();
  Loader::RemoveLoadable("removed");

  Visit("Offer");
  EXPECT_FALSE(needed->isDone());
  Visit("Game");
  Visit("MainMenu");
  EXPECT_THAT(Journal::entries(), ElementsAre("anywhere, covered true", "needed, covered true"));
  // Taking a loadable out marks it as done although it never ran; the journal has no line for it.
  EXPECT_TRUE(removed->isDone());
  EXPECT_FALSE(Loader::FindOffer<Job>());

  needed->LoadForNextScene();
  EXPECT_EQ(TakeLogged("LoadableObject already loaded"), 1);
}

TEST_F(SceneLoaderTest, WaitsForAnOperationOfThePlatform) {
  OpenMenu();
  const auto operation = std::make_shared<AsyncOperation>();
  const LoadableAsyncOperation::Callback note = [](std::shared_ptr<AsyncOperation> done) {
    Journal::Note(done ? "operation" : "nothing");
  };
  // Without an operation the callback is still called, with a null pointer.
  LoadableExtensions::OnComplete(nullptr, note);
  LoadableExtensions::OnComplete(operation, note)->LoadForNextScene();
  Loader::SwitchToScene("Game");
  RunFor(2);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "MainMenu");

  // The test plays the platform's part: the flag ends the wait and the callback passes the
  // finished operation on.
  operation->done = true;
  operation->on_done();
  EXPECT_EQ(Settle(), "Game");
  EXPECT_THAT(Journal::entries(), ElementsAre("nothing", "operation"));
}

TEST_F(SceneLoaderTest, WritesByteCountsInTheUnitOfTheTotal) {
  Launch();
  EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");
  EXPECT_EQ(LoadableObject::BytesToString(512, 1000), "512/1000 b");
  EXPECT_EQ(LoadableObject::BytesToString(128, 1024), "0.12/1 Kb");
  EXPECT_EQ(LoadableObject::BytesToString(1536, 3145728), "0/3 Mb");
  facts().language = "Russian";
  // 1572864 / 1048576 is 1.5, and Russian writes it with a comma.
  EXPECT_EQ(LoadableObject::BytesToString(1572864, 3145728), "1,5/3 Mb");
}

TEST_F(SceneLoaderTest, APlugShowsWhileTheNetworkIsAway) {
  OpenMenu();
  const auto make_plug = [](bool for_bundles) -> Node& {
    Node& owner = Node::Create("Owner");
    Node& sign = owner.AddChild("Sign");
    sign.SetActive(false);
    // The owner stays inactive while it is put together, so the plug first becomes active with
    // both its fields set.
    owner.SetActive(false);
    auto& plug = owner.Add<Utility::NoInternetPlug>();
    plug.plug = sign;
    plug.forAssetBundlesOnly = for_bundles;
    owner.SetActive(true);
    return sign;
  };
  const Node& always = make_plug(false);
  const Node& for_bundles = make_plug(true);

  facts().reachability = Reachability::NotReachable;
  // Just over a second, which leaves the plug time to notice the change.
  RunFor(1.1f);
  EXPECT_TRUE(always.active_self());
  EXPECT_FALSE(for_bundles.active_self());
  facts().reachability = Reachability::MobileData;
  RunFor(1.1f);
  EXPECT_FALSE(always.active_self());
}

}  // namespace
}  // namespace Klemo::SceneManagement
