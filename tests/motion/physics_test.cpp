/*
 * Checks triggers, point queries and presses against simple shapes whose results can be worked out
 * by hand. A Witness on a node writes down what the physics reports to it, and the tests compare
 * those notes after each move. Trigger contacts are settled while frames run, so a change shows in
 * the notes only after some steps.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "support/app_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Notes a trigger as its sign and the other node's name, such as "+frame" on entering and "-frame"
// on leaving.
class Witness final : public Component, public TriggerListener, public PressListener {
 public:
  void OnTriggerEnter(Collider& other) override { notes.push_back("+" + other.node().name()); }
  void OnTriggerExit(Collider& other) override { notes.push_back("-" + other.node().name()); }
  void OnMouseDown() override { notes.push_back("press"); }

  std::vector<std::string> notes;
};

class PhysicsTest : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }

  /// A square that reaches out to 2, with a hole that reaches out to 1.
  static PolygonCollider& AddFrame() {
    auto& frame = Node::Create("frame").Add<PolygonCollider>();
    // Corners 0 to 3 are the outer square and 4 to 7 the hole. Each side is made of two triangles,
    // and none covers the middle.
    frame.mesh = Mesh::Create({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
                              {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7});
    return frame;
  }
};

TEST_F(PhysicsTest, ProbeEntersAndLeavesAShapeWithAHole) {
  PolygonCollider& frame = AddFrame();
  Node& probe = Node::Create("probe");
  probe.Add<CircleCollider>().is_trigger = true;
  auto& notes = probe.Add<Witness>().notes;
  const auto heard_at = [&](Vec2 position) {
    probe.SetPosition(position);
    Step(3);
    // Hands the notes over and empties them, so each call returns only what its own move caused.
    return std::exchange(notes, {});
  };

  // The circle fits inside the hole. At 0.6 it crosses the hole's edge at 1. Beyond the outer
  // corner it still touches from 0.42 away, at 2.3, but no longer from 0.57, at 2.4. Staying in
  // contact adds no note.
  EXPECT_THAT(heard_at({0, 0}), ElementsAre());
  EXPECT_THAT(heard_at({0.6f, 0}), ElementsAre("+frame"));
  EXPECT_THAT(heard_at({2.3f, 2.3f}), ElementsAre());
  EXPECT_THAT(heard_at({2.4f, 2.4f}), ElementsAre("-frame"));
  // Doubled, the frame is solid between 2 and 4, so it now covers a probe that has not moved.
  frame.node().SetLocalScale(2);
  EXPECT_THAT(heard_at({2.4f, 2.4f}), ElementsAre("+frame"));
  frame.SetEnabled(false);
  EXPECT_THAT(heard_at({3, 3}), ElementsAre("-frame"));
  frame.SetEnabled(true);
  EXPECT_THAT(heard_at({3, 3}), ElementsAre("+frame"));
  // Switching the probe off forgets the contact without a "-" note, so waking it enters anew.
  probe.SetActive(false);
  probe.SetActive(true);
  EXPECT_THAT(heard_at({3, 3}), ElementsAre("+frame"));
  Destroy(frame.node());
  // A destroyed collider is dropped without an exit being reported.
  EXPECT_THAT(heard_at({3, 3}), ElementsAre());
}

TEST_F(PhysicsTest, QueriesRespectTurnsAndLayers) {
  Node& plank = Node::Create("plank");
  plank.layer = 9;
  plank.Add<BoxCollider>().size = {4, 0.2f};
  plank.SetEuler({0, 0, 45});
  // Turned by 45 degrees, the plank runs along the diagonal through (1, 1), which is 1.41 from its
  // centre and within its half length of 2. The point (1, -1) lies to its side.
  EXPECT_EQ(Physics::OverlapPoint({1, 1}).size(), 1);
  EXPECT_EQ(Physics::OverlapPoint({1, -1}).size(), 0);
  // The mask names layer 8 alone, and the plank is on layer 9.
  EXPECT_EQ(Physics::OverlapPoint({1, 1}, 1 << 8).size(), 0);
  // The plank's ends reach about 1.41 along both axes, past the hole's corner at 1 and into the
  // frame.
  EXPECT_TRUE(plank.Get<Collider>()->Overlaps(AddFrame()));
}

TEST_F(PhysicsTest, PressGoesToTheNearestCollider) {
  auto& camera = Node::Create("Camera").Add<Camera>();
  auto& notes = AddFrame().node().Add<Witness>().notes;
  Node& banner = Node::Create("banner");
  banner.Add<BoxCollider>();
  // Lies over the frame's left side and nearer to the camera.
  banner.SetPosition(Vec3(-1.5f, 0, -1));

  // This press goes through the hole. The next one is taken by the banner, though it has no
  // listener, and must not pass on to the frame behind.
  Tap(camera.WorldToScreen({0, 0}));
  Tap(camera.WorldToScreen({-1.5f, 0}));
  EXPECT_THAT(notes, ElementsAre());
  Tap(camera.WorldToScreen({1.5f, 0}));
  EXPECT_THAT(notes, ElementsAre("press"));
}

}  // namespace
}  // namespace platform
