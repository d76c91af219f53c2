/*
 * Runs tweens and sequences on one node frame by frame, then checks the node's position or scale
 * and the order in which callbacks wrote to notes_. Slide and Note build the usual parts: a linear
 * move along x, and an action that appends a text and is owned by the fixture. Step counts frames
 * of 1/60 s, while RunFrame takes the length of a single frame, which lets a test squeeze several
 * loops into one. The first test needs no app, as it only evaluates curves.
 */
#include "platform/motion/tween.h"

#include <gmock/gmock.h>

#include "platform/core/time.h"
#include "support/app_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using tween::LoopType;

class TweenTest : public support::AppTest {
 protected:
  void SetUp() override {
    Launch();
    node_ = Node::Create("Target");
  }

  Action<> Note(std::string text) {
    return {this, [this, text] { notes_.push_back(text); }};
  }
  tween::Tween Slide(float to, float seconds) {
    return tween::LocalMoveX(*node_, to, seconds).SetEase(Ease::Linear);
  }
  float x() const { return node_->position().x; }

  Ref<Node> node_;
  std::vector<std::string> notes_;
};

TEST(EaseTest, EveryEaseRunsFromStartToEndWithoutAJump) {
  // InOutBounce serves as the upper bound, so an ease declared after it would not be tried here.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    for (float t = 0; t < 1; t += 0.001f)
      ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << i;
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.05f);
  // The curve is read at its own time, not at a fraction of its length: half of the way from 0 to
  // 2 would give 1.
  EXPECT_FLOAT_EQ((AnimationCurve{{{0, 0, 1}, {2, 2, 1}}}.Evaluate(0.5f)), 0.5f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLoopsThereAndBack) {
  const auto slide = Slide(10, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
  slide.OnStart(Note("start")).OnStepComplete(Note("loop")).OnComplete(Note("done"));
  Step(15);
  // This falls within the delay, at 0.25 s, so the slide starts from 2. At 1 s it is half-way to
  // 10, at 6; at 2.25 s it has come three quarters of the way back, to 4.
  node_->SetPosition(Vec2(2, 0));
  Step(45);
  EXPECT_NEAR(x(), 6, 0.01f);
  Step(75);
  EXPECT_NEAR(x(), 4, 0.01f);
  Step(15);
  EXPECT_EQ(x(), 2);
  EXPECT_THAT(notes_, ElementsAre("start", "loop", "loop", "done"));
  EXPECT_FALSE(slide.active());
}

TEST_F(TweenTest, ObeysTheTimeScaleAndTheGlobalPause) {
  const auto paused_before = Slide(1, 1);
  paused_before.Pause();
  tween::DelayedCall(0.1f, Note("game"));
  tween::DelayedCall(0.1f, Note("real")).SetUnscaled().SetLate().OnComplete(Note("then"));
  Time::SetScale(0);
  RunFor(0.2f);
  Time::SetScale(1);
  // PauseAll returns handles only to what it paused itself. The slide paused by hand is not among
  // them, so it stays at 0 when the others play on.
  const auto paused = tween::PauseAll();
  RunFor(0.2f);
  EXPECT_THAT(notes_, ElementsAre("real", "then"));

  for (const tween::Handle& handle : paused) handle.Play();
  RunFor(0.2f);
  EXPECT_THAT(notes_, ElementsAre("real", "then", "game"));
  EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, SequencePlaysEveryLoopInOrderEvenInOneLongFrame) {
  tween::NewSequence(*node_)
      .AppendCallback(Note("a"))
      .Append(Slide(4, 0.03f))
      .Join(tween::Scale(*node_, 2, 0.05f))
      .AppendInterval(0.01f)
      .Append(Slide(1, 0.03f).OnComplete(Note("b")))
      .SetLoops(2)
      .OnComplete(Note("done"));
  // A loop lasts 0.09 s: the joined scaling ends at 0.05, the interval at 0.06, the second slide
  // at 0.09. This frame ends 0.015 s into the second loop, whose first slide starts from 0 again
  // and so reaches 2.
  app().RunFrame(0.105f);
  EXPECT_NEAR(x(), 2, 0.01f);  // half-way through the first slide again
  app().RunFrame(0.3f);
  EXPECT_THAT(notes_, ElementsAre("a", "b", "a", "b", "done"));
  EXPECT_EQ(x(), 1);
  EXPECT_EQ(node_->local_scale(), Vec3(2));
}

TEST_F(TweenTest, SequenceRunsBackThroughItsTweens) {
  tween::NewSequence(*node_).Append(Slide(4, 0.5f)).Append(Slide(10, 0.5f)).SetLoops(2, LoopType::Yoyo);
  // At 1.25 s the sequence is 0.25 s into its way back, half-way through the second slide: 7 lies
  // between 10 and 4.
  Step(75);
  EXPECT_NEAR(x(), 7, 0.01f);
  Step(45);
  EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, CompletingASequenceSkipsTheCallsOnTheWay) {
  const auto sequence =
      tween::NewSequence(*node_).Append(Slide(4, 1)).AppendCallback(Note("skipped")).Append(Slide(7, 1));
  sequence.OnComplete(Note("done"));
  Step();
  sequence.Kill(/*complete=*/true);
  EXPECT_EQ(x(), 7);
  RunFor(3);
  EXPECT_THAT(notes_, ElementsAre("done"));
}

TEST_F(TweenTest, CallbacksMayKillStartDestroyAndThrow) {
  const auto sequence = tween::NewSequence(*node_);
  // The handle is captured by value, so the callback can kill the very sequence that is calling
  // it. The hundred slides are started while tweens are being updated and lose their target at
  // once, so none may complete.
  const auto replace = [this, sequence] {
    sequence.Kill();
    for (int i = 0; i < 100; ++i) Slide(5, 1).OnComplete(Note("orphan"));
    Destroy(node_);
    throw std::runtime_error("thrown on purpose");
  };
  sequence.AppendCallback({this, replace}).AppendCallback(Note("after the kill"));
  // This sequence belongs to the fixture and outlives the node. Its slide ends without completing,
  // and the callback behind it still runs.
  tween::NewSequence(*this).Append(Slide(1, 1).OnComplete(Note("orphan"))).AppendCallback(Note("goes on"));
  RunFor(2);
  EXPECT_THAT(notes_, ElementsAre("goes on"));
  EXPECT_EQ(tween::ActiveCount(), 0);
  EXPECT_EQ(TakeLogged("thrown on purpose"), 1);
}

TEST_F(TweenTest, PathKeepsItsSpeedAndNamesEachWaypoint) {
  const std::vector<Vec3> points{{1, 0, 0}, {1, 3, 0}};
  const auto note = [this](int i) { notes_.push_back(std::to_string(i)); };
  // The 2 is a speed here. The path from the origin is 1 + 3 long and takes 2 s; after one second
  // the node is 1 past the corner.
  tween::Path(*node_, points, 2).SetSpeedBased().SetEase(Ease::Linear).OnWaypointChange({this, note});
  Step(60);
  EXPECT_NEAR(glm::distance(node_->position(), Vec3(1, 1, 0)), 0, 0.01f);
  Step(60);
  EXPECT_EQ(node_->position(), points.back());
  EXPECT_THAT(notes_, ElementsAre("0", "1"));
}

TEST_F(TweenTest, ShakeEndsAtTheScaleThatAnotherTweenReached) {
  tween::Scale(*node_, 0.7f, 0.1f);
  tween::ShakeScale(*node_, 0.5f);
  RunFor(0.2f);
  EXPECT_NE(node_->local_scale(), Vec3(0.7f));
  RunFor(0.4f);
  // The shake outlasts the scaling and must come to rest on 0.7, not on the scale it found when it
  // began.
  EXPECT_EQ(node_->local_scale(), Vec3(0.7f));
}

}  // namespace
}  // namespace platform
