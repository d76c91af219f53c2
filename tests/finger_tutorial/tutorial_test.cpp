/*
 * Plays finger tutorials in a running application and checks their callbacks, the finger's place
 * and animation, and what is left when they end. A FingerTutorial takes a finger from
 * FingerManager when it is made, runs its gesture steps in order and gives the finger back when it
 * finishes or is stopped. Callbacks made by Note write to one shared list, so the order of its
 * entries is the order of events. Time moves only through Step and RunFor, which lets a test stop
 * in the middle of a gesture.
 */
#include "finger_tutorial/tutorial.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

#include "content/finger.h"
#include "finger_tutorial/example.h"
#include "finger_tutorial/finger_manager.h"
#include "finger_tutorial/finger_utils.h"
#include "finger_tutorial/install.h"
#include "finger_tutorial/steps.h"
#include "finger_tutorial/travelling_steps.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/drawing.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "support/app_test.h"

namespace Klemo_Tutorials {
namespace {

using testing::ElementsAre;
using TapStep = Klemo_Tutorials::Tap;  // the simulator has a `Tap` of its own

constexpr Vec3 kOrigin{0};

class TutorialTest : public support::AppTest {
 protected:
  void Install(Application& app) override {
    app.AddTemplate(FingerManager::kTemplatePath, &content::BuildFinger);
    app.AddScene("Stage", [](Scene& scene) {
      Node& camera = scene.AddRoot("Camera");
      camera.tag = Camera::kMainTag;
      camera.Add<Camera>();
    });
    // The namespace is needed: a plain Install here would find this member and call itself without
    // end.
    Klemo_Tutorials::Install(app);
  }
  void SetUp() override { Launch(); }

  // The text is captured by value, since the action runs long after this call has returned.
  Action<> Note(std::string text) {
    return {this, [this, text] { notes_.push_back(text); }};
  }

  /// The box on the screen around all that is drawn, which is only the finger.
  static Rect Drawn() {
    const auto vertices = Drawing::Record().vertices();
    if (vertices.empty()) return {};
    // Starts from the first vertex with no size. Growing a default Rect instead would draw the
    // screen's origin into the box.
    Rect box = Rect::Around(vertices[0].position, {});
    for (const auto& vertex : vertices) box = box.Including(vertex.position);
    return box;
  }

  std::vector<std::string> notes_;
};

TEST_F(TutorialTest, PlaysItsChainTwiceAndGivesTheFingerBack) {
  FingerTutorial tutorial({TapStep::Create(kOrigin, false)->OnStart(Note("tap")),
                           DragNDrop::Create(kOrigin, Vec3(2, 0, 0), 1)->OnComplete(Note("drop")),
                           Zoom::Create(kOrigin, ZoomType::In)->OnStart(Note("zoom"))});
  tutorial.Show();
  Step();
  // Show by itself does not bring the finger out; that takes Play.
  EXPECT_FALSE(tutorial.GetFinger()->active());

  tutorial.SetLoops(2).OnComplete(Note("done")).Play();
  EXPECT_TRUE(tutorial.IsPlaying());
  RunFor(1.8f);
  // The tap is over and the drag is near its middle, halfway from 0 to 2.
  EXPECT_NEAR(tutorial.GetFinger()->node().position().x, 1, 0.1f);
  // This is already false while the drag runs, so it does not tell whether the chain has ended.
  EXPECT_FALSE(tutorial.IsPlaying());
  RunFor(8);
  EXPECT_THAT(notes_, ElementsAre("tap", "drop", "zoom", "tap", "drop", "zoom", "done"));
  // The manager hands out the very finger the tutorial used, which shows that it was given back.
  EXPECT_EQ(&FingerManager::GetAvaliableFinger(), tutorial.GetFinger().get());
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TutorialTest, DragAndDropCompletesOnceAndStartsNothingWhenHiddenOrStopped) {
  FingerTutorial tutorial({DragNDrop::Create(kOrigin, Vec3(1), 1)->OnComplete(Note("drop")),
                           Wipe::Create(kOrigin)->OnStart(Note("wipe"))});
  // Both ways of ending break off the drag at half its time. Neither may report the drop or go on
  // to the wipe, even three seconds later.
  for (const auto end : {&FingerTutorial::Hide, &FingerTutorial::Stop}) {
    tutorial.Play();
    RunFor(0.5f);
    (tutorial.*end)();
    RunFor(3);
    EXPECT_FALSE(tutorial.GetFinger()->active());
  }
  // With nothing playing there is no step to leave, so no callback runs.
  tutorial.NextStep();
  EXPECT_THAT(notes_, ElementsAre());

  tutorial.Play();
  // Leaving the drag early counts as completing it: its drop is noted once and the wipe starts.
  tutorial.NextStep();
  Step();
  EXPECT_THAT(notes_, ElementsAre("drop", "wipe"));
}

TEST_F(TutorialTest, StoppingAgainLeavesTheFingerToItsNewHolder) {
  FingerTutorial first(Swipe::Create(kOrigin, Directions::Up, 0));
  first.Stop();
  // The stopped tutorial has freed its finger, so this one gets the same finger while the first
  // still refers to it.
  FingerTutorial second(Point::Create(kOrigin, Directions::Left, 45));
  ASSERT_EQ(second.GetFinger(), first.GetFinger());
  second.Play();
  Step();
  // The first tutorial no longer holds the finger, so these calls must neither hide it, turn it
  // back from 45 degrees nor free it for others.
  first.Stop();
  first.Hide();
  EXPECT_TRUE(second.GetFinger()->active());
  EXPECT_NEAR(second.GetFinger()->node().euler().z, 45, 0.01f);
  EXPECT_NE(&FingerManager::GetAvaliableFinger(), second.GetFinger().get());
}

TEST_F(TutorialTest, SurvivesItsOwnDestructionAndThatOfItsScene) {
  auto tutorial = std::make_unique<FingerTutorial>(TapStep::Create(kOrigin, false));
  // The first handler destroys the tutorial from inside its own completion. The second must still
  // run, so the handlers cannot depend on the tutorial being alive.
  tutorial->OnComplete({this, [&] { tutorial.reset(); }}).OnComplete(Note("done")).Play();
  RunFor(1.1f);
  EXPECT_FALSE(tutorial);

  // The target belongs to the current scene and goes with it when Stage is loaded, in the middle
  // of the tap.
  tutorial = std::make_unique<FingerTutorial>(TapStep::Create(Node::Create("Target"), false));
  tutorial->OnComplete(Note("orphan")).Play();
  Step();
  SceneManager::LoadAsync("Stage");
  RunFor(2);
  // The finger has gone with the scene. Stop has to cope with that, and the broken tap must not
  // report its completion.
  EXPECT_FALSE(tutorial->GetFinger());
  tutorial->Stop();
  EXPECT_THAT(notes_, ElementsAre("done"));
  // The manager can still provide a finger in the new scene, and the one it hands out counts as
  // taken.
  EXPECT_FALSE(FingerManager::GetAvaliableFinger().isAvaliable());
}

TEST_F(TutorialTest, OnlySomeStepsHonourUnscaledTime) {
  using enum Directions;
  using enum tween::PathType;
  constexpr auto kMode = tween::PathMode::Full3D;
  Node& target = Node::Create("Target");
  // The flag tells whether the step runs on when the time scale is 0. It can differ within one
  // gesture: a tap that follows a node does, one at a fixed point does not, and the two kinds of
  // swipe differ likewise.
  const std::tuple<std::string, std::shared_ptr<GestureStep>, bool> cases[] = {
      {"tap", TapStep::Create(kOrigin, false)->SetUpdate(true), false},
      {"followed tap", TapStep::Create(target, false)->SetUpdate(true), true},
      {"double tap", DoubleTap::Create(kOrigin, false)->SetUpdate(true), false},
      {"hold", TapNHold::Create(kOrigin, 0.5f)->SetUpdate(true), true},
      {"circle", Circle::Create(kOrigin, RotationType::ClockWise)->SetUpdate(true), false},
      {"drag", Drag::Create(kOrigin, Vec3(1), 0.5f, Linear, kMode)->SetUpdate(true), true},
      {"drag and drop", DragNDrop::Create(kOrigin, Vec3(1), 0.5f)->SetUpdate(true), false},
      {"point", Point::Create(kOrigin, Up, 0)->SetUpdate(true), false},
      {"shake", Shake::Create(kOrigin)->SetUpdate(true), false},
      {"swipe here", Swipe::Create(kOrigin, Up, 0)->SetUpdate(true), false},
      {"swipe across", Swipe::Create(kOrigin, Vec3(1))->SetUpdate(true), true},
      {"twist", Twist::Create(kOrigin, RotationType::ClockWise)->SetUpdate(true), true},
      {"wipe", Wipe::Create(kOrigin)->SetUpdate(true), true},
      {"zoom", Zoom::Create(kOrigin, ZoomType::In)->SetUpdate(true), true}};
  std::vector<std::unique_ptr<FingerTutorial>> tutorials;
  std::vector<std::string> honouring;
  for (const auto& [name, step, honours] : cases) {
    step->_OnComplete(Note(name));
    tutorials.push_back(std::make_unique<FingerTutorial>(step));
    if (honours) honouring.push_back(name);
  }
  // Scaled time now stands still, so only steps that run on unscaled time can complete in the five
  // seconds.
  Time::SetScale(0);
  for (const auto& tutorial : tutorials) tutorial->Play();
  RunFor(5);
  // The steps last for different times, so the order of completion is left open.
  EXPECT_THAT(notes_, testing::UnorderedElementsAreArray(honouring));
}

TEST_F(TutorialTest, APauseHoldsADragButOnlyFreezesTheHandOfATap) {
  FingerTutorial tap(TapStep::Create(kOrigin, false)->OnComplete(Note("tapped")));
  FingerTutorial drag(
      DragNDrop::Create(kOrigin, Vec3(1), 1)->OnPause(Note("paused"))->OnComplete(Note("dropped")));
  tap.Play();
  drag.Play();
  RunFor(0.6f);
  // Pausing stops the tap's animation but not its timing, so it still completes in the next three
  // seconds. The drag waits and reports the pause instead.
  tap.Pause();
  drag.Pause();
  RunFor(3);
  EXPECT_THAT(notes_, ElementsAre("paused", "tapped"));
  EXPECT_EQ(drag.GetFinger()->skeleton->time_scale, 0);

  // Show is enough to resume a paused tutorial: the animation runs again and the drag goes on to
  // its drop.
  drag.Show();
  EXPECT_EQ(drag.GetFinger()->skeleton->time_scale, 1);
  RunFor(3);
  EXPECT_EQ(notes_.back(), "dropped");
}

TEST_F(TutorialTest, OnlySomeStepsFollowAParent) {
  Node& parent = Node::Create("Parent");
  const std::pair<FingerTutorial::Step, bool> cases[] = {
      {Shake::Create(kOrigin)->SetParent(parent), true},
      {DoubleTap::Create(kOrigin, false)->SetParent(parent), true},
      {Circle::Create(kOrigin, RotationType::ClockWise)->SetParent(parent), false}};
  for (const auto& [step, follows] : cases) {
    FingerTutorial tutorial(step);
    tutorial.Play();
    // The parent is not put back between cases, so it stands at (1, 2, 0), then (2, 4, 0), then
    // (3, 6, 0). The circle ignores it and stays at the origin.
    parent.SetPosition(parent.position() + Vec3(1, 2, 0));
    Step(2);
    EXPECT_EQ(tutorial.GetFinger()->node().position(), follows ? parent.position() : kOrigin);
  }
}

TEST_F(TutorialTest, SwipeChoosesItsAnimationByTheLongerAxis) {
  // For (1, 3) the vertical part is longer and its sign gives Up. For (2, 2) the parts are equal
  // and the horizontal one wins, giving Right.
  const std::pair<Vec3, std::string> cases[] = {
      {{1, 3, 0}, "Up"}, {{1, -3, 0}, "Down"}, {{-3, -1, 0}, "Left"}, {{2, 2, 0}, "Right"}};
  for (const auto& [to, direction] : cases) {
    FingerTutorial tutorial(Swipe::Create(kOrigin, to));
    tutorial.Play();
    EXPECT_EQ(tutorial.GetFinger()->skeleton->animation_name(), "Swipe_" + direction + "_Stationary");
  }
}

TEST_F(TutorialTest, SwipeHoldsStillWhenPausedAndStandsTheHandUpWhenKilled) {
  FingerTutorial across(Swipe::Create(kOrigin, Vec3(2, 0, 0)));
  across.Play();
  across.Pause();
  RunFor(2);
  EXPECT_EQ(across.GetFinger()->node().position(), kOrigin);
  across.Stop();

  FingerTutorial tilted(Swipe::Create(kOrigin, Directions::Down, 90));
  tilted.Play();
  EXPECT_NEAR(tilted.GetFinger()->node().euler().z, 90, 0.01f);
  // The finger is shared, so a tilt left on it would show in the next tutorial that takes it.
  tilted.Stop();
  EXPECT_NEAR(tilted.GetFinger()->node().euler().z, 0, 0.01f);
}

TEST_F(TutorialTest, OnlyTheLastClipLoopsAndNoneAfterADelay) {
  Finger& finger = FingerManager::GetAvaliableFinger();
  finger.Show();
  finger.SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
  // Looping was asked for, but it applies to the idle clip that follows; a looping first clip
  // would never give way to it.
  EXPECT_FALSE(finger.skeleton->current()->loop());
  FingerUtils::SetSpineAnimation(finger.skeleton, "Shake", "", true, 1, 2, true);
  // At 0.9 seconds the delayed Shake has not begun and the idle clip is looping. At 2.1 seconds
  // Shake plays, once only, although looping was asked for.
  RunFor(0.9f);
  EXPECT_EQ(finger.skeleton->animation_name(), "Tap_Down_Idle");
  EXPECT_TRUE(finger.skeleton->current()->loop());
  RunFor(1.2f);
  EXPECT_EQ(finger.skeleton->animation_name(), "Shake");
  EXPECT_FALSE(finger.skeleton->current()->loop());
}

TEST_F(TutorialTest, KillAndClearStopsATweenWhereItIsButCompletesASequenceThatCanEnd) {
  Node& mover = Node::Create("Mover");
  const tween::Tween move =
      tween::Move(mover, Vec3(4, 0, 0), 1).SetEase(Ease::Linear).OnComplete(Note("moved"));
  const auto hops = [&](int loops, std::string name) {
    return tween::NewSequence(mover)
        .Append(tween::Value(mover, 0, 1, 1))
        .SetLoops(loops)
        .OnComplete(Note(name));
  };
  const tween::Sequence once = hops(1, "hopped");
  const tween::Sequence endless = hops(tween::kEndless, "endless");
  RunFor(0.5f);
  // The handles outlive what they refer to. Killing them again must do nothing, or "hopped" would
  // be noted twice.
  for (int time = 0; time < 2; ++time) {  // the second time, all have gone
    FingerUtils::KillAndClear(move);
    FingerUtils::KillAndClear(once);
    FingerUtils::KillAndClear(endless);
  }
  RunFor(2);
  // Halfway through a linear move from 0 to 4 the node is at 2, and it stays there. The tween and
  // the endless sequence end without their callbacks; the sequence of one loop is completed and
  // reports.
  EXPECT_NEAR(mover.position().x, 2, 0.1f);
  EXPECT_THAT(notes_, ElementsAre("hopped"));
  EXPECT_EQ(tween::ActiveCount(), 0);

  // No finger has been asked for in this test, so the manager is not initialised: the length is 0
  // and the message is logged.
  EXPECT_EQ(FingerUtils::GetAnimLength(nullptr, "Tap"), 0);
  EXPECT_EQ(
      TakeLogged("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once"),
      1);
}

TEST_F(TutorialTest, ShuffleAndRandomStartsCoverTheirWholeRange) {
  for (const std::vector<int>& list : {std::vector<int>{}, {7}}) EXPECT_EQ(FingerUtils::Shuffle(list), list);

  const std::array<int, 3> original = {0, 1, 2};
  std::set<std::pair<int, std::size_t>> seen;  // an element and a place it took
  // Three elements in three places make nine pairs. With an even shuffle, the chance of missing a
  // given pair in 100 rounds is (2/3)^100, about 2 in 10^18.
  for (int round = 0; round < 100; ++round) {
    std::array<int, 3> shuffled = FingerUtils::Shuffle(original);
    for (std::size_t place = 0; place < shuffled.size(); ++place) seen.emplace(shuffled[place], place);
    // Sorting shows that no element was lost or doubled on the way.
    std::ranges::sort(shuffled);
    ASSERT_EQ(shuffled, original);
  }
  EXPECT_EQ(seen.size(), 9u);

  SkeletonAnimation& skeleton = *FingerManager::GetAvaliableFinger().skeleton;
  float earliest = 1e9f, latest = 0;
  // With starts spread evenly, the chance that 100 of them all miss the first tenth of the clip is
  // 0.9^100, about 1 in 38,000; the same goes for the last tenth.
  for (int round = 0; round < 100; ++round) {
    const TrackEntry& entry = FingerUtils::SetAnimationAtRandomFrame(skeleton, 0, "Wipe", true);
    ASSERT_EQ(entry.name(), "Wipe");
    earliest = std::min(earliest, static_cast<float>(entry.time));
    latest = std::max(latest, static_cast<float>(entry.time));
    ASSERT_LE(entry.time, entry.duration());
  }
  EXPECT_LT(earliest, 0.1f * skeleton.current()->duration());
  EXPECT_GT(latest, 0.9f * skeleton.current()->duration());
}

TEST_F(TutorialTest, FingerLandsOnItsTargetAtOneSizeWhateverShowsIt) {
  Camera& interface_camera = *Camera::main();
  // Mask 1 covers layer 0 alone, so the shape on layer 9 is seen only by the picture camera, whose
  // scale and place are quite different.
  interface_camera.culling_mask = 1;
  auto& picture_camera = Node::Create("PictureCamera").Add<Camera>();
  picture_camera.orthographic_size = 0.1f;
  picture_camera.node().SetPosition(Vec2(3, 3));
  Node& shape = Node::Create("Shape");
  shape.layer = 9;
  Node& button = Node::Create("Canvas").Add<Canvas>().node().AddChild("Button");
  Step();

  const Vec2 on_screen{200, 500};
  std::optional<Rect> first;
  // The three positions are one point on the screen: the canvas uses screen coordinates as they
  // are, the others go through the camera that sees the node.
  for (const auto& [target, world] : {std::pair{&button, on_screen},
                                      {&shape, picture_camera.ScreenToWorld(on_screen)},
                                      {&Node::Create("Bonus"), interface_camera.ScreenToWorld(on_screen)}}) {
    FingerTutorial tutorial(TapStep::Create(*target, false));
    tutorial.Play();
    Step();
    // The target moves after Play, so the finger has to follow it and not keep the place where it
    // started.
    target->SetPosition(world);
    Step(20);
    const Rect drawn = Drawn();
    if (!first) first = drawn;
    EXPECT_TRUE(drawn.Contains(on_screen)) << target->name();
    // The first target sets the measure. The corners of later boxes may be off by less than one
    // pixel in total.
    EXPECT_LT(glm::distance(drawn.min, first->min) + glm::distance(drawn.max, first->max), 1)
        << target->name();
  }
  // The last tutorial was destroyed at the end of its round, and its finger must have gone from
  // the screen.
  EXPECT_EQ(Drawn(), Rect());
}

TEST_F(TutorialTest, DemonstrationStepsThroughEveryGesture) {
  Node& stage = Node::Create("Demonstration");
  // Kept inactive until both arrays are filled, so the demonstration wakes with its targets.
  stage.SetActive(false);
  auto& example = stage.Add<EXAMPLE>();
  example.array = {stage.AddChild("A"), stage.AddChild("B")};
  example.array2 = {stage.AddChild("C")};
  stage.SetActive(true);

  // The finger is showing at the start, so the first press hides it and the second brings it back.
  for (const bool shown : {false, true}) {
    Press(KeyCode::SecondaryButton);
    EXPECT_EQ(example.finger->active(), shown);
  }

  std::set<std::string> seen;
  // This touch is never ended, so it stays down while the frames below are stepped.
  Input::FeedTouch(0, TouchPhase::Began, {1, 1});
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    seen.insert(example.finger->skeleton->animation_name());
  }
  EXPECT_EQ(seen.size(), 20);
}

}  // namespace
}  // namespace Klemo_Tutorials
