/*
 * Checks two ways in which the player gains a booster without spending one: catching the character
 * who hops across the picture, and watching an advert offered by a button beside it. The tests
 * drive the running game: they open a picture, let game time pass, act, and then read component
 * state, saved counts and places on the screen. Timed behaviour is bracketed by one look shortly
 * before the expected moment and one shortly after. Counts are read before the act, since a later
 * comparison tells whether the act was paid for. The second fixture builds on the first and shares
 * its lookups.
 */
#include "ads/ads_manager.h"
#include "game/boosters/bomb_controller.h"
#include "game/boosters/brush_controller.h"
#include "game/boosters/date_time_checker.h"
#include "game/core/hub.h"
#include "game/hud/basic_ui_buttons.h"
#include "game/hud/booster_bonus.h"
#include "game/hud/rewarded_button_in_static.h"
#include "game/painting/puzzle_controller.h"
#include "game_support/game_test.h"
#include "host/ads/local_mediation.h"
#include "host/ads/placeholder_card.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"

namespace Tintaro {
namespace {

using namespace std::chrono_literals;

// Reaches the scene's components afresh at each call instead of keeping them, because several
// tests open a picture again or quit in between.
class Bonus : public support::GameTest {
 protected:
  template <class T>
  static Ref<T> Find() {
    // Inactive nodes are searched too, since the tests ask for controllers such as the brush and
    // the bomb while these are switched off.
    return SceneManager::FindComponent<T>(Search::IncludeInactive);
  }
  static BoosterBonus& bonus() { return *Find<BoosterBonus>(); }
  static int Count(Boosters kind) { return BoostersUtil::GetCountOfBooster(kind); }

  /// Opens the picture and runs until the character hops with this booster.
  void AwaitCharacterWith(Boosters kind) {
    // A failed assertion leaves just this helper, not the calling test. For the bucket or the lamp
    // a colour must be selected first: without one the draw gives the bomb or the brush, and the
    // loop below would not end.
    ASSERT_TRUE(RunUntil([] { return bonus().hopping(); }, 20));
    // What it carries was drawn at random; this is what the player would see.
    while (bonus().carried() != kind) bonus().GenerateBooster();
  }
  void Catch() {
    // The booster arrives a moment after the press, so the short run lets it come before the
    // caller looks.
    bonus().OnMouseDown();
    RunFor(0.15f);
  }
  std::shared_ptr<int> CountStops(Boosters kind) {
    // The counter is shared with the handler, so it stays valid however long the handler is kept.
    // The comparison adds 1 for the wanted kind and 0 for another.
    const auto stops = std::make_shared<int>();
    Tintaro::OnStopUsingBooster() += {this, [stops, kind](Boosters stopped) { *stops += stopped == kind; }};
    return stops;
  }
  /// Where the node's rectangle is on the screen, in pixels.
  static Rect OnScreen(const char* name) {
    const Ref<Node> node = SceneManager::FindNode(name);
    const Rect local = node->rect().rect();
    return {LocalToScreen(*node, local.min), LocalToScreen(*node, local.max)};
  }

  /// Where the character can be caught, in pixels.
  static Rect CatchArea() {
    const Collider& catcher = *bonus().node().Get<Collider>();
    // Takes the last camera in the list and checks that it draws the catcher's layer, as the
    // pixels worked out below would mean nothing with a camera that does not show him.
    const Camera& camera = *Camera::all().back();
    EXPECT_TRUE(camera.ShowsLayer(catcher.node().layer));
    const Rect world = catcher.bounds();
    return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
  }
};

TEST_F(Bonus, ThePlayDayRuleAllowsTwoDaysThenThreeScenesThenAlways) {
  LaunchToMenu();
  struct Case {
    TimeSpan later;
    bool allowed;
  };
  // From the first asking.
  const Case cases[] = {{0s, true},  {47h, true},  {49h, true},  {49h, true},
                        {49h, true}, {49h, false}, {71h, false}, {72h, true}};
  TimeSpan skipped{};
  for (const auto& [later, allowed] : cases) {
    // The table counts from the first asking but Skip moves on from the present, so the difference
    // is skipped: from 47h to 49h that is two hours, from 49h to 49h nothing.
    Skip(later - skipped);
    skipped = later;
    EXPECT_EQ(DateTimeChecker::isCanActivateBonus(), allowed) << "at " << later.count() << " ticks";
  }

  // With an unreadable first day the bonus is allowed, one message is logged, and a date that
  // parses is stored in place of the bad text.
  Preferences::DeleteKey(DateTimeChecker::kDaysKey);
  Preferences::SetString(DateTimeChecker::kFirstDayKey, "not a day");
  EXPECT_TRUE(DateTimeChecker::isCanActivateBonus());
  EXPECT_EQ(TakeLogged("does not read as a date"), 1);
  EXPECT_TRUE(DateTime::Parse(Preferences::GetString(DateTimeChecker::kFirstDayKey)));
}

TEST_F(Bonus, WaitsLongerWhileAGoodShareOfThePictureIsLeft) {
  OpenPicture(kSmallPicture);
  Tintaro::LoadPuzzle(kSmallPicture);  // a new cycle, measured from here
  // For an untouched picture the character comes between 14.5 and 15.5 seconds after the load.
  RunFor(14.5f);
  EXPECT_FALSE(bonus().hopping());
  RunFor(1);
  EXPECT_TRUE(bonus().hopping());

  OpenPicture(kSmallPicture);
  // Integer arithmetic with one part added, so that more than four tenths are painted whatever the
  // count: of 50 parts 21 are painted and 29 are left.
  PaintParts(PartsLeft() * 4 / 10 + 1);
  Tintaro::LoadPuzzle(kSmallPicture);  // a new cycle, measured from here
  // With that much painted the wait is the longer one, ending between 20 and 26 seconds.
  RunFor(20);
  EXPECT_FALSE(bonus().hopping());
  RunFor(6);
  EXPECT_TRUE(bonus().hopping());
}

TEST_F(Bonus, AReopenedPictureWaitsByWhatIsLeftOfIt) {
  OpenPicture(kSmallPicture);
  PaintParts(PartsLeft() * 4 / 10 + 1);
  // Here no load is raised by hand: opening the picture must itself measure the share left from
  // the saved painting and choose the longer wait.
  OpenPicture(kSmallPicture);
  RunFor(20);
  EXPECT_FALSE(bonus().hopping());
  RunFor(6);
  EXPECT_TRUE(bonus().hopping());
}

TEST_F(Bonus, CarriesNoKindTwiceInARowAndWithoutAColourOnlyTheBombOrTheBrush) {
  OpenPicture(kSmallPicture);
  // No colour has been selected yet, and the kind drawn at the opening already counts as the
  // previous one.
  Boosters previous = bonus().carried();
  for (int i = 0; i < 200; ++i) {
    bonus().GenerateBooster();
    EXPECT_NE(bonus().carried(), previous);
    EXPECT_TRUE(bonus().carried() == Boosters::Bomb || bonus().carried() == Boosters::Brush);
    previous = bonus().carried();
  }
  Select(group(0));
  std::set<Boosters> seen;
  // The draw is random, so many rounds are needed to be practically sure of meeting all four
  // kinds.
  for (int i = 0; i < 200; ++i) {
    bonus().GenerateBooster();
    seen.insert(bonus().carried());
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Bonus, ACaughtBoosterIsFreeAndTheLampPaysForItself) {
  OpenPicture(kSmallPicture);
  Select(group(0));
  // Read before the catch: the bucket must paint the whole colour, emptying its list of parts, and
  // leave this number as it was.
  const int buckets = Count(Boosters::Bucket);
  AwaitCharacterWith(Boosters::Bucket);
  Catch();
  EXPECT_TRUE(group(0).parts.empty());
  EXPECT_EQ(Count(Boosters::Bucket), buckets);
  EXPECT_FALSE(bonus().hopping());

  const int lamps = Count(Boosters::Lamp);
  RunFor(1);
  // The bucket moved the selection on to the next colour, so the lamp can be drawn here. Its count
  // must end where it began, though using a lamp normally takes one.
  AwaitCharacterWith(Boosters::Lamp);
  Catch();
  EXPECT_EQ(Count(Boosters::Lamp), lamps);
}

TEST_F(Bonus, ACatchLocksTheButtonsAndCannotBeMadeWhileABoosterRuns) {
  OpenPicture(kSmallPicture);
  BasicUIButtons& buttons = *Find<BasicUIButtons>();
  const auto stops = CountStops(Boosters::Brush);
  const int brushes = Count(Boosters::Brush);
  AwaitCharacterWith(Boosters::Brush);
  // Pressed directly and not through Catch, whose run would let the brush arrive before the button
  // is tried.
  bonus().OnMouseDown();
  buttons.BrushButton();  // before the caught brush has come
  RunFor(0.15f);
  // Unchanged, so neither the catch nor the button press was paid for, yet the brush is running.
  EXPECT_EQ(Count(Boosters::Brush), brushes);
  EXPECT_TRUE(Find<BrushController>()->node().active_self());
  // An untouched brush lasts about five seconds. Six are enough for it to end, and a single stop
  // shows that the button did not start a second one.
  RunFor(6);
  EXPECT_EQ(*stops, 1);

  // While a paid brush runs, the character's bomb would be lost in it.
  AwaitCharacterWith(Boosters::Bomb);
  buttons.BrushButton();
  EXPECT_EQ(Count(Boosters::Brush), brushes - 1);
  // This press must be ignored: the character keeps hopping with his bomb, and the bomb's node
  // stays off.
  bonus().OnMouseDown();
  RunFor(0.15f);
  EXPECT_TRUE(bonus().hopping());
  EXPECT_FALSE(Find<BombController>()->node().active_self());
}

TEST_F(Bonus, HopsAcrossThePictureClearOfTheControlsOnEveryScreen) {
  // The tall one has a notch.
  for (const auto& [pixels, notch] : {std::pair{Size(720, 1280), 0}, {{1080, 2340}, 94}, {{1536, 2048}, 0}}) {
    SCOPED_TRACE(fmt::format("{}x{}", pixels.x, pixels.y));
    // The size and notch are set while the game is shut, so that the next opening lays the screen
    // out for them.
    Quit();
    window().pixels = pixels;
    window().notch = notch;
    OpenPicture(kSmallPicture);
    // Screen y grows upwards, so the palette's upper edge is its max and the top bar's lower edge
    // is its min. The character must stay between the two.
    const float palette_top = OnScreen("Palette").max.y;
    const float top_bar_bottom = OnScreen("Top Bar").min.y;
    ASSERT_TRUE(RunUntil([] { return bonus().hopping(); }, 20));
    bool in_sight = false;
    Rect swept = CatchArea();
    float last_landing = 0;
    // Follows one whole crossing frame by frame. The swept rectangle grows to hold each place he
    // was in, and last_landing keeps his left edge from the last frame in which he hopped. On a
    // screen 720 wide that edge must end beyond 720, so that he is wholly out of sight when he
    // goes.
    for (; bonus().hopping(); Step()) {
      const Rect area = CatchArea();
      swept = swept.Including(area.min).Including(area.max);
      in_sight |= area.min.x >= 0 && area.max.x <= static_cast<float>(pixels.x);
      last_landing = area.min.x;
    }
    EXPECT_GT(swept.min.y, palette_top);
    EXPECT_LT(swept.max.y, top_bar_bottom);
    EXPECT_TRUE(in_sight);
    EXPECT_GT(last_landing, static_cast<float>(pixels.x)) << "he would vanish in sight";

    ASSERT_TRUE(
        RunUntil([] { return bonus().hopping() && CatchArea().centre().x > Screen::width() / 2; }, 30));
    // A real tap at his place on the screen, unlike Catch, so the way from pixels to the collider
    // is tried as well.
    Tap(CatchArea().centre());
    RunFor(0.15f);
    EXPECT_FALSE(bonus().hopping()) << "a tap on him did not catch him";
  }
}

class Offer : public Bonus {
 protected:
  static RewardedButtonInStatic& offer() { return *Find<RewardedButtonInStatic>(); }
  // Present means that the button's node is switched on; shown, below, means that it has also slid
  // to its end position. A present offer may still be waiting out of view.
  static bool present() { return offer().node().active_self(); }
  static bool shown() {
    return glm::distance(offer().node().position(), offer().m_EndPos->position()) < 1e-3f;
  }
  /// A picture that shows the offer, with only the bomb and the brush run out.
  void OpenWithTheBombAndTheBrushRunOut() {
    LaunchToMenu();
    // Two loads are already counted, so the opening below is the third, the first that may show
    // the offer. Taking 100 of a kind empties it, as counts stop at zero.
    Preferences::SetInt(RewardedButtonInStatic::kLoadsKey, 2);
    BoostersUtil::DecreaseBooster(Boosters::Bomb, 100);
    BoostersUtil::DecreaseBooster(Boosters::Brush, 100);
    OpenPicture(kSmallPicture);
  }
  void CloseAdvert() {
    ASSERT_TRUE(adverts().card());
    Tap(CentreOf(adverts().card()->close_button()));
    RunFor(0.5f);
  }
};

TEST_F(Offer, ComesFromTheThirdPictureOnButNeverInTheTutorial) {
  LaunchToMenu();
  // With no kind run out there would be nothing to offer, and the third opening would prove
  // nothing.
  BoostersUtil::DecreaseBooster(Boosters::Bomb, 100);
  for (const bool expected : {false, false, true}) {
    OpenPicture(kSmallPicture);
    EXPECT_EQ(present(), expected);
  }
  OpenPicture(0, Scenes::Tutorial);
  // The tutorial scene may hold no such button at all, so the reference is tested before it is
  // used.
  EXPECT_FALSE(Find<RewardedButtonInStatic>() && present());
}

TEST_F(Offer, GrantsTheKindThatWasTappedWhenItsAdvertIsWatched) {
  OpenWithTheBombAndTheBrushRunOut();
  RunFor(14.5f);
  // Remembered before the tap, because offered() moves on to another kind while the advert runs.
  const Boosters tapped = offer().offered();
  ASSERT_TRUE(tapped == Boosters::Bomb || tapped == Boosters::Brush);
  offer().Action();
  // The button slides out and draws its next kind while the advert runs.
  RunFor(host::PlaceholderCard::kRewardedSeconds + 0.5f);
  CloseAdvert();
  EXPECT_EQ(Count(tapped), 1);

  // One closed early earns nothing.
  RunFor(14.5f);
  offer().Action();
  // One second is less than the advert needs for its reward, so the two counts together stay at
  // the one booster earned before.
  RunFor(1);
  CloseAdvert();
  EXPECT_EQ(Count(Boosters::Bomb) + Count(Boosters::Brush), 1);
}

TEST_F(Offer, OffersOnlyAKindThatHasStillRunOutWhenItComes) {
  OpenWithTheBombAndTheBrushRunOut();
  RunFor(5);
  const Boosters drawn = offer().offered();
  const Boosters other = drawn == Boosters::Bomb ? Boosters::Brush : Boosters::Bomb;
  // As an advert on the booster screen restocks it while the offer waits.
  BoostersUtil::IncreaseBooster(drawn, 1);
  // This brings the wait to 14.5 seconds, when the offer has come in. The kind drawn earlier is in
  // stock by now, so the button must have changed to the other, picture included.
  RunFor(9.5f);
  EXPECT_TRUE(shown());
  EXPECT_EQ(offer().offered(), other);
  EXPECT_EQ(offer().m_BombSprite->active_self(), other == Boosters::Bomb);

  // Its next cycle draws the other again; with that restocked too, there is nothing left to offer.
  RunFor(7);
  ASSERT_FALSE(shown());
  ASSERT_EQ(offer().offered(), other);
  BoostersUtil::IncreaseBooster(other, 1);
  RunFor(14);
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace Tintaro
