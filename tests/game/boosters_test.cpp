/*
 * Checks the four boosters, their saved counts, and the buttons that start and pay for them. The
 * tests press buttons or raise hub events, let frames pass, and compare the painting, the counts,
 * the camera flags, the sounds and the events recorded on the way. The bucket finishes within the
 * press and the lamp merely points, while the brush and the bomb run on for seconds and hold the
 * camera and the other buttons meanwhile. Recording has to begin before the act, since earlier
 * events are not kept. Limits in time are tried from both sides, such as 4.9 and then 5.1 seconds
 * for the brush.
 */
#include <limits>

#include "ads/ads_manager.h"
#include "game/boosters/bomb_controller.h"
#include "game/boosters/brush_controller.h"
#include "game/camera/camera_touch_zoom.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/hud/basic_ui_buttons.h"
#include "game/painting/puzzle_controller.h"
#include "game_support/game_test.h"
#include "host/ads/local_mediation.h"
#include "host/ads/placeholder_card.h"
#include "platform/graphics/particle_system.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"

namespace Tintaro {
namespace {

// Within this scope the fixture's name hides the enum of the same name, which is why the kinds are
// written with Tintaro:: in front or brought in by using enum.
class Boosters : public support::GameTest {
 protected:
  void SetUp() override { OpenPicture(kSmallPicture); }

  // What an event is raised with from now on.
  std::shared_ptr<std::vector<int>> Record(HubEvent<>& event) {
    const auto raised = std::make_shared<std::vector<int>>();
    event += {this, [raised] { raised->push_back(0); }};
    return raised;
  }
  std::shared_ptr<std::vector<Tintaro::Boosters>> Record(HubEvent<Tintaro::Boosters>& event) {
    const auto raised = std::make_shared<std::vector<Tintaro::Boosters>>();
    event += {this, [raised](Tintaro::Boosters kind) { raised->push_back(kind); }};
    return raised;
  }
  // Keeps addresses, so that a test can tell which very part was meant and not just one that looks
  // alike.
  std::shared_ptr<std::vector<PuzzlePart*>> Record(HubEvent<PuzzlePart&>& event) {
    const auto raised = std::make_shared<std::vector<PuzzlePart*>>();
    event += {this, [raised](PuzzlePart& part) { raised->push_back(&part); }};
    return raised;
  }

  template <class T>
  static Ref<T> Find() {
    return SceneManager::FindComponent<T>(Search::IncludeInactive);
  }
  static BasicUIButtons& buttons() { return *Find<BasicUIButtons>(); }
  static CameraTouchZoom& camera() { return *CameraTouchZoom::instance(); }
  static int Count(Tintaro::Boosters kind) { return BoostersUtil::GetCountOfBooster(kind); }
  static bool FuseBurns() {
    return AudioController::IsSoundPlaying(PuzzleController::instance()->globalSettings().bombFire,
                                           StreamGroup::FX);
  }
  /// The first unpainted part that lies away from the middle of the screen, by a fifth of its width.
  PuzzlePart& PartAwayFromTheMiddle() {
    // On a window 720 pixels wide, a part qualifies when it is more than 144 pixels from the
    // middle. If none does, the throw fails the test at once.
    const Vec2 middle = Vec2(window().pixels) / 2.0f;
    for (ColouringPartMassive& group : puzzle().colouringParts) {
      for (const Ref<PuzzlePart>& part : group.parts) {
        if (glm::distance(PlaceOf(*part), middle) > window().pixels.x / 5.0f) return *part;
      }
    }
    throw std::runtime_error("every part is in the middle");
  }
};

TEST_F(Boosters, TheBucketPaintsTheWholeColourInOneFrameAndMovesOn) {
  const auto starts = Record(Tintaro::OnStartUsingBooster());
  const auto stops = Record(Tintaro::OnStopUsingBooster());
  Select(group(1));
  // Copied before the press, to be compared by content afterwards. The number of parts is read
  // early too, because painting empties the group's list.
  const ColorList next = *group(2).colors;
  const int parts = std::ssize(group(1).parts);
  const int left = PartsLeft();

  buttons().BucketButton();
  // No frame is run between the press and these checks, so the painting, the change of colour and
  // both events must happen inside the call.
  EXPECT_EQ(PartsLeft(), left - parts);
  EXPECT_EQ(*PuzzleController::instance()->currentColor, next);
  EXPECT_EQ(starts->size(), 1u);
  // Asserted and not just expected, as front() on an empty list is undefined.
  ASSERT_EQ(stops->size(), 1u);
  EXPECT_EQ(stops->front(), Tintaro::Boosters::Bucket);
}

TEST_F(Boosters, EachUseIsPaidOnceAndAPressMeanwhilePaysNothing) {
  Select(group(0));
  const int bombs = Count(Tintaro::Boosters::Bomb);
  const int brushes = Count(Tintaro::Boosters::Brush);
  buttons().BombButton();
  // Two more presses in the same frame and one in the next: the first bomb alone may be paid for.
  buttons().BombButton();
  buttons().BrushButton();
  Step();
  buttons().BombButton();
  EXPECT_EQ(Count(Tintaro::Boosters::Bomb), bombs - 1);
  EXPECT_EQ(Count(Tintaro::Boosters::Brush), brushes);

  // The fuse and two seconds more leave time for the blast and for the buttons to wake, after
  // which a press is paid again.
  RunFor(BombController::kFuseSeconds + 2);
  ASSERT_FALSE(Find<BombController>()->node().active_self());
  buttons().BrushButton();
  EXPECT_EQ(Count(Tintaro::Boosters::Brush), brushes - 1);
}

TEST_F(Boosters, AnUntouchedBrushEndsWhenItsTimeIsUp) {
  const auto stops = Record(Tintaro::OnStopUsingBooster());
  const Ref<BrushController> brush = Find<BrushController>();
  buttons().BrushButton();
  EXPECT_TRUE(brush->node().active_self());
  EXPECT_FALSE(camera().cameraControlEnabled);

  // The looks at 4.9 and 5.1 seconds put the brush's end at about five. With it must go the time
  // display and the lock on the camera.
  RunFor(4.9f);
  EXPECT_TRUE(brush->node().active_self());
  RunFor(0.2f);
  EXPECT_FALSE(brush->node().active_self());
  EXPECT_TRUE(camera().cameraControlEnabled);
  EXPECT_EQ(stops->size(), 1u);
  EXPECT_FALSE(SceneManager::FindNode("Brush Time"));
  // Unlike the bucket, it leaves the first unfinished colour selected.
  EXPECT_EQ(PuzzleController::instance()->currentColor, group(0).colors);
}

TEST_F(Boosters, ABrushStrokePaintsWhatItTouchesInItsOwnColourAndEndsTheBrush) {
  PuzzlePart& target = PartAwayFromTheMiddle();
  const Ref<BrushController> brush = Find<BrushController>();
  const int left = PartsLeft();
  buttons().BrushButton();
  Step();
  Tap(PlaceOf(target));  // within the first tenth of a second: it does not count
  EXPECT_TRUE(brush->node().active_self());
  // Gets past the first tenth of a second, so that the next touch counts.
  RunFor(0.2f);

  // A stroke of two pixels each way is enough: lifting the finger ends the brush, long before its
  // time is up.
  Drag(PlaceOf(target), PlaceOf(target) + Vec2(2, 2), 0.3f);
  Step();
  EXPECT_TRUE(target.isColoured);
  EXPECT_LT(PartsLeft(), left);
  EXPECT_FALSE(brush->node().active_self());
  EXPECT_TRUE(camera().cameraControlEnabled);
  EXPECT_FALSE(AudioController::IsSoundPlaying(
      PuzzleController::instance()->globalSettings().brushBoosterSound, StreamGroup::FX));
}

TEST_F(Boosters, TheBombPaintsWhereItIsDraggedWhenItsFuseHasBurnt) {
  PuzzlePart& target = PartAwayFromTheMiddle();
  const auto stops = Record(Tintaro::OnStopUsingBooster());
  const Ref<BombController> bomb = Find<BombController>();
  buttons().BombButton();
  // The bomb holds the camera through controlCamera, whereas the brush uses cameraControlEnabled.
  // The two flags are separate, so each booster's tests look at its own.
  EXPECT_FALSE(camera().controlCamera);
  EXPECT_TRUE(FuseBurns());

  // The drag starts 40 pixels off on both axes and ends on the part. Being dragged there does not
  // colour it; that waits for the fuse.
  Drag(PlaceOf(target) + Vec2(40, 40), PlaceOf(target), 0.5f);
  EXPECT_FALSE(target.isColoured);
  ASSERT_TRUE(RunUntil([&] { return !bomb->node().active_self(); }, 4));
  EXPECT_TRUE(target.isColoured);
  EXPECT_TRUE(camera().controlCamera);
  EXPECT_FALSE(FuseBurns());
  EXPECT_EQ(stops->size(), 1u);

  // Its burst outlives the bomb's picture, where it went off.
  RunFor(0.2f);
  // The bomb's node is off by now, so the burst can still be active only if it does not hang below
  // that node.
  ParticleSystem& burst = *bomb->m_ExplodeParticle;
  EXPECT_TRUE(burst.node().active_in_hierarchy());
  EXPECT_GT(burst.particle_count(), 0);
  EXPECT_LT(glm::distance(CentreOf(burst.node()), PlaceOf(target)), 2);
}

TEST_F(Boosters, FinishingThePictureUnderABombEndsItAndItsFuse) {
  const auto stops = Record(Tintaro::OnStopUsingBooster());
  buttons().BombButton();
  Step();
  // Painting the rest finishes the picture while the fuse still burns, and the bomb must be gone
  // one step later.
  PaintParts(PartsLeft());
  Step();
  EXPECT_FALSE(Find<BombController>()->node().active_self());
  EXPECT_FALSE(FuseBurns());
  EXPECT_FALSE(camera().controlCamera) << "a finished picture can be pinched";
  EXPECT_EQ(stops->size(), 2u);
  // Long enough for a forgotten fuse to show itself: a later blast would raise another stop on top
  // of the two.
  RunFor(3);
  EXPECT_EQ(stops->size(), 2u);
}

TEST_F(Boosters, ABlastThatFinishesThePictureLeavesItsCameraStill) {
  // Leaves a single part, so that the blast itself finishes the picture. After an ordinary blast
  // controlCamera comes back on; here it must stay off.
  PaintParts(PartsLeft() - 1);
  const Ref<BombController> bomb = Find<BombController>();
  buttons().BombButton();
  const Vec2 last = PlaceOf(*puzzle().FirstUnfinishedGroup()->parts.front());
  Drag(last + Vec2(40, 40), last, 0.5f);
  ASSERT_TRUE(RunUntil([&] { return !bomb->node().active_self(); }, 4));
  EXPECT_EQ(PartsLeft(), 0);
  EXPECT_FALSE(camera().controlCamera);
}

TEST_F(Boosters, TheLampPointsAtTheFirstPartOfTheSelectedColourOnly) {
  const auto pointed = Record(Tintaro::OnTutorialPressed());
  const auto starts = Record(Tintaro::OnStartUsingBooster());
  // No colour is selected, so the lamp has nothing to point at and raises no event.
  Tintaro::UseBooster(Tintaro::Boosters::Lamp);
  EXPECT_TRUE(pointed->empty());

  Select(group(2));
  const int lamps = Count(Tintaro::Boosters::Lamp);
  Tintaro::UseBooster(Tintaro::Boosters::Lamp);
  ASSERT_EQ(pointed->size(), 1u);
  // Compares addresses: the lamp must point at the first part still left in the selected colour.
  // It takes one lamp but does not raise the start event, unlike the bucket.
  EXPECT_EQ(pointed->front(), group(2).parts.front().get());
  EXPECT_EQ(Count(Tintaro::Boosters::Lamp), lamps - 1);
  EXPECT_TRUE(starts->empty());
}

TEST_F(Boosters, CountsStartAtFiveNeverFallBelowZeroAndAreAddedBeforeTheNews) {
  using enum Tintaro::Boosters;
  // Removes the stored counts, so that the next reading has to fall back on the default. That
  // reading also writes the default, as the key checked below shows.
  for (const char* key : {"Buckets", "Brushes", "Bombs", "Tooltips"}) Preferences::DeleteKey(key);
  EXPECT_EQ(Count(Lamp), BoostersUtil::DefaultBoostersCount);
  EXPECT_TRUE(Preferences::HasKey("Tooltips"));

  std::vector<int> seen;  // the four counts when the news arrives
  Tintaro::OnBoosterAddedComplete() += {this, [&seen](int) {
                                          for (const auto kind : {Bucket, Brush, Bomb, Lamp})
                                            seen.push_back(Count(kind));
                                        }};
  // Each count goes from 5 to 15. Seeing 5 in the handler would mean that the news came before the
  // boosters, and more than four entries that it came more than once.
  BoostersUtil::BuyBoosters(10);
  EXPECT_EQ(seen, std::vector<int>(4, 15));

  Preferences::SetInt("Bombs", 1);
  // One less three would be minus two; the count stops at zero and the bomb can no longer be used.
  BoostersUtil::DecreaseBooster(Bomb, 3);
  EXPECT_EQ(Count(Bomb), 0);
  EXPECT_FALSE(BoostersUtil::CanUseBooster(Bomb));
  BoostersUtil::IncreaseBooster(None, 4);
  EXPECT_EQ(TakeLogged("The None booster can't be increased!"), 1);
  EXPECT_EQ(Preferences::GetInt("", -1), -1);
}

TEST_F(Boosters, ACountFromTheStoreIsNeverBelowZeroAndAGiftNeverOverflowsIt) {
  using enum Tintaro::Boosters;
  // The largest int is where adding to a count would overflow, which for signed numbers is
  // undefined in C++.
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    Tintaro::Boosters kind;
    const char* key;
    int stored;
    int read;
  } counts[] = {{Brush, "Brushes", kMost, kMost},
                {Bomb, "Bombs", -5, 0},
                {Lamp, "Tooltips", std::numeric_limits<int>::min(), 0},
                {Bucket, "Buckets", kMost - 3, kMost - 3}};
  // Written straight to the preferences, past the code that keeps counts in range, so the reading
  // has to correct them: a stored -5 reads as 0.
  for (const auto& count : counts) Preferences::SetInt(count.key, count.stored);
  for (const auto& count : counts) {
    EXPECT_EQ(Count(count.kind), count.read) << count.key;
    EXPECT_EQ(BoostersUtil::CanUseBooster(count.kind), count.read > 0) << count.key;
  }
  BoostersUtil::BuyBoosters(10);
  for (const auto& count : counts) {
    // The gift starts from the corrected count: a stored -5 becomes 10, while kMost - 3 stops at
    // kMost. Comparing with kMost - 10 keeps the test's own sum from overflowing.
    EXPECT_EQ(Count(count.kind), count.read > kMost - 10 ? kMost : count.read + 10) << count.key;
  }
}

TEST_F(Boosters, AZoomedInPictureLeftAloneShowsTheWayHomeAndThenGoesThereItself) {
  Node& rescale = *buttons().m_RescaleButton;
  const auto rescales = Record(Tintaro::OnReScale());
  const float home = camera().maxOrtho;
  EXPECT_FALSE(rescale.active_self());
  // A twentieth below the widest view still counts as home, and 0.15 below it does not, so the
  // button appears at the second zoom.
  Tintaro::Zoom(home - 0.05f);
  EXPECT_FALSE(rescale.active_self());
  Tintaro::Zoom(home - 0.15f);
  ASSERT_TRUE(rescale.active_self());
  const float resting = rescale.local_scale().x;

  // The button rests at 4.9 seconds and has grown by 5.2.
  RunFor(4.9f);
  EXPECT_FLOAT_EQ(rescale.local_scale().x, resting);
  RunFor(0.3f);
  EXPECT_GT(rescale.local_scale().x, resting);
  // That makes 19 seconds since the zoom with no rescale yet; 0.4 more must bring exactly one.
  // Once the view is home, the button goes away.
  RunFor(13.8f);  // the pulse, and then ten seconds more
  EXPECT_TRUE(rescales->empty());
  RunFor(0.4f);
  EXPECT_EQ(rescales->size(), 1u);
  RunFor(1);
  EXPECT_FALSE(rescale.active_self());
}

TEST_F(Boosters, AnAdvertAskedForByTheEmptyLampGivesALampAndNoOtherAdvertDoes) {
  // Waits until the reward is earned and closes the card by its button. An assertion that fails in
  // here leaves the lambda and not the test.
  const auto watch = [this] {
    RunFor(host::PlaceholderCard::kRewardedSeconds + 0.5f);
    ASSERT_TRUE(adverts().card());
    Tap(CentreOf(adverts().card()->close_button()));
    RunFor(0.5f);
  };
  RunFor(5);  // the adverts start a while after the game
  // With no lamps left, a tap on the lamp's button asks for an advert instead of using one.
  Preferences::SetInt("Tooltips", 0);
  Tap(CentreOf(*buttons().m_TooltipButton));
  watch();
  EXPECT_EQ(Count(Tintaro::Boosters::Lamp), 1);
  EXPECT_EQ(buttons().m_TextTooltip->text, "1");

  // As one asked for elsewhere in the scene.
  ASSERT_TRUE(RunUntil([] { return AdsManager::ShowRewardedVideoAd(); }));
  watch();
  EXPECT_EQ(Count(Tintaro::Boosters::Lamp), 1);
}

TEST_F(Boosters, CountersShowNinePlusAndTheEmptyLampOffersAnAdvert) {
  // Nine is the largest number shown as it is, and ten becomes 9+. At zero the lamp differs from
  // the others by showing AD.
  const struct {
    const char* key;
    int count;
    const char* shown;
  } cases[] = {
      {"Tooltips", 0, "AD"}, {"Bombs", 0, "0"},    {"Buckets", 9, "9"},
      {"Brushes", 10, "9+"}, {"Tooltips", 1, "1"},
  };
  const auto counter = [](const std::string& key) -> Text& {
    if (key == "Tooltips") return *buttons().m_TextTooltip;
    if (key == "Bombs") return *buttons().m_BombText;
    if (key == "Buckets") return *buttons().m_BucketText;
    return *buttons().m_BrushText;
  };
  for (const auto& c : cases) {
    Preferences::SetInt(c.key, c.count);
    // Writing a preference does not redraw the counters; the news of a reward does, and it
    // refreshes all of them although it names the bomb.
    Tintaro::RewardBoostersComplete(Tintaro::Boosters::Bomb);
    EXPECT_EQ(counter(c.key).text, c.shown) << c.key << " " << c.count;
  }
}

TEST_F(Boosters, TheButtonsWakeAQuarterSecondAfterABucketAndLaterAfterABomb) {
  Select(group(1));
  const int bombs = Count(Tintaro::Boosters::Bomb);
  buttons().BucketButton();  // it ends in the same frame
  // After a bucket the buttons sleep for about a quarter of a second: the press at 0.2 is ignored
  // and free, the one at 0.3 is paid.
  RunFor(0.2f);
  buttons().BombButton();
  EXPECT_EQ(Count(Tintaro::Boosters::Bomb), bombs);
  RunFor(0.1f);
  buttons().BombButton();
  EXPECT_EQ(Count(Tintaro::Boosters::Bomb), bombs - 1);

  ASSERT_TRUE(RunUntil([] { return !Find<BombController>()->node().active_self(); }, 4));
  // After a bomb the wait is longer: usingBooster still holds 0.6 seconds after the bomb's node
  // goes off and is cleared by 0.75.
  RunFor(0.6f);
  EXPECT_TRUE(buttons().usingBooster);
  RunFor(0.15f);
  EXPECT_FALSE(buttons().usingBooster);
}

TEST_F(Boosters, TheLampPulsesAfterAPauseOnlyWhileAColourIsChosenAndALampIsLeft) {
  Node& lamp = *buttons().m_TooltipButton;
  const auto pulses_after = [this, &lamp](float seconds) {
    RunFor(seconds);
    // The small margin above 1 keeps rounding from passing for a pulse.
    return lamp.local_scale().x > 1.001f;
  };
  Select(group(0));
  // The pulse starts between 2.9 and 3.1 seconds after the colour is chosen.
  EXPECT_FALSE(pulses_after(2.9f));
  EXPECT_TRUE(pulses_after(0.2f));

  // Anything the player does starts the wait again.
  Tintaro::Zoom(camera().maxOrtho);
  EXPECT_FLOAT_EQ(lamp.local_scale().x, 1);
  EXPECT_FALSE(pulses_after(2.9f));
  EXPECT_TRUE(pulses_after(0.2f));

  // With no lamp left the pulse must not come, even a second after it was due.
  Preferences::SetInt("Tooltips", 0);
  Select(group(1));
  EXPECT_FALSE(pulses_after(4));
}

TEST_F(Boosters, OnceThePictureIsFinishedNoButtonStartsABoosterAndTheCameraGoesHome) {
  using enum Tintaro::Boosters;
  const auto used = Record(Tintaro::OnUsedBooster());
  const auto rescales = Record(Tintaro::OnReScale());
  PaintParts(PartsLeft());
  EXPECT_FALSE(buttons().m_TooltipButton->active_self());
  EXPECT_FALSE(buttons().m_RescaleButton->active_self());
  // The camera is sent home about a second after the last part: not by 0.9 seconds, but once by
  // 1.1.
  RunFor(0.9f);
  EXPECT_TRUE(rescales->empty());
  RunFor(0.2f);
  EXPECT_EQ(rescales->size(), 1u);

  // Read after the finish and compared after three presses: none may be paid, raise the use event
  // or open the booster screen.
  const int counts[] = {Count(Bomb), Count(Brush), Count(Bucket)};
  buttons().BombButton();
  buttons().BrushButton();
  buttons().BucketButton();
  EXPECT_TRUE(used->empty());
  EXPECT_EQ((std::vector{Count(Bomb), Count(Brush), Count(Bucket)}), std::vector(counts, counts + 3));
  EXPECT_FALSE(buttons().m_BoosterScreen->active_self());
}

}  // namespace
}  // namespace Tintaro
