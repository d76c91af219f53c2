/*
 * Plays a two-bone puppet, described in JSON, through simulated frames and compares where its hand
 * is placed and which names were noted. The fixture ships the puppet and its sprite, starts the
 * app and hooks the component's two events, so notes_ mixes event names with the names of finished
 * animations in the order they came. The tests then change tracks, skins and queues, and let an
 * Animator drive the same component. Their numbers rest on a step of 1/60 s.
 */
#include <gmock/gmock.h>

#include "platform/graphics/bitmap.h"
#include "platform/motion/animator.h"
#include "platform/motion/skeleton_animation.h"
#include "support/app_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

constexpr char kPuppet[] = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "hand"}],
  "skins": {"default": {"hand": {"hand": {"sprite": "dot"}}},
            "long": {"hand": {"hand": {"sprite": "dot", "x": 5}}}, "bare": {}},
  "animations": {
    "turn": {"duration": 1, "bones": {"root": {"rotate": [[0, 0, "linear"], [1, 180]]}},
             "events": [[0, "begin"], [0.5, "half"]]},
    "vanish": {"duration": 0.5, "slots": {"hand": {"attachment": [[0, "hand"], [0.25, null]]}}}}})";

class SkeletonTest : public support::AppTest {
 protected:
  void SetUp() override {
    Ship("resources/puppet.json", kPuppet);
    Launch();
    Ship("resources/dot.png", Bitmap({2, 2}, kWhite).EncodePng());
    puppet_ = Node::Create("Puppet").Add<SkeletonAnimation>("puppet");
    puppet_->on_event += {this, [this](const std::string& name) { notes_.push_back(name); }};
    puppet_->on_complete += {this, [this](const TrackEntry& entry) { notes_.push_back(entry.name()); }};
  }

  // The last column of the matrix is its translation. A piece must be showing, or there is no
  // first one to read.
  Vec2 Hand() { return Vec2(puppet_->Pose().pieces()[0].matrix[3]); }

  Ref<SkeletonAnimation> puppet_;
  std::vector<std::string> notes_;
};

TEST_F(SkeletonTest, PosesBonesSkinsAndTracks) {
  puppet_->SetAnimation(0, "turn", true);
  puppet_->time_scale = 2;
  // 45 frames at double speed make 1.5 s, so turn is half-way through its second round, at 90
  // degrees. The hand, 10 + 5 along the arm, is then at (0, 15).
  Step(45);
  puppet_->SetSkin("long");
  EXPECT_NEAR(glm::distance(Hand(), Vec2(0, 15)), 0, 0.01f);
  // This skin has no hand, so the default skin's shows, without the extra 5.
  puppet_->SetSkin("bare");
  EXPECT_NEAR(glm::distance(Hand(), Vec2(0, 10)), 0, 0.01f);

  puppet_->SetAnimation(1, "vanish", false);
  RunFor(1);
  EXPECT_TRUE(puppet_->Pose().pieces().empty());
  EXPECT_THROW(puppet_->SetAnimation(0, "fly", false), std::invalid_argument);
}

TEST_F(SkeletonTest, QueuedAnimationsWaitForTheEndOfTheLoop) {
  puppet_->SetAnimation(0, "turn", true);
  RunFor(1.2f);
  puppet_->AddAnimation(0, "vanish", false);
  RunFor(3);
  // Queued at 1.2 s, vanish waits for the second round to end at 2 s.
  EXPECT_THAT(notes_, ElementsAre("begin", "half", "turn", "begin", "half", "turn", "vanish"));
  EXPECT_EQ(puppet_->animation_name(), "vanish");
}

TEST_F(SkeletonTest, AHandlerMayReplaceTheAnimationThatCallsIt) {
  const auto replace = [this](const TrackEntry&) { puppet_->SetAnimation(0, "turn", false); };
  puppet_->SetAnimation(0, "vanish", true).on_complete += {this, replace};
  puppet_->AddAnimation(0, "vanish", true);
  RunFor(3);
  // Setting turn from the handler also drops the queued vanish, so that name is noted once.
  EXPECT_THAT(notes_, ElementsAre("vanish", "begin", "half", "turn"));
}

TEST_F(SkeletonTest, AnimatorFollowsTriggersAndStartsAfreshWithItsNode) {
  float shown = -1;
  auto& animator = puppet_->node().Add<Animator>();
  animator.AddSkeletonState(*puppet_, "turn", true);
  animator.AddState(
      {.name = "Show", .seconds = 0.5f, .pose = {this, [&](float t) { shown = t; }}, .next = "vanish"});
  animator.AddSkeletonState(*puppet_, "vanish", false);

  animator.SetTrigger("Show");
  animator.ResetTrigger("Show");
  Step();
  EXPECT_EQ(puppet_->animation_name(), "turn");
  animator.SetTrigger("Show");
  // The expected 0.5 means 15 of these 16 frames count towards the state: 0.25 s of its 0.5 s.
  Step(16);
  animator.SetEnabled(false);
  RunFor(1);
  EXPECT_NEAR(shown, 0.5f, 0.01f);
  animator.SetEnabled(true);
  RunFor(1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(puppet_->animation_name(), "vanish");

  puppet_->node().SetActive(false);
  puppet_->node().SetActive(true);
  Step();
  // Reactivating the node returns the animator to the state that was added first.
  EXPECT_EQ(animator.state(), "turn");
}

}  // namespace
}  // namespace platform
