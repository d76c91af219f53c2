/*
 * Plays the tutorial picture by simulated touch and checks how far it has come by the state number
 * kept in Preferences. The tests ask the scene anew for the finger, tap where it points, and let
 * game time run so that paint, camera and fades can follow. FollowTheFinger repeats this until no
 * part is left, which makes it the common way to show that the tutorial can be finished from a
 * given start. The remaining tests look at one moment on the way: a zoom, a replay, a step left
 * half way.
 */
#include "finger_tutorial/finger_renderer.h"
#include "game/core/hub.h"
#include "game/hud/tutorial_game_manager.h"
#include "game/painting/point_controller.h"
#include "game/picture/puzzle_handler.h"
#include "game_support/game_test.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"

namespace Tintaro {
namespace {

class Tutorial : public support::GameTest {
 protected:
  static constexpr int kPicture = 0;

  void Open() { OpenPicture(kPicture, Scenes::Tutorial); }
  // Read from the stored preferences and not from the running manager, so it is also the value
  // that a later opening starts from.
  static int state() { return Preferences::GetInt(TutorialGameManager::kStateKey); }
  static Ref<Klemo_Tutorials::FingerRenderer> finger() {
    return SceneManager::FindComponent<Klemo_Tutorials::FingerRenderer>();
  }

  /// Does as a child would: taps wherever the finger points, until the picture is finished. Returns false if
  /// the finger left the child with nothing to tap.
  bool FollowTheFinger() {
    // The limit of 40 ends the loop when the finger keeps pointing but its taps paint nothing; the
    // last line then reports the parts that remain.
    for (int tap = 0; tap < 40 && PartsLeft() > 0; ++tap) {
      if (!RunUntil([] { return bool(finger()); }, 3)) return false;
      RunFor(0.3f);
      // The finger may go away during the 0.3 s in which it settles. That round is spent without a
      // tap, and the next one waits for it again.
      if (!finger()) continue;
      Tap(finger()->screen_position());
      RunFor(0.3f);
    }
    return PartsLeft() == 0;
  }
};

TEST_F(Tutorial, TeachesOneColourAtATimeAndThenTheLamp) {
  Open();
  RunFor(0.3f);
  EXPECT_EQ(state(), 0);
  ASSERT_TRUE(finger());
  Tap(finger()->screen_position());
  RunFor(0.2f);
  EXPECT_EQ(state(), 1);
  Tap(finger()->screen_position());
  RunFor(0.3f);
  EXPECT_EQ(state(), 2);

  // Takes over at state 2, after two taps made by hand, and paints the rest of the picture. State
  // 12 is still the stored one when the last part is done; 13 follows later, hence the wait of up
  // to 30 s.
  ASSERT_TRUE(FollowTheFinger());
  EXPECT_EQ(state(), 12);
  ASSERT_TRUE(RunUntil([] { return state() == 13; }, 30));
  for (int grade = 0; grade <= 3; ++grade) {  // the tutorial's picture counts in no grade
    EXPECT_FALSE(Preferences::HasKey(fmt::format("CompleteGrade{}", grade))) << grade;
  }

  // Every replay ends with the finger on the replay button, the one the child asked for too.
  const Vec2 replay = CentreOf(*SceneManager::FindNode("Replay"));
  RunFor(0.3f);
  ASSERT_TRUE(finger());
  EXPECT_LT(glm::distance(finger()->screen_position(), replay), 12);
  Tap(finger()->screen_position());
  // The tap on the replay button moves the state to 14, and the end of that replay brings it back
  // to 13, with the finger on the button again.
  ASSERT_TRUE(RunUntil([] { return state() == 14; }, 1));
  ASSERT_TRUE(RunUntil([] { return state() == 13; }, 30));
  RunFor(0.3f);
  ASSERT_TRUE(finger());
  EXPECT_LT(glm::distance(finger()->screen_position(), replay), 12);
}

// The toadstool's spots are holes in its cap, through which the sheet shows white.
TEST_F(Tutorial, TheSpotsOfThePaintedCapStayWhite) {
  Open();
  ASSERT_TRUE(FollowTheFinger());
  RunFor(1);
  // The check reads pixels, so drawing is switched on before the screenshot.
  SetDrawing(host::Rasterise::OnDemand);
  const Bitmap shot = Screenshot();
  const Node& holder = *puzzle().partsHolder;
  for (const Vec2 spot : {Vec2(420, 345), Vec2(250, 520), Vec2(620, 440), Vec2(700, 600), Vec2(340, 645)}) {
    // The spots are given in picture pixels with y running down, while the holder's space has y up
    // and is measured in units. The spot (420, 345) therefore becomes (420, -345) divided by the
    // pixels per unit.
    const Vec3 world = holder.ToWorld(Vec3(spot.x, -spot.y, 0) / PuzzleHandler::kDefaultPixelsPerUnit);
    const Size pixel = Camera::main()->WorldToScreen(Vec2(world));
    EXPECT_EQ(shot.at(pixel.x, pixel.y), Pixel::From(kWhite)) << "the spot at " << spot.x << "," << spot.y;
  }
}

TEST_F(Tutorial, TheFingerLandsOnItsPartAndKeepsItsSizeAtAnyZoom) {
  Open();
  RunFor(0.3f);
  Tap(finger()->screen_position());
  RunFor(0.5f);
  ASSERT_EQ(state(), 1);
  const PuzzlePart& part = *puzzle().FirstUnfinishedGroup()->parts.front();
  // The pinches start from a gap of 100 and end at 300 and then 700, the second on top of the
  // first, so the finger is checked at two different zooms.
  for (const float to_gap : {300.0f, 700.0f}) {
    Pinch(Vec2(window().pixels) / 2.0f, 100, to_gap);
    RunFor(0.5f);
    EXPECT_LT(glm::distance(finger()->screen_position(), PlaceOf(part)), 12) << "after a pinch to " << to_gap;
  }
}

TEST_F(Tutorial, AZoomBeforeItBeginsHoldsItUntilTheWholePictureIsBack) {
  LaunchToMenu();
  // Subscribed before the picture opens, so that the zoom comes with the loading and is there
  // before the tutorial can begin. The stored state then stays at -1 until ReScale.
  Tintaro::OnLoaded() += {this, [](int) { Tintaro::Zoom(1); }};
  Open();
  RunFor(0.5f);
  EXPECT_EQ(state(), -1);
  EXPECT_FALSE(finger());

  Tintaro::ReScale();
  RunFor(0.5f);
  EXPECT_EQ(state(), 0);
  EXPECT_TRUE(finger());
  EXPECT_TRUE(FollowTheFinger()) << "now at " << state();
}

TEST_F(Tutorial, CanBeFinishedFromEveryStoredStateAndAfterARestart) {
  LaunchToMenu();
  for (const int stored : {-2, -1, 1, 3, 4, 5, 8, 10, 11, 12, 13, 14}) {
    // The case -2 comes first, when no picture has been opened yet and there is nothing to
    // restart.
    if (stored != -2) Tintaro::RestartPuzzle();  // the picture of the case before
    RunFor(2);
    Preferences::SetInt(TutorialGameManager::kStateKey, stored);
    Open();
    // With no parts left FollowTheFinger returns true without a single tap, so this makes sure
    // that there is something to paint.
    ASSERT_GT(PartsLeft(), 0);
    EXPECT_TRUE(FollowTheFinger()) << "from " << stored << ", now at " << state();
  }
  Tintaro::RestartPuzzle();
  RunFor(2);
  ASSERT_GT(PartsLeft(), 0);
  EXPECT_TRUE(FollowTheFinger()) << "after a restart, now at " << state();
}

TEST_F(Tutorial, OnlyWhatIsTaughtReactsAndAStepLeftHalfWayBeginsAgainAtItsColour) {
  const auto button = [](int id) -> ButtonHandler& {
    for (const Ref<ColorButton>& button : SceneManager::FindComponents<ColorButton>()) {
      if (button->ColorButtonId == id) return *button->node().Get<ButtonHandler>();
    }
    throw std::runtime_error("no button for group " + std::to_string(id));
  };
  const auto probe_on = [] {
    // The search includes inactive nodes because the probe is expected to be switched off later in
    // the test, and it must still be found then.
    return SceneManager::FindComponent<PointController>(Search::IncludeInactive)->node().active_self();
  };
  Open();
  RunFor(0.3f);
  // The finger is not asking for this button at state 0, so the tap must leave the state as it
  // was.
  Tap(button(1).node());
  RunFor(0.2f);
  EXPECT_EQ(state(), 0);
  Tap(finger()->screen_position());
  RunFor(0.2f);
  ASSERT_EQ(state(), 1);
  EXPECT_TRUE(probe_on());
  Tap(finger()->screen_position());
  RunFor(0.3f);
  ASSERT_EQ(state(), 2);
  RunFor(0.2f);  // the paint came 0.38 s ago
  EXPECT_FALSE(button(1).enabled());
  RunFor(0.2f);
  EXPECT_TRUE(button(1).enabled());
  EXPECT_FALSE(probe_on());

  // Left once its colour is chosen, the step begins again at that colour.
  Tap(finger()->screen_position());
  RunFor(0.3f);
  ASSERT_EQ(state(), 3);
  Open();
  RunFor(0.7f);
  ASSERT_TRUE(finger());
  // The finger need not be at the exact centre of the button: anywhere within one button's width
  // counts.
  EXPECT_LT(glm::distance(finger()->screen_position(), CentreOf(button(1).node())),
            button(1).node().rect().size().x);
  Tap(finger()->screen_position());
  RunFor(0.3f);
  // The step was left at 3 and began again at its colour, so choosing the colour leads to 3 a
  // second time and not beyond it.
  EXPECT_EQ(state(), 3);

  // The lamp's part waits for the lamp.
  for (int tap = 0; tap < 40 && state() < 11; ++tap) {
    ASSERT_TRUE(RunUntil([] { return bool(finger()); }, 3));
    RunFor(0.3f);
    Tap(finger()->screen_position());
    RunFor(0.3f);
  }
  ASSERT_EQ(state(), 11);
  RunFor(0.3f);
  // Taken while the part is still unpainted: painted parts leave their group's list, so it could
  // not be looked up this way afterwards.
  const PuzzlePart& last = *puzzle().FirstUnfinishedGroup()->parts.front();
  TapPart(last);
  EXPECT_FALSE(last.isColoured);
  Tap(finger()->screen_position());
  RunFor(0.3f);
  ASSERT_EQ(state(), 12);
  RunFor(1);  // the camera goes to the part
  TapPart(last);
  EXPECT_TRUE(last.isColoured);
}

}  // namespace
}  // namespace Tintaro
