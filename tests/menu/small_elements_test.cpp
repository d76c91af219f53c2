/*
 * Tries out the menu's small components one at a time: two kinds of pulse, a node kept or dropped
 * by a remote value, the vibration switch and the exit button. Each is added to a fresh node in
 * the launched menu, and the pulses are judged by the node's scale as time runs. Time scale, pause
 * and vibration are shared by the whole game, not held by these nodes, so the pulse tests put back
 * what they change.
 */
#include "menu/small_elements.h"

#include "audio/vibration.h"
#include "framework/runtime/pause_manager.h"
#include "game_support/game_test.h"
#include "integrations/remote/config_store.h"
#include "platform/application.h"
#include "platform/core/time.h"
#include "platform/ports/preferences.h"
#include "platform/ui/button.h"

namespace Tintaro {
namespace {

using Game::Scripts::FirebaseRemote::ConfigKey;
using Game::Scripts::FirebaseRemote::FBRemoteConfig;

constexpr char kTooltipLine[] = "Show Tooltip now.";

class SmallElements : public support::GameTest {
 protected:
  void SetUp() override { LaunchToMenu(); }

  /// An inactive node, so that a component can be given its fields before it wakes.
  static Node& Unwoken(std::string name) {
    Node& node = Node::Create(std::move(name));
    // The caller fills in the fields and then switches the node on, which is when the component
    // first reads them.
    node.SetActive(false);
    return node;
  }
  /// Its size after so many more seconds.
  float ScaleAfter(const Node& node, float seconds) {
    RunFor(seconds);
    return node.local_scale().x;
  }
};

TEST_F(SmallElements, APulseBeatsTwiceThenRestsAndGoesOnWhileTimeStandsStill) {
  // The pulse must run on unscaled time, or it would never leave its size of 1 here.
  Time::SetScale(0);
  Node& node = Node::Create("Pulse");
  node.Add<PulsationButton>();
  constexpr float kNear = 0.03f;
  // The waits add up: 1.2 at 0.2 s, back to 1 at 0.4 s, 1.1 at 0.6 s and 1 again at 0.8 s. It
  // still rests at 1.8 s and peaks once more at 3 s, so a round takes about 2.8 s.
  EXPECT_NEAR(ScaleAfter(node, 0.2f), 1.2f, kNear);
  EXPECT_NEAR(ScaleAfter(node, 0.2f), 1, kNear);
  EXPECT_NEAR(ScaleAfter(node, 0.2f), 1.1f, kNear);
  EXPECT_NEAR(ScaleAfter(node, 0.2f), 1, kNear);
  EXPECT_NEAR(ScaleAfter(node, 1), 1, kNear) << "at rest";
  EXPECT_NEAR(ScaleAfter(node, 1.2f), 1.2f, kNear) << "and again";
  Time::SetScale(1);
}

TEST_F(SmallElements, ADelayedPulseWaitsASecondUnlessTheGameIsPausedAndOnlyThenSaysSo) {
  Node& waits = Node::Create("Waits");
  waits.Add<PulsePauseManager>();
  EXPECT_FLOAT_EQ(ScaleAfter(waits, 0.9f), 1);
  // At 1.2 s in all, the pulse is 0.2 s past its one-second delay and near its first peak.
  EXPECT_GT(ScaleAfter(waits, 0.3f), 1.05f);
  EXPECT_EQ(TakeLogged(kTooltipLine), 1);

  Node& switched_off = Node::Create("Off");
  switched_off.Add<PulsePauseManager>();
  RunFor(0.5f);
  // Switched off halfway through the delay, it must neither pulse nor log when the second is up.
  switched_off.SetActive(false);
  EXPECT_FLOAT_EQ(ScaleAfter(switched_off, 1), 1);
  EXPECT_EQ(TakeLogged(kTooltipLine), 0);

  PauseManager::SetPause(true);
  Node& paused = Node::Create("Paused");
  paused.Add<PulsePauseManager>();
  // In a pause the delay is skipped, and so is the message that goes with it.
  EXPECT_GT(ScaleAfter(paused, 0.2f), 1.1f) << "at once";
  EXPECT_EQ(TakeLogged(kTooltipLine), 0);
  PauseManager::SetPause(false);
}

TEST_F(SmallElements, ARemoteSwitchKeepsItsNodeOnlyForItsOwnValue) {
  // The remote value is text, while the component holds a number: "3" has to match 3 and not 2.
  FBRemoteConfig::SetValue(NameOf(ConfigKey::AB_More_inter), "3");
  for (const auto& [value, kept] : {std::pair{3, true}, {2, false}}) {
    Node& node = Unwoken("Switched");
    auto& ab = node.Add<ABGameObject>();
    ab._key = ConfigKey::AB_More_inter;
    ab._value = value;
    node.SetActive(true);
    EXPECT_EQ(node.active_self(), kept) << value;
  }
}

TEST_F(SmallElements, VibrationIsSwitchedOffForTheRunAndAButtonQuits) {
  Vibration::SetEnabled(true, true);
  Step();
  Node::Create("Quiet").Add<DisableVibration>();
  EXPECT_FALSE(Vibration::IsEnabled());
  // Only the running state was switched off; the stored setting is still the one from
  // SetEnabled().
  EXPECT_EQ(Preferences::GetInt(Vibration::settings_enabled), 1) << "the player's choice stays";

  Node& node = Unwoken("Exit");
  auto& close = node.Add<CloseApp>();
  // The button has to be in place before the node wakes, so that the component finds it.
  close._exitButton = node.Add<Button>();
  node.SetActive(true);
  Step();
  ASSERT_FALSE(app().quit_requested());
  close._exitButton->on_click();
  EXPECT_TRUE(app().quit_requested());
}

}  // namespace
}  // namespace Tintaro
