/*
 * Drives the overlay services through a running test application: ordered views, screen fades,
 * toasts, warning panels, dialogues, the quit question and the network wait. The fixture writes
 * its settings, launches the application and steps one frame; a test then calls the static
 * services, lets simulated time pass and checks nodes, visibility flags and the marks that
 * callbacks leave. Templates are installed during a launch, so a test that wants none clears the
 * flag and launches again. Expected log lines are taken with a count, which also shows that a
 * message was not repeated.
 */
#include <gmock/gmock.h>

#include "content/install.h"
#include "content/widgets.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_storage.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/services/ads_interop.h"
#include "framework/services/wait_allow_internet.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/quit_menu.h"
#include "framework/ui/service_fade.h"
#include "framework/ui/service_message.h"
#include "platform/scene/resources.h"
#include "support/app_test.h"

namespace Klemo {
namespace {

// A point near the corner of the screen, clear of the 300 by 300 panel that AddDialogue builds, so
// a tap here meets the blocker behind the panel.
constexpr Vec2 kOutsideThePanel{20, 20};

class OverlaysTest : public support::AppTest {
 protected:
  void SetUp() override {
    // Written before Launch, so that the settings are in place when start-up runs.
    Configure("ProjectSettings", R"({"locale_text_format": "none", "asset_bundle_storage_enabled": false})");
    Launch();
    Step();
  }

  // Runs again on every Launch, which is why flipping with_templates_ works only together with a
  // relaunch. Without templates an empty scene is registered, so that the application still has
  // one to open.
  void Install(Application& app) override {
    // The buttons click, and their sound is looked up in the storage that start-up makes from the resources.
    app.AddStartupHook(StartupPhase::AfterFirstScene, &Localization::InitLocalization::Init);
    if (with_templates_) content::Install(app);
    if (!with_templates_) app.AddScene("Bare", [](Scene&) {});
  }

  // Marks are appended in the order of the calls, so comparing calls_ with "ab" checks at once
  // that both ran, that neither ran twice, and which came first.
  Action<> Note(char mark) {
    return {this, [this, mark] { calls_ += mark; }};
  }

  // Builds the dialogue from a template, with a scrim as blocker and the panel added after it.
  // Both references are set while the template is being built, so they are already there when the
  // instance is put on the service canvas. One frame passes before the caller gets the panel.
  template <class Panel>
  Panel& AddDialogue() {
    const Template dialogue("Dialogue", [](Node& root) {
      root.rect().Stretch();
      Panel& panel = root.Add<Panel>();
      panel.blocker = content::Scrim(root, "Blocker").node();
      panel.pannel = content::Panel(root, "Panel", {300, 300}).rect();
    });
    Panel& panel = *dialogue.Instantiate(ServiceContainer::canvas()).Get<Panel>();
    Step();
    return panel;
  }

  // Read in Install, so a change has no effect until the next Launch.
  bool with_templates_ = true;
  std::string calls_;
};

// Remembers the last visibility it was told. A broken view throws before it stores the new value,
// so its flag keeps the old one.
struct View : Object, IOrderedView {
  void OnVisibilityChanged(bool now_visible) override {
    if (broken) throw std::runtime_error("broken");
    visible = now_visible;
  }
  bool visible = false;
  bool broken = false;
};

// Writes one letter for each message, so "DV" means one darkening followed by one return to full
// visibility.
struct Receiver : Object, IFadeCallbackReceiver {
  void OnScreenBeganToGetDark() override { heard += 'D'; }
  void OnScreenBecameFullyVisible() override { heard += 'V'; }
  std::string heard;
};

// Views added without an order go above the current top: a gets 1 and b gets 2. The twin asks for
// 2 as well, so it shares the top with b and both show.
TEST_F(OverlaysTest, OnlyTheViewsOfTheTopOrderShowAndNoneDuringAnAdvert) {
  View views[4];
  auto& [a, b, twin, banner] = views;
  // Gives one character per view in array order: a, b, twin, banner. For example, ".##." means
  // that b and twin show.
  const auto shown = [&views] {
    std::string marks;
    for (const View& view : views) marks += view.visible ? '#' : '.';
    return marks;
  };
  OrderedViewsManager::AddView(&a);
  OrderedViewsManager::AddView(&b);
  OrderedViewsManager::AddView(&twin, 2);
  // Starts as visible, so the dot in the result proves that adding a low view calls it back with
  // false, and not that the flag was simply left alone.
  banner.visible = true;
  OrderedViewsManager::AddView(&banner, -100);
  EXPECT_EQ(shown(), ".##.");
  // From the top down the list is twin, b, a, banner: of two views with equal order, the later one
  // lies above.
  EXPECT_EQ(OrderedViewsManager::topNode()->down()->value.get(), &b);
  EXPECT_EQ(OrderedViewsManager::lowestNode()->up()->value.get(), &a);
  EXPECT_FALSE(OrderedViewsManager::topNode()->up() || OrderedViewsManager::lowestNode()->down());
  AdsInterop::SetFullscreenAdVisible(true);
  EXPECT_EQ(shown(), "....");
  AdsInterop::SetFullscreenAdVisible(false);
  // Adding a view that is already registered moves it above the rest, so a now shows alone.
  OrderedViewsManager::AddView(&a);
  EXPECT_EQ(shown(), "#...");
  // One removal must be enough for a, although it was added twice. An entry left behind would
  // still outrank the banner at -100 and keep it hidden.
  for (View* view : {&b, &twin, &a}) OrderedViewsManager::RemoveView(view);
  EXPECT_TRUE(banner.visible);
}

TEST_F(OverlaysTest, LowerViewsAreToldToHideAndTakeTheirTurnsFromTheTopDown) {
  View dialogue, banner, backdrop;
  OrderedViewsManager::AddView(&dialogue);
  OrderedViewsManager::AddView(&banner, -100);
  OrderedViewsManager::AddView(&backdrop, -200);
  // The dialogue was given order 1 by itself. Both later views ask for less, so each is logged
  // with its own order and told to hide.
  EXPECT_EQ(TakeLogged("Ordered Views: You added new View with low order and call hide.\nYour order: -100 < "
                       "top order: 1 of Klemo."),
            1);
  EXPECT_EQ(TakeLogged("Your order: -200 < top order: 1 of Klemo."), 1);
  EXPECT_TRUE(dialogue.visible);
  // The next highest order takes over: -100 shows while -200 goes on waiting.
  OrderedViewsManager::RemoveView(&dialogue);
  EXPECT_TRUE(banner.visible);
  EXPECT_FALSE(backdrop.visible);
  OrderedViewsManager::RemoveView(&banner);
  EXPECT_TRUE(backdrop.visible);
}

// The three views get orders 1, 2 and 3. The one with 3 is destroyed while still registered and
// the one with 2 throws, so a single Refresh has to pass over both, logging each, before it
// reaches the bottom one.
TEST_F(OverlaysTest, LostAndBrokenViewsMakeWayForTheNext) {
  View bottom, broken;
  OrderedViewsManager::AddView(&bottom);
  OrderedViewsManager::AddView(&broken);
  {
    View lost;
    OrderedViewsManager::AddView(&lost);
  }
  // Set only now, because adding views also calls OnVisibilityChanged and would have thrown too
  // early.
  broken.broken = true;
  OrderedViewsManager::Refresh();
  EXPECT_TRUE(bottom.visible);
  EXPECT_EQ(TakeLogged("The view with order 3 was removed from memory"), 1);
  EXPECT_EQ(TakeLogged("Ordered View runtime_error"), 1);
}

// Covering switches the lower node off, yet that must not take it off the list, or it could not
// come back. Switching the upper node off from outside does remove it, which leaves the lower one
// as the single entry.
TEST_F(OverlaysTest, AnOrderedNodeStaysRegisteredWhileItIsCovered) {
  Node& lower = Node::Create("Lower").Add<OrderedGameObject>().node();
  Node& upper = Node::Create("Upper").Add<OrderedGameObject>().node();
  EXPECT_FALSE(lower.active_self());
  upper.SetActive(false);
  EXPECT_TRUE(lower.active_self());
  EXPECT_EQ(OrderedViewsManager::nodes().size(), 1u);
}

TEST_F(OverlaysTest, AnInterruptedFadeCallsBackAtOnceAndTurnsRound) {
  Receiver receiver;
  ServiceFade::AddReceiver(&receiver);
  // Added twice on purpose: "DV" below holds each letter once, so a second registration adds no
  // second call.
  ServiceFade::AddReceiver(&receiver);
  // With game time stopped, the fade can advance only on real time.
  Time::SetScale(0);
  ServiceFade::FadeScreen(1, 0.5f, Note('a'));
  RunFor(0.25f);
  // Comes halfway through the first fade, at 0.25 of 0.5 seconds. The first callback is due at
  // once, and the new fade starts from an alpha of about 0.5 instead of jumping.
  ServiceFade::FadeScreen(0, 0.5f, Note('b'));
  Node& overlay = ServiceFade::Instance()->node();
  EXPECT_EQ(calls_, "a");
  EXPECT_NEAR(overlay.Get<CanvasGroup>()->alpha, 0.5f, 0.1f);
  EXPECT_EQ(TakeLogged("dimming operation is interrupted"), 1);
  RunFor(0.6f);
  EXPECT_EQ(calls_, "ab");
  EXPECT_EQ(receiver.heard, "DV");
  EXPECT_FALSE(overlay.active_self());
}

// Child 0 carries the sweeping image and child 1 the loading interface. The interface stays off
// during the sweep and comes on after it, while the callback is still held back.
TEST_F(OverlaysTest, AFillFadeSweepsShowsTheLoadingInterfaceAndHolds) {
  ServiceFade::FadeScreenFillAmount(1, 1, Note('a'), true);
  Node& overlay = ServiceFade::Instance()->node();
  Step(40);
  EXPECT_NEAR(overlay.child(0).Get<Image>()->fill_amount, 0.82f, 0.01f);
  EXPECT_FALSE(overlay.child(1).active_self());
  Step(20);
  EXPECT_TRUE(overlay.child(1).active_self());
  EXPECT_EQ(calls_, "");
  RunFor(0.5f);
  // A duration of zero finishes inside the call: the second mark and the switched-off overlay are
  // checked without stepping a frame.
  ServiceFade::FadeScreenFillAmount(0, 0, Note('b'), false);
  EXPECT_EQ(calls_, "ab");
  EXPECT_FALSE(overlay.active_self());
}

// Callers wait for callbacks and chain calls on the returned panel, so a service without its
// template must still call back and hand out an object that accepts the chain.
TEST_F(OverlaysTest, WithoutTemplatesNothingShowsButEveryCallbackComes) {
  with_templates_ = false;
  Launch();
  EXPECT_FALSE(ServiceFade::FadeScreen(1, 1, Note('a')));
  ServiceMessage::Show("Hello", 1).SetPosition(TextAnchor::UpperLeft);
  const Ref<WarningPanel> panel = WarningPanel::ShowPleaseWait(false, true).SetProgress(0.5f).OnAccept();
  EXPECT_FALSE(panel->TryGetToggleValue());
  WarningPanel::Hide();
  RunFor(2);
  EXPECT_FALSE(panel);
  // Letting the toast and the panel go must not switch off the host node that the services share.
  EXPECT_TRUE(ServiceContainer::host().active_self());
  EXPECT_EQ(calls_, "a");
  EXPECT_EQ(TakeLogged("Klemo.WarningPanel: Prefab not found to path WarningPanel"), 1);
}

TEST_F(OverlaysTest, ATemplateWithoutItsServiceIsMadeOnceAndReported) {
  with_templates_ = false;
  Launch();
  // Pairs of service name and resource path. They differ for the fade, whose template lies under
  // "FadeScreen".
  constexpr std::pair<const char*, const char*> kServices[] = {
      {"ServiceFade", "FadeScreen"}, {"ServiceMessage", "ServiceMessage"}, {"WarningPanel", "WarningPanel"}};
  for (const auto& [service, path] : kServices) Resources::Register(path, [](Node& root) { root.rect(); });
  const int overlays = ServiceContainer::canvas().child_count();
  // Three rounds show that the faulty template is instantiated once per service and not at every
  // call: the canvas gains three children in all, and each service logs one line. The fade
  // callback still comes in every round.
  for (int call = 0; call < 3; ++call) {
    EXPECT_FALSE(ServiceFade::FadeScreen(1, 1, Note('a')));
    ServiceMessage::Show("Hello", 1);
    WarningPanel::ShowPleaseWait(false, true);
    WarningPanel::Hide();
  }
  EXPECT_EQ(ServiceContainer::canvas().child_count(), overlays + std::size(kServices));
  EXPECT_EQ(calls_, "aaa");
  for (const auto& [service, path] : kServices) {
    EXPECT_EQ(
        TakeLogged(fmt::format("Klemo.{}: Prefab at path {} holds no Klemo.{}", service, path, service)), 1);
  }
}

TEST_F(OverlaysTest, WarningPanelsStackAndAnswerOnce) {
  const Ref<WarningPanel> older = WarningPanel::ShowNoConnection(false, true).OnFadeClick(Note('f'));
  const Ref<WarningPanel> newer = WarningPanel::Show("Sure?", false, true).OnAccept(Note('a')).OnCancel();
  // With a panel of this kind already on top, the call returns that panel and does not stack a
  // third.
  EXPECT_EQ(&WarningPanel::ShowWarningTryLater(false, true), newer.get());
  EXPECT_FALSE(older->node().active_self());
  RunFor(0.5f);
  // The point is worked out before the first tap and used for both. The second tap finds a panel
  // that has already answered, so 'a' is marked once.
  const Vec2 accept = LocalToScreen(newer->accept_button->node(), {});
  Tap(accept);
  Tap(accept);
  RunFor(1);
  EXPECT_FALSE(newer);
  EXPECT_EQ(WarningPanel::Instance(), older);
  EXPECT_LT(older->picture->color.a, 0.9f);
  // Once the newer panel is gone the older one is back in front, and a tap beside it runs its own
  // fade-click action, giving "af".
  Tap(kOutsideThePanel);
  EXPECT_EQ(calls_, "af");
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(OverlaysTest, AWarningPanelClosesByItselfInRealTime) {
  // Game time stands still, so the one-second delay has to be counted in real time: still open at
  // 0.9 seconds, closed by 1.1.
  Time::SetScale(0);
  WarningPanel::Show("Soon", true, false).HideMessage(1);
  RunFor(0.9f);
  EXPECT_TRUE(WarningPanel::IsShown());
  RunFor(0.2f);
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(OverlaysTest, AWaitPanelStopsTurningForProgressAndClosesOnlyWhenTold) {
  WarningPanel& panel = WarningPanel::ShowPleaseWait(false, true);
  EXPECT_EQ(panel.message->text, "Please wait");
  Image& indicator = *panel.indicator;
  RunFor(0.3f);
  EXPECT_NE(indicator.node().local_euler(), Vec3(0));
  // Reporting progress ends the waiting spin: the rotation goes back to zero and the fill takes
  // the value given.
  panel.SetProgress(0.25f);
  RunFor(0.5f);
  EXPECT_EQ(indicator.fill_amount, 0.25f);
  EXPECT_EQ(indicator.node().local_euler(), Vec3(0));
  panel.HideProgressIndicator();
  EXPECT_FALSE(indicator.node().active_in_hierarchy());

  // Two negative delays behave differently: -10 leaves the panel open even after two seconds,
  // while -5 closes it by the next frame.
  panel.HideMessage(-10);
  RunFor(2);
  EXPECT_TRUE(WarningPanel::IsShown());
  panel.HideMessage(-5);
  Step();
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(OverlaysTest, APanelsToggleStartsAsToldWithoutAnsweringAndHidesWithoutText) {
  LocalizationManager::SetLanguage(Language::Russian);
  WarningPanel& panel = WarningPanel::ShowPleaseWait(false, true);
  EXPECT_EQ(panel.message->text, "Пожалуйста, подождите");
  // Setting the initial state must not call the action. The single "0" after the tap proves it,
  // since a call at this point would have left a '1' first.
  panel.SetToggle("Wi-Fi", Action<bool>(this, [this](bool on) { calls_ += on ? '1' : '0'; }), true);
  EXPECT_TRUE(panel.toggle->node().active_self());
  EXPECT_EQ(panel.TryGetToggleValue(), true);
  RunFor(0.5f);
  Tap(panel.toggle->node());
  EXPECT_EQ(calls_, "0");
  // An empty label hides the toggle, even though its state is given as on.
  panel.SetToggle("", nullptr, true);
  EXPECT_FALSE(panel.toggle->node().active_self());
}

TEST_F(OverlaysTest, TheUpdatePanelSpeaksRussianAndOpensTheStoreWithoutClosing) {
  LocalizationManager::SetLanguage(Language::Russian);
  WarningPanel& panel = WarningPanel::ShowUpdateApplication();
  EXPECT_EQ(panel.title->text, "Вышло важное обновление!");
  RunFor(0.5f);
  // The test device records the link, so the check needs no real store. Accepting leaves this
  // panel open, unlike the plain question panels.
  Tap(panel.accept_button->node());
  EXPECT_THAT(device().opened_links, testing::ElementsAre(testing::StartsWith("market://details")));
  EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(OverlaysTest, ANewToastCancelsThePendingHide) {
  Node& toast = ServiceMessage::Show("One", 1).SetPosition(TextAnchor::UpperRight).node();
  EXPECT_EQ(toast.rect().anchor_min(), Vec2(1, 1));
  // Shown without a duration, the second toast must cancel the one-second hide of the first. Both
  // use the same node, so a leftover timer would switch it off within the two seconds below.
  ServiceMessage::Show("Two");
  RunFor(2);
  EXPECT_TRUE(toast.active_self());
  ServiceMessage::Hide(0.5f);
  RunFor(0.6f);
  EXPECT_FALSE(toast.active_self());
}

TEST_F(OverlaysTest, ADialogueIgnoresItsBlockerWhileOpeningAndClosesWhenCovered) {
  DialoguePanel& panel = AddDialogue<SettingsPanel>();
  panel.contains_external_links = true;
  EXPECT_FALSE(panel.blocker->active_self());
  panel.TogglePannel();
  // This tap falls in the same moment as the opening and must be ignored. The same tap after 0.3
  // seconds, with the panel at full scale, closes it.
  Tap(kOutsideThePanel);
  RunFor(0.3f);
  EXPECT_EQ(panel.pannel->node().local_scale(), Vec3(1));
  Tap(kOutsideThePanel);
  EXPECT_FALSE(panel.isVisible());

  panel.TogglePannel();
  // Covering an open dialogue closes it for good: when the warning goes away after 0.1 seconds,
  // the dialogue does not return.
  WarningPanel::Show("Cover", false, true).HideMessage(0.1f);
  RunFor(1);
  EXPECT_FALSE(panel.blocker->active_self());
  EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
}

TEST_F(OverlaysTest, ADialogueThatIsSwitchedOffWhileClosingComesBackClosed) {
  DialoguePanel& panel = AddDialogue<SettingsPanel>();
  panel.ShowPannel(true, false);
  panel.ShowPannel(false);
  // Interrupts the closing before any frame has run. Back on, the dialogue must have both its
  // blocker and its panel switched off, and not hang half closed.
  panel.node().SetActive(false);
  panel.node().SetActive(true);
  RunFor(1);
  EXPECT_FALSE(panel.blocker->active_self() || panel.pannel->node().active_self());
}

TEST_F(OverlaysTest, ThePausePanelFollowsEscapeAndKeepsTheScreenAwake) {
  PausePanel& panel = AddDialogue<PausePanel>();
  // Kept from before the pause, because each way of leaving it must restore this value.
  const int timeout = Device::sleep_timeout();
  Press(KeyCode::Escape);
  EXPECT_TRUE(PauseManager::IsPaused() && panel.isVisible());
  EXPECT_EQ(Device::sleep_timeout(), Device::kNeverSleep);
  RunFor(0.5f);
  Tap(kOutsideThePanel);
  EXPECT_FALSE(PauseManager::IsPaused() || panel.isVisible());
  EXPECT_EQ(Device::sleep_timeout(), timeout);

  Press(KeyCode::Escape);
  // Leaves the pause without closing the panel. The pause and the sleep setting must be released
  // here as well, or the game would stay stopped with no panel to resume it.
  panel.node().SetActive(false);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_EQ(Device::sleep_timeout(), timeout);
}

TEST_F(OverlaysTest, EscapeOpensAndClosesTheQuitQuestion) {
  Node::Create("Quit").Add<QuitMenu>();
  Press(KeyCode::Escape);
  EXPECT_EQ(WarningPanel::Instance()->message->text, "Do you want to quit ?");
  Press(KeyCode::Escape);
  EXPECT_FALSE(WarningPanel::IsShown());
  RunFor(1);
  Press(KeyCode::Escape);
  RunFor(0.5f);
  Tap(WarningPanel::Instance()->accept_button->node());
  EXPECT_TRUE(app().quit_requested());
}

// The quit menu and the panel both listen for Escape. With a panel open, the first press may close
// only that panel; the next one brings up the question.
TEST_F(OverlaysTest, EscapeClosesAnOpenPanelBeforeItAsksWhetherToQuit) {
  Node::Create("Quit").Add<QuitMenu>();
  SettingsPanel& panel = AddDialogue<SettingsPanel>();
  panel.contains_external_links = true;
  panel.ShowPannel(true, false);
  Press(KeyCode::Escape);
  RunFor(0.5f);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_FALSE(WarningPanel::IsShown());
  Press(KeyCode::Escape);
  EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(OverlaysTest, TheNetworkWaitShowsWhyItWaitsUntilThePlayerAllowsMobileData) {
  NetworkReachabilityHandler::SetUseWiFiOnly(true);
  facts().reachability = Reachability::NotReachable;
  const RoutineHandle wait = CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading());
  Step(2);
  EXPECT_EQ(WarningPanel::Instance()->message->text, "Waiting for network connection");
  facts().reachability = Reachability::MobileData;
  RunFor(1);
  WarningPanel& question = *WarningPanel::Instance();
  // Ticking the box alone does not end the wait; the choice counts once it is accepted.
  Tap(question.toggle->node());
  EXPECT_TRUE(wait.running());
  Tap(question.accept_button->node());
  Step();
  EXPECT_FALSE(wait.running());
}

TEST_F(OverlaysTest, TheNetworkWaitClosesItsPanelWhenTheCallerGivesUp) {
  facts().reachability = Reachability::NotReachable;
  bool wanted = true;
  const RoutineHandle wait =
      CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading([&] { return wanted; }));
  Step(2);
  wanted = false;
  Step();
  EXPECT_FALSE(wait.running() || WarningPanel::IsShown());

  const RoutineHandle stopped = CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading());
  Step(2);
  ASSERT_TRUE(WarningPanel::IsShown());
  // A routine stopped from outside gets no further turn, so the panel has to close as part of the
  // stop itself; no frame is stepped before the check.
  stopped.Stop();
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(OverlaysTest, QuittingDuringANetworkWaitLogsNoError) {
  facts().reachability = Reachability::NotReachable;
  // Covers a wait that is started on the scene and one that is not, since the two are taken down
  // at different points of a quit.
  for (const bool on_scene : {false, true}) {
    CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading(), on_scene);
    Step(2);
    ASSERT_TRUE(WarningPanel::IsShown());
    // Launching again takes down the running application while the wait and its panel are still
    // alive.
    Launch();
  }
}

}  // namespace
}  // namespace Klemo
