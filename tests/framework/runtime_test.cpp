/*
 * Checks the runtime layer inside a launched test application: single-instance services, events,
 * next-frame and delayed calls, pausing, keys, fades, logging, settings, stored values and random
 * helpers. The fixture registers two empty scenes and the start-up hooks; tests then call the
 * static services, step frames and compare the marks that callbacks append to one string.
 * Launching again serves two purposes here: it makes changed settings take effect, and it takes
 * the old application through its quit.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include "framework/log/klemo_debug.h"
#include "framework/runtime/application_event_agent.h"
#include "framework/runtime/awake_static.h"
#include "framework/runtime/buffer_manager.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/runtime/do_smooth_instruction.h"
#include "framework/runtime/key_listener.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/runtime/pause_manager.h"
#include "framework/runtime/random_utils.h"
#include "framework/runtime/small_components.h"
#include "framework/runtime/utils.h"
#include "framework/services/ads_interop.h"
#include "framework/settings/const_settings.h"
#include "framework/settings/klemo_settings.h"
#include "framework/settings/scriptable_assets.h"
#include "framework/ui/view_utils.h"
#include "platform/core/random.h"
#include "platform/motion/tween.h"
#include "platform/ports/audio_source.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "support/app_test.h"

namespace Klemo {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class RuntimeTest : public support::AppTest {
 protected:
  void SetUp() override {
    Ship("nothing", "");
    Launch();
  }

  void Install(Application& app) override {
    app.AddScene("First", [](Scene&) {});
    app.AddScene("Second", [](Scene&) {});
    // Loads the settings ahead of the first scene, so that they are ready for the hooks after it,
    // which a setting can switch off.
    app.AddStartupHook(StartupPhase::BeforeFirstScene, [] { KlemoSettings::settings(); });
    app.AddStartupHook(StartupPhase::AfterFirstScene, &PauseManager::StaticAwake);
    app.AddStartupHook(StartupPhase::AfterFirstScene, &Initialize::DOTweenInit::InitDefault);
  }

  /// An action that leaves its mark in `calls_`.
  Action<> Note(char mark) {
    return {this, [this, mark] { calls_ += mark; }};
  }

  std::string calls_;
};

// A plain function, so that it can be subscribed by address. The log checks look for its text,
// "broken".
void Fail() { throw std::runtime_error("broken"); }

TEST_F(RuntimeTest, ADuplicateServiceRemovesItselfAndTheHostCannotBeDestroyed) {
  NextFrameCall::Add(Note('a'));
  const Ref<NextFrameCall> first = NextFrameCall::Instance();
  // A second instance on another node must give way: it is gone after the next frame, while the
  // first keeps its place and its queue.
  const Ref<NextFrameCall> second = Node::Create("Other").Add<NextFrameCall>();
  AgentBase::Destroy(ServiceContainer::host());
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(NextFrameCall::Instance(), first);
  EXPECT_EQ(TakeLogged("It is impossible to destroy a service container!"), 1);

  Destroy(first);
  Step();
  // The service was destroyed just above, so this call has to create a new one before it can queue
  // anything.
  NextFrameCall::Add(Note('b'));
  Step();
  EXPECT_EQ(calls_, "ab");
}

TEST_F(RuntimeTest, TheServiceCanvasComesBackOnTopAndStacksItsOverlays) {
  const Template overlay("Overlay", [](Node& root) { root.rect(); });
  const Ref<Node> old_canvas = ServiceContainer::canvas();
  // A delayed destruction: the canvas is still there at 0.9 seconds and gone by 1.1, when the
  // reference turns empty.
  AgentBase::Destroy(old_canvas, 1);
  RunFor(0.9f);
  EXPECT_TRUE(old_canvas);
  RunFor(0.2f);
  EXPECT_FALSE(old_canvas);

  // Asking again builds a new canvas under the same host, so callers should not hold on to an old
  // reference.
  Node& canvas = ServiceContainer::canvas();
  EXPECT_EQ(canvas.Get<Canvas>()->sorting_order, 32766);
  EXPECT_EQ(canvas.parent().get(), &ServiceContainer::host());
  // With false an overlay goes last among its siblings and so is drawn on top; with true it goes
  // to index 0, beneath the others.
  const Node& middle = ServiceContainer::InstantiateUI(overlay, false);
  const Node& top = ServiceContainer::InstantiateUI(overlay, false);
  const Node& beneath = ServiceContainer::InstantiateUI(overlay, true);
  EXPECT_EQ(beneath.sibling_index(), 0);
  EXPECT_LT(middle.sibling_index(), top.sibling_index());
  EXPECT_EQ(top.sibling_index(), canvas.child_count() - 1);
}

// In the first raise, a runs once despite being added twice, Fail is dropped, the fourth handler
// removes 'x' before its turn and adds 'c', and 'b' and 'c' follow: "abc". The second raise finds
// the list already settled and gives "abc" again, with no second log line.
TEST_F(RuntimeTest, ASafeEventDropsAHandlerThatThrowsAndReachesOneAddedMeanwhile) {
  SafeEvent<> event;
  const Action<> a = Note('a'), removed = Note('x'), late = Note('c');
  event += a;
  event += a;
  event += &Fail;
  event += {this, [&] { event -= removed, event += late; }};
  event += removed;
  event += Note('b');
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls_, "abcabc");
  EXPECT_EQ(TakeLogged("SafeEvent runtime_error - broken"), 1);
}

TEST_F(RuntimeTest, AOneShotRaiseKeepsOnlyWhatWasAddedDuringIt) {
  // The handler given to the constructor adds 'b' during the raise. InvokeAndClear neither calls
  // it nor clears it away, unlike Invoke, which reaches late additions in the same raise.
  SafeEvent<> event(Action<>(this, [&] { event += Note('b'); }));
  event += Note('a');
  event.InvokeAndClear();
  EXPECT_EQ(calls_, "a");
  EXPECT_EQ(event.Count(), 1);
}

// The one-time action is queued twice but runs once in the first frame. The failing call does not
// stop those behind it, and the empty one is refused with a log line.
TEST_F(RuntimeTest, QueuedCallsSurviveAFailureAndWhatTheyQueueWaitsAFrame) {
  const Action<> once = Note('a');
  NextFrameCall::AddOneTimeCall(once);
  NextFrameCall::AddOneTimeCall(once);
  NextFrameCall::Add(&Fail);
  // Queues the action again while the queue is running. It must wait for the next frame, otherwise
  // a call that queues itself would never let the frame end.
  NextFrameCall::Add({this, [&] { NextFrameCall::AddOneTimeCall(once); }});
  NextFrameCall::Add(nullptr);
  Step();
  EXPECT_EQ(calls_, "a");
  EXPECT_TRUE(NextFrameCall::Contains(once));
  Step(2);
  EXPECT_EQ(calls_, "aa");
  EXPECT_EQ(TakeLogged("NextFrameCall runtime_error - broken"), 1);
  EXPECT_EQ(TakeLogged("Please remove call to empty Action"), 1);
}

// A thread may queue calls, but it cannot create the service. The early call is therefore logged
// and waits without running, until the main thread has used the service.
TEST_F(RuntimeTest, CallsFromOtherThreadsRunOnceInOrderOnTheMainThread) {
  constexpr int kThreads = 4;
  constexpr int kCalls = 500;
  std::thread([this] { NextFrameCall::Add(Note('a')); }).join();
  Step();
  EXPECT_EQ(TakeLogged("only on the main thread"), 1);
  EXPECT_EQ(calls_, "");
  // The first use on the main thread creates the service, after which the waiting 'a' can run.
  NextFrameCall::SavePrefs();

  std::vector<std::vector<int>> received(kThreads);
  std::atomic<int> finished = 0;
  // Declared after the vectors and the counter, so the threads are joined before the data they
  // refer to is destroyed.
  std::vector<std::jthread> feeders;
  for (std::vector<int>& own : received) {
    feeders.emplace_back([this, &own, &finished] {
      for (int i = 0; i < kCalls; ++i) {
        // The queued call, not the feeding thread, writes to the vector, so no lock is needed. A
        // call that ran on another thread would write -1 and spoil the comparison.
        NextFrameCall::Add({this, [&own, i] { own.push_back(OnMainThread() ? i : -1); }});
        NextFrameCall::AddOneTimeCall([] {});
      }
      ++finished;
    });
  }
  while (finished < kThreads) Step();
  // A last frame for calls that were queued after the loop's final Step had begun.
  Step();

  // Each of the four lists must equal 0 to 499, which proves that no call was lost, doubled or
  // reordered within its thread. Nothing is asserted about the order between threads.
  std::vector<int> expected(kCalls);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_THAT(received, testing::Each(expected));
  EXPECT_EQ(calls_, "a");
}

TEST_F(RuntimeTest, DelayedCallsDieWithTheSceneUnlessUndestroyable) {
  Step();
  // A delay this short runs the action at once and leaves no routine to hold, so the result tests
  // as false.
  EXPECT_FALSE(DelayedCallHandler::Invoke(Note('n'), 0.001f));
  DelayedCallHandler::DelayedCall(Note('x'), 1);
  // Just longer than one frame, so there is a waiting call to stop.
  DelayedCallHandler::StopDelayedCall(DelayedCallHandler::Invoke(Note('y'), 0.01f + kFrameSeconds));
  // The last argument lets this call outlive the scene change, and 'b' follows when it completes.
  // The 'x' call, due after the same second, dies with its scene.
  CoroutineExtensions::OnComplete(DelayedCallHandler::DelayedCall(Note('a'), 1, true), Note('b'));
  Step(3);
  SceneManager::LoadAsync("Second");
  RunFor(1.2f);
  EXPECT_EQ(calls_, "nab");
}

// The 'g' call follows game time, the 'r' call real time. In the first 2.2 seconds they fire at 1,
// 1.5 and 2, giving "grg". With game time stopped, only 'r' goes on, at 3 and 4.5, which makes
// "grgrr". An interval of zero is refused with an exception.
TEST_F(RuntimeTest, RepeatingCallsFollowTheirOwnClock) {
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Note('x'), 0), std::invalid_argument);
  DelayedCallHandler::InvokeRepeating(Note('g'), 1);
  DelayedCallHandler::InvokeRepeating(Note('r'), 1.5f, true);
  RunFor(2.2f);
  Time::SetScale(0);
  RunFor(2.5f);
  EXPECT_EQ(calls_, "grgrr");
}

/// Looks at the disk as the scenes go down: after every quit handler, and before the platform's own save.
class DiskWitness final : public Component {
 public:
  // Points to a flag in the test, because the component itself is gone by the time the result is
  // read. The flag has to outlive the component.
  bool* found = nullptr;

 private:
  void OnDestroyed() override { *found = GetPort<PreferencesPort>().ReadAll().contains("farewell"); }
};

TEST_F(RuntimeTest, QuitReachesEverySubscriberEvenIfOneThrows) {
  // Subscribed first, so the farewell is written only if the exception is kept from ending the
  // raise.
  ApplicationEventAgent::OnQuit() += &Fail;
  ApplicationEventAgent::OnQuit() += [] { Preferences::SetInt("farewell", 1); };
  bool on_disk_before_the_scenes_went = false;
  Node::Create("Witness").Add<DiskWitness>().found = &on_disk_before_the_scenes_went;
  // The relaunch quits the running application: quit handlers run, then the scenes go down and the
  // witness reads the stored preferences.
  Launch();
  EXPECT_TRUE(on_disk_before_the_scenes_went);
  EXPECT_EQ(Preferences::GetInt("farewell"), 1);
  EXPECT_EQ(TakeLogged("SafeEvent"), 1);
}

TEST_F(RuntimeTest, TheStartUpSwitchEndsGatedHooks) {
  Configure("ProjectSettings", R"({"static_awake_initialization": false})");
  Launch();
  // The count of two matches the two hooks that Install places after the first scene.
  EXPECT_EQ(TakeLogged("by Klemo Settings."), 2);
  EXPECT_FALSE(ApplicationEventAgent::Instance());
}

TEST_F(RuntimeTest, TheBackgroundPausesTimeSoundAndOnlyTheRunningTweens) {
  Node& running = Node::Create("Running");
  Node& held = Node::Create("Held");
  tween::LocalMoveX(running, 1, 0.2f);
  // Paused by its owner before the background comes. Returning must resume just the tweens that
  // the background itself stopped, so this one stays at 0.
  tween::LocalMoveX(held, 1, 0.2f).Pause();
  app().SetPaused(true);
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_TRUE(AudioListener::paused());
  app().SetPaused(false);
  RunFor(0.5f);
  EXPECT_EQ(running.position().x, 1);
  EXPECT_EQ(held.position().x, 0);

  // A full-screen advert also sends the application to the background, but that must not count as
  // a pause.
  AdsInterop::SetFullscreenAdVisible(true);
  app().SetPaused(true);
  EXPECT_FALSE(PauseManager::IsPaused());
}

// A pause set by code is a lock: coming back from the background does not release it, and a time
// scale set elsewhere is forced back to 0 within a few frames. TogglePause ends it and time runs
// again.
TEST_F(RuntimeTest, APauseFromCodeOutlastsTheBackgroundAndKeepsTimeStopped) {
  PauseManager::SetPause(true);
  app().SetPaused(true);
  app().SetPaused(false);
  Time::SetScale(1);
  Step(3);
  EXPECT_EQ(Time::scale(), 0);
  PauseManager::TogglePause();
  Step(3);
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(RuntimeTest, EachPauseIsRaisedOnceAndTheLogTellsWhoMadeIt) {
  Configure("ProjectSettings", R"({"scene_loader_debug": true})");
  Launch();
  // The four marks "prpr" are background, return, SetPause(true) and SetPause(false). The repeated
  // SetPause and the trip to the background during the lock change nothing, so they raise nothing
  // and log nothing.
  PauseManager::OnPause() += {this, [this](bool paused) { calls_ += paused ? 'p' : 'r'; }};
  app().SetPaused(true);
  app().SetPaused(false);
  PauseManager::SetPause(true);
  PauseManager::SetPause(true);
  app().SetPaused(true);
  app().SetPaused(false);
  PauseManager::SetPause(false);
  EXPECT_EQ(calls_, "prpr");
  EXPECT_EQ(TakeLogged("Klemo SceneLoader ► App pause changed to True by Zemblo event"), 1);
  EXPECT_EQ(TakeLogged("Klemo SceneLoader ► App pause changed to False by Zemblo event"), 1);
  EXPECT_EQ(TakeLogged("Klemo SceneLoader ► App pause locked"), 1);
  EXPECT_EQ(TakeLogged("Klemo SceneLoader ► App pause unlocked"), 1);
}

// Escape is heard without being added. Handlers are not tied to the key they came with, so both
// hear Escape and Return: "eE", then "rR". Escape is silent once removed, and after the first
// handler leaves, Return gives a lone "R".
TEST_F(RuntimeTest, EveryHandlerHearsEveryListedKeyOncePerPress) {
  const auto hear = [this](char escape, char enter) {
    return Action<KeyCode>(
        this, [this, escape, enter](KeyCode key) { calls_ += key == KeyCode::Escape ? escape : enter; });
  };
  const Action<KeyCode> first = hear('e', 'r'), second = hear('E', 'R');
  KeyListener::OnKeyPressed() += first;
  KeyListener::AddKey(KeyCode::Return, second);
  // The key is already listed; a second entry must not make the handlers run twice per press.
  KeyListener::AddKey(KeyCode::Return);
  Press(KeyCode::Escape);
  Press(KeyCode::Return);
  KeyListener::RemoveKey(KeyCode::Escape);
  Press(KeyCode::Escape);
  KeyListener::OnKeyPressed() -= first;
  Press(KeyCode::Return);
  EXPECT_EQ(calls_, "eErRR");
  KeyListener::RemoveKey(KeyCode::Return);
  // The listener stays enabled only while it has both a key and a handler. The lines below restore
  // a key, then take away the last handler.
  EXPECT_FALSE(KeyListener::Instance()->enabled());
  KeyListener::AddKey(KeyCode::Escape);
  EXPECT_TRUE(KeyListener::Instance()->enabled());
  KeyListener::OnKeyPressed() -= second;
  EXPECT_FALSE(KeyListener::Instance()->enabled());
}

TEST_F(RuntimeTest, AFadeRunsInRealTimeAndSwitchesItsNodeAtTheEnds) {
  Node& panel = Node::Create("Panel");
  CanvasGroup& group = panel.Add<CanvasGroup>();
  Time::SetScale(0);
  // The target of -1 is limited to 0. Halfway through, the alpha is 0.5; a fade that really headed
  // for -1 would already have reached 0 by then.
  CoroutineHandler::Start(Utils::FadeAction(&group, -1, 0.5f, Note('a'), true));
  RunFor(0.25f);
  EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
  EXPECT_TRUE(panel.active_self());
  RunFor(0.3f);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_FALSE(panel.active_self());
  EXPECT_EQ(calls_, "a");

  // The target of 2 is limited to 1. With no duration the whole fade happens inside Start,
  // including switching the node back on.
  CoroutineHandler::Start(Utils::FadeAction(&group, 2, 0, Note('b'), true));
  EXPECT_EQ(group.alpha, 1);
  EXPECT_TRUE(panel.active_self());
  EXPECT_EQ(calls_, "ab");
}

TEST_F(RuntimeTest, AChannelThatIsOffLosesOnlyItsPlainLines) {
  Configure("ProjectSettings", R"({"audio_controller_debug": true})");
  Launch();
  // The Game channel is off by default, which drops plain lines but lets warnings through.
  KlemoDebug::Game.Log("hidden");
  KlemoDebug::Game.Warning("shown {}", 1);
  KlemoDebug::Audio.SetEnabled(false);
  KlemoDebug::Audio.Log("hidden");
  // Turns the Audio channel on again, although the argument is false; the next line appears in the
  // log.
  Utility::KlemoDebugExtensions::ForceAllOn(false);
  KlemoDebug::Audio.Log(typeid(NextFrameCall), ": started");
  EXPECT_EQ(TakeLogged("hidden"), 0);
  EXPECT_EQ(TakeLogged("Klemo Game ► shown 1"), 1);
  EXPECT_EQ(TakeLogged("Klemo Audio ► NextFrameCall: started"), 1);
}

TEST_F(RuntimeTest, ABadSettingKeepsItsDefaultAndSparesTheOthers) {
  // One unknown name makes the whole language list fall back to its default, so German is lost
  // too. The other list is still read, and it accepts names in any case as well as numbers: here
  // 15 gives German.
  Configure("ProjectSettings",
            R"({"available_languages": ["German", "Elvish"], "custom_global_assets_version": 0,
                                   "localized_local_storage": ["russian", 15]})");
  facts().version = "2.3.10";
  Launch();
  const KlemoSettingsData& settings = KlemoSettings::settings();
  EXPECT_EQ(TakeLogged("ProjectSettings.available_languages"), 1);
  EXPECT_THAT(settings.available_languages, ElementsAre(Language::English, Language::Russian));
  EXPECT_THAT(settings.localized_local_storage, ElementsAre(Language::Russian, Language::German));
  // The folder name is the application version without its dots: 2.3.10 becomes 2310. Untouched
  // default data gives an empty name.
  EXPECT_EQ(settings.global_assets_version_folder(), "2310");
  EXPECT_EQ(KlemoSettingsData().global_assets_version_folder(), "");
  // Text without digits, empty text and a number too large for 32 bits all end up as 1.
  for (const char* version : {"v", "", "99999999999"})
    EXPECT_EQ(ConstSettings::GetVersionNumber(version), 1u);
}

TEST_F(RuntimeTest, StoreAddressesFollowThePlatform) {
  EXPECT_EQ(
      ConstSettings::GetApplicationMarketURL(),
      "market://details?id=com.example.tintaro&referrer=utm_source%3DOpenSelf%26utm_medium%3Dklemo_referral");
  // Only the part before the slash names the file.
  EXPECT_EQ(ConstSettings::GetStorageIconPath("pack/icon"), facts().data_folder + "/KlemoPromo/pack.png");
  facts().platform = RuntimePlatform::IOS;
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
  EXPECT_EQ(TakeLogged("GetMarketURL( app_alias ) is empty"), 1);
  // On this platform an address needs a listing. Without a source the result is empty and a line
  // is logged; the source supplies the numeric id that ends the address.
  ConstSettings::SetStoreListingSource([] {
    return std::optional<ConstSettings::StoreListing>({"com.example.tintaro", "42"});
  });
  EXPECT_TRUE(ConstSettings::GetApplicationMarketURL().ends_with("/us/app/id42"));
}

TEST_F(RuntimeTest, StoredTimesAndTheUserIdSurviveARelaunch) {
  EXPECT_TRUE(Utils::HasTimePassed("seen", 1, true));
  Utils::SetCurrentTimeToPref("seen");
  const std::string id = Utils::GetUID();
  // A different seed for the new launch, so an equal id means that it was stored and not drawn
  // again.
  ++seed;
  Launch();
  EXPECT_EQ(Utils::GetUID(), id);
  EXPECT_TRUE(Preferences::GetString("seen").starts_with('-'));
  EXPECT_FALSE(Utils::HasTimePassed("seen", 1, true));
  // One hour more than a day, which is enough to pass the limit of 1.
  Skip(std::chrono::hours(25));
  EXPECT_TRUE(Utils::HasTimePassed("seen", 1, false));
  // Text that cannot be read as a time counts as not passed.
  Preferences::SetString("seen", "soon");
  EXPECT_FALSE(Utils::HasTimePassed("seen", 1, false));
}

// Deleting the key imitates a new installation, and both rounds start the game's generator from
// the same seed. Ids drawn from that generator would be equal. The pattern fixes the version digit
// 4 and the variant digit 8, 9, a or b.
TEST_F(RuntimeTest, TheUserIdIsARandomVersionFourIdThatTheDiceDoNotDecide) {
  std::vector<std::string> ids;
  for (int install = 0; install < 2; ++install) {
    Preferences::DeleteKey("UID");
    Random::Seed(seed);
    ids.push_back(Utils::GetUID());
    EXPECT_THAT(ids.back(),
                MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  }
  EXPECT_NE(ids[0], ids[1]);
}

TEST_F(RuntimeTest, TextAndListHelpersHandleTheirEdges) {
  // Complete numeric entities, decimal or hexadecimal, are dropped from the text; a bare "&#" and
  // ordinary semicolons stay.
  EXPECT_EQ(Utils::UnencodeHtml("A&#39;B&#x27;C; 5 &# 6"), "ABC; 5 &# 6");
  EXPECT_EQ(Utils::ToEnum<Language>("english"), Language::English);
  EXPECT_EQ(Utils::ToEnum("Elvish", Language::Thai), Language::Thai);
  // Index 2 lies past the end of a two-element list, so the copy keeps both elements.
  EXPECT_EQ(Utils::ConvertToString(Utils::CopyAndRemoveAt<int>({7, 8}, 2)), "Length = 2\n0:\t7\n1:\t8\n");
  EXPECT_EQ(Utils::ConvertToString(std::map<char, int>{{'k', 1}}), "Length = 1\nk:\t1\n");
  BufferManager::SetVar("count", 3);
  EXPECT_EQ(BufferManager::GetVar<int>("count"), 3);
  // The stored value is an int, so asking for a string returns the fallback.
  EXPECT_EQ(BufferManager::GetVar<std::string>("count", "none"), "none");
  EXPECT_TRUE(Utils::CreateScriptableAsset<KlemoSettingsData>("Settings", "Unknown"));
}

TEST_F(RuntimeTest, RandomChoicesRespectFiltersWeightsAndRounds) {
  const auto even = [](int n) { return n % 2 == 0; };
  EXPECT_THROW(Utils::GetRandomElement(std::vector<int>(), even), std::invalid_argument);
  Node& parent = Node::Create("Parent");
  parent.AddChild("Plain");
  const Ref<EndlessRotation> turning = parent.AddChild("Turning").Add<EndlessRotation>();
  int heavy = 0;
  for (int i = 0; i < 400; ++i) {
    ASSERT_EQ(Utils::GetRandomElement(std::vector{1, 4, 5}, even), 4);
    // The selector returns a component, and so does the call: the plain child yields nothing and
    // is passed over.
    ASSERT_EQ(Utils::GetRandomElement(parent, [](Node& child) { return child.Get<EndlessRotation>(); }),
              turning);
    // The weights add up to 4, so index 2 should come up in 3 of 4 draws, about 300 of 400, and
    // index 1 never. The allowed 40 is more than four standard deviations of about 8.7, so chance
    // will hardly break the test.
    const int index = WeightedRandom::RandomW(std::vector<float>{1, 0, 3});
    ASSERT_NE(index, 1);
    heavy += index == 2;
  }
  EXPECT_NEAR(heavy, 300, 40);

  // Each round hands out every element once, and the next round repeats the same order.
  Utility::RandomList<int> list({1, 2, 3});
  const std::vector round = {list.Get(), list.Get(), list.Get()};
  EXPECT_THAT(round, testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_EQ((std::vector{list.Get(), list.Get(), list.Get()}), round);
}

TEST_F(RuntimeTest, ASmoothValueGoesThereAndBackAndCompletesOnlyWhenItsLoopsEnd) {
  float value = -1;
  const Action<float> set = {this, [&value](float v) { value = v; }};
  // Two loops with the yoyo are one second up and one second down. At 1.25 seconds the value is a
  // quarter of the way back, 10 - 2.5 = 7.5, and it ends at 0. Completion is reported once, at the
  // very end.
  CoroutineHandler::Start(DoSmoothInstruction(0, 10, 1, set).SetLoop(2, true).OnComplete(Note('a')));
  RunFor(1.25f);
  EXPECT_NEAR(value, 7.5f, 0.4f);
  RunFor(1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(calls_, "a");
  // With no duration the final value is set inside Start, before any frame.
  CoroutineHandler::Start(DoSmoothInstruction(0, 5, 0, set));
  EXPECT_EQ(value, 5);

  // Without end and without a yoyo, every arrival starts over from the beginning.
  CoroutineHandler::Start(DoSmoothInstruction(0, 10, 1, set).SetLoop(-1, false).OnComplete(Note('x')));
  // Three full passes and a quarter of the fourth give 2.5. The completion action must not have
  // run, so calls_ still holds the one 'a'.
  RunFor(3.25f);
  EXPECT_NEAR(value, 2.5f, 0.4f);
  EXPECT_EQ(calls_, "a");
}

TEST_F(RuntimeTest, AnEndlessRotationTurnsByItsSpeedInEachFrame) {
  Node& wheel = Node::Create("Wheel");
  // The speed is an angle per frame and is not scaled by time: three frames at 90 degrees make
  // 270.
  wheel.Add<EndlessRotation>().speed = {0, 0, 90};
  Step(3);
  EXPECT_NEAR(wheel.euler().z, 270, 0.01f);
}

}  // namespace
}  // namespace Klemo
