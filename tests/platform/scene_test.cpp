/*
 * Drives scenes, nodes, routines and rectangles a few frames at a time and compares the results
 * with exact expectations. Diarist components append "node.callback " to one string owned by the
 * fixture, so the order of text in it is the order of calls. TakeDiary empties that string, which
 * makes an expectation cover just what happened since the last take. The fixture launches an app
 * with an empty scene and a two-node scene, and tests either load those or create nodes directly
 * in the running scene.
 */
#include "platform/core/time.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_manager.h"
#include "support/app_test.h"

namespace platform {
namespace {

/// Writes each callback that it hears into a diary.
class Diarist : public Component {
 public:
  // Holds a reference, so the string has to outlive the component, whose last note is written
  // while it is being destroyed.
  explicit Diarist(std::string& diary) : diary_(diary) {}

  // Has no end of its own: it notes one step per resumption until its component goes away. The
  // first step is written inside StartRoutine, before the first yield.
  Routine Count() {
    for (;;) {
      Note("step");
      co_yield NextFrame();
    }
  }

 private:
  void OnWake() override { Note("wake"); }
  void OnActive() override { Note("active"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnInactive() override { Note("inactive"); }
  void OnDestroyed() override { Note("destroyed"); }
  void Note(const char* what) { diary_ += fmt::format("{}.{} ", node().name(), what); }

  std::string& diary_;
};

class Scenes : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }
  void Install(Application& app) override {
    app.AddScene("Empty", [](Scene&) {});
    app.AddScene("Pair", [this](Scene& scene) {
      scene.AddRoot("a").Add<Diarist>(diary);
      scene.AddRoot("b").Add<Diarist>(diary);
    });
  }
  std::string TakeDiary() { return std::exchange(diary, ""); }

  std::string diary;
};

TEST_F(Scenes, WakesAWholeSceneBeforeAnyOfItIsActiveAndHoldsActivationBack) {
  // The scene is registered as "Pair", so this load succeeds just because names are matched
  // without regard to case.
  const auto load = SceneManager::LoadAsync("pair");
  load->allow_activation = false;
  Step(5);
  EXPECT_EQ(SceneManager::active().name(), "Empty");
  // The five held frames leave "Empty" active; a single step after the release then contains the
  // activation and the complete first frame of both nodes.
  load->allow_activation = true;
  Step();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(TakeDiary(), "a.wake b.wake a.active b.active a.first b.first a.frame b.frame a.late b.late ");

  const Ref<Node> a = SceneManager::FindNode("a");
  // Persistence takes b out of its scene's fate: the next load destroys a, while b goes on hearing
  // frames.
  SceneManager::FindNode("b")->MakePersistent();
  SceneManager::LoadAsync("Empty");
  Step();
  // Drops the notes of the frame in which the load was requested; the old scene is taken down in
  // the step after it, ahead of b's frame callback.
  TakeDiary();
  Step();
  EXPECT_EQ(TakeDiary(), "a.inactive a.destroyed b.frame b.late ");
  EXPECT_FALSE(a);
}

// Disabling gives "inactive" but does not stop the routine, which still steps in the next frame.
// Destruction waits for the end of that frame, so the reference stays valid right after Destroy,
// and "destroyed" comes after the last step. The delayed call would be due at 0.1 s, within the
// 0.2 s run, and fails the test if destruction does not cancel it.
TEST_F(Scenes, DestroysAtTheEndOfTheFrameWithRoutinesAndDelayedCalls) {
  const Ref<Diarist> diarist = Node::Create("n").Add<Diarist>(diary);
  diarist->StartRoutine(diarist->Count());
  diarist->Invoke([] { FAIL(); }, 0.1f);
  diarist->SetEnabled(false);
  Destroy(diarist->node());
  EXPECT_TRUE(diarist);
  RunFor(0.2f);
  EXPECT_EQ(TakeDiary(), "n.wake n.active n.step n.inactive n.step n.destroyed ");
  EXPECT_FALSE(diarist);
}

Routine Inner(std::string* diary) {
  *diary += "inner ";
  co_yield WaitRealSeconds(0.1f);
}

// Yielding another routine suspends this one until the inner one has finished, so "real " can
// follow only after the inner wait.
Routine Outer(Ref<Component> owner, std::string* diary) {
  co_yield Inner(diary);
  *diary += "real ";
  co_yield WaitSeconds(0.1f);
  // Deactivating the node stops the routine, but not in mid-stretch: the code runs on to the next
  // yield, so "scaled " is written and "never " is not.
  owner->node().SetActive(false);
  *diary += "scaled ";
  co_yield NextFrame();
  *diary += "never ";
}

TEST_F(Scenes, RoutinesNestObeyTheirClockAndMayStopThemselves) {
  Component& owner = Node::Create("n").Add<Component>();
  // With game time frozen, the real-time wait in Inner still ends while WaitSeconds does not, so
  // the first run stops after "real ".
  Time::SetScale(0);
  const RoutineHandle handle = owner.StartRoutine(Outer(owner, &diary));
  RunFor(1);
  EXPECT_EQ(TakeDiary(), "inner real ");
  Time::SetScale(1);
  RunFor(1);
  EXPECT_EQ(TakeDiary(), "scaled ");
  EXPECT_FALSE(handle.running());
}

TEST_F(Scenes, LogsWhatAComponentOrRoutineThrowsAndGoesOn) {
  struct Thrower : Component {
    // Dereferencing the empty reference throws MissingReference in each frame that this component
    // hears.
    void OnFrame() override { Ref<Node>()->SetActive(true); }
  };
  Node::Create("bad").Add<Thrower>().StartRoutine(Outer(nullptr, &diary));
  Node::Create("good").Add<Diarist>(diary);
  Step(20);
  // 20 frames give 20 throws from OnFrame, and the routine adds one when it uses its null owner
  // after two waits of 0.1 s: 21 in all. The component is not switched off by throwing.
  EXPECT_EQ(TakeLogged("MissingReference"), 21);
  EXPECT_TRUE(diary.ends_with("good.frame good.late "));
}

TEST_F(Scenes, RectanglesFollowTheirParentAndReparentingKeepsTheWorldPlace) {
  Node& parent = Node::Create("parent");
  parent.SetLocalScale(2);
  parent.SetLocalEuler({0, 0, 90});
  parent.rect().SetSize({200, 100});
  Node& child = parent.AddChild("child");
  child.rect().SetAnchors({1, 0}, {1, 1});
  child.rect().SetSizeDelta({10, -20});
  // The anchors pin the child to the parent's right edge, 200 / 2 = 100 units from the centre.
  // Scale 2 makes that 200, and the turn of 90 degrees carries it from x to y.
  EXPECT_LT(glm::distance(child.position(), Vec3(0, 200, 0)), 1e-3f);

  parent.rect().SetSize({300, 60});
  // Width is 0 + 10, as both anchors share one x; height is the parent's 60 - 20 = 40. The right
  // edge is now at 150, which the scale makes 300.
  EXPECT_EQ(child.rect().size(), Vec2(10, 40));
  child.SetParent(nullptr);
  EXPECT_LT(glm::distance(child.position(), Vec3(0, 300, 0)), 1e-3f);
  EXPECT_NEAR(child.local_euler().z, 90, 1e-3f);
  EXPECT_EQ(child.local_scale(), Vec3(2));
}

// A node finds its components by what they are, which each type of component is asked only once.
TEST_F(Scenes, ANodeFindsEachComponentByEveryInterfaceItHasWhateverItsPlaceInTheObject) {
  struct Heard {
    virtual ~Heard() = default;
    int heard = 1;
  };
  struct Seen {
    virtual ~Seen() = default;
    int seen = 2;
  };
  struct Plain final : Component {};
  // Component is deliberately not the first base, so the pointers to Seen, Component and Heard
  // differ within one object and a plain reinterpretation of the address would go wrong.
  struct Both final : Seen, Component, Heard {};
  struct Half final : Component, Heard {};

  Node& node = Node::Create("node");
  // Asked before any component exists; this empty answer must not be remembered once some are
  // added.
  EXPECT_EQ(node.Implementing<Heard>(), nullptr);
  // The second round adds the same types again, so it exercises answers already known per type.
  // Plain adds no Heard, hence two more per round: 2, then 4.
  for (int round = 0; round < 2; ++round) {
    node.Add<Plain>();
    Both& both = node.Add<Both>();
    Half& half = node.Add<Half>();
    std::vector<Heard*> heard;
    node.ForEach<Heard>([&heard](Heard& each) { heard.push_back(&each); });
    EXPECT_EQ(heard.size(), 2u * (round + 1));
    EXPECT_EQ(heard.end()[-2], static_cast<Heard*>(&both));
    EXPECT_EQ(heard.back(), static_cast<Heard*>(&half));
    EXPECT_EQ(node.Implementing<Seen>(), static_cast<Seen*>(node.Implementing<Both>()));
    // Reads through both interface pointers, 2 + 1 = 3, which would not come out if either pointed
    // at the wrong part of the object.
    EXPECT_EQ(node.Implementing<Seen>()->seen + node.Implementing<Heard>()->heard, 3);
    EXPECT_EQ(node.Implementing<const Half>(), node.Get<Half>().get());
  }
  // Removes the Both of the first round: three of the four Heard remain, and the first Seen found
  // is now the one from the second round.
  Destroy(Ref<Component>(node.Implementing<Both>()));
  Step();
  int heard = 0;
  node.ForEach<Heard>([&heard](Heard&) { ++heard; });
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(node.Implementing<Seen>(), static_cast<Seen*>(node.Implementing<Both>()));
}

}  // namespace
}  // namespace platform
