/*
 * Puts the menu's challenge of three pictures through its whole life in a launched game: drawing,
 * progress, skipping, reward and the intro played on the first showing. The tests change the
 * stored SaveChallenge, the preferences or the gallery's tiles, and then either call the menu's
 * methods directly or launch the game again so that the menu reads the stored state afresh.
 * Results are checked both in the save and in the nodes on screen. A test that needs the old
 * challenge copies it first, since TakeReward() replaces what is stored.
 */
#include "ads/ads_manager.h"
#include "game/boosters/boosters.h"
#include "game/core/app_loader.h"
#include "game/records/save_challenge.h"
#include "game_support/game_test.h"
#include "menu/gallery/puzzle_buttons_manager.h"
#include "menu/main_menu_loader.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"

namespace Tintaro {
namespace {

// Both menu() and Stored() look their result up anew at each call, so they stay right after
// Relaunch() or a new draw.
class Challenge : public support::GameTest {
 protected:
  static MainMenuLoader& menu() { return *SceneManager::FindComponent<MainMenuLoader>(); }
  // Needs a stored challenge. Where there may be none, the tests look at Load() itself.
  static SaveChallenge Stored() { return SaveChallenge::Load().value(); }
  void Relaunch() {
    Step();  // which commits the preferences
    Kill();
    LaunchToMenu();
  }
};

TEST_F(Challenge, TakesOneUnstartedPictureOfEachGradeEasiestFirstOrNone) {
  LaunchToMenu();
  const GlobalSettings& settings = AppLoader::globalSettings();
  // Worked out from the settings' own thresholds, so the test holds whatever numbers the project
  // is configured with.
  const auto grade = [&](const PuzzleButton& tile) {
    return GradeOf(tile.deParserBase.layer_count, settings.twoStarFragments, settings.threeStarFragments);
  };
  const auto all_active = [](const auto& nodes, bool active) {
    return std::ranges::all_of(nodes, [active](const auto& node) { return node->active_self() == active; });
  };
  const auto tiles_shown = [](bool shown) {
    return std::ranges::all_of(menu().m_ChallengeButtons,
                               [shown](const auto& tile) { return tile->node().active_self() == shown; });
  };
  // All but one picture of each of these grades count as started.
  const auto leave_unstarted = [&](std::vector<int> grades) {
    // Each tile whose grade is still in the list stays unstarted and strikes out one entry, which
    // is why the list is taken by value. With {3, 1, 2} the first tile of grade 1 leaves {3, 2},
    // and every later one of grade 1 counts as started.
    for (const Ref<PuzzleButton>& tile : PuzzleButtonsManager::instance()->puzzleButtons()) {
      const auto wanted = std::ranges::find(grades, grade(*tile));
      tile->isInProgress = wanted == grades.end();
      if (!tile->isInProgress) grades.erase(wanted);
    }
    // A failure here leaves only the lambda, and the test itself goes on.
    ASSERT_TRUE(grades.empty()) << "the gallery has too few pictures of a grade";
    // Switched off beforehand, so that the checks can tell whether GenerateChallenge() turned them
    // on or let them be.
    for (const auto& background : menu().m_BackGroundsSprite) background->SetActive(false);
    menu().GenerateChallenge();
  };

  leave_unstarted({3, 1, 2});
  ASSERT_TRUE(SaveChallenge::Load());
  // The slot's number serves as the expected grade and as the expected task: slot 2 must name a
  // picture of grade 2 and hold task 2.
  for (int slot = 1; slot <= SaveChallenge::kSlots; ++slot) {
    EXPECT_EQ(grade(*menu().gameButtons.at(Stored().name(slot))), slot);
    EXPECT_EQ(Stored().task(slot), slot);
  }
  EXPECT_EQ(Stored().currentReward, MainMenuLoader::kChallengeLamps);
  EXPECT_TRUE(tiles_shown(true));

  // Three pictures are left, but none of grade 2 or 3, so no challenge can be made. The one stored
  // by the draw above must go too.
  leave_unstarted({1, 1, 1});
  EXPECT_FALSE(SaveChallenge::Load());
  EXPECT_TRUE(tiles_shown(false));
  EXPECT_TRUE(all_active(menu().m_Complete, false));
  EXPECT_TRUE(all_active(menu().m_BackGroundsSprite, true)) << "in place of the challenge";

  // Again no challenge, for want of grade 3, but with two pictures left instead of three the
  // backgrounds are not switched on.
  leave_unstarted({1, 2});
  EXPECT_FALSE(SaveChallenge::Load());
  EXPECT_TRUE(all_active(menu().m_BackGroundsSprite, false)) << "left as they were";
}

TEST_F(Challenge, CountsAPictureWhoseFinishStoredNoGrade) {
  LaunchToMenu();
  const SaveChallenge challenge = Stored();
  // A picture opened from the reminder has no grade yet.
  Preferences::SetInt(FinishedKey(challenge.nameFirstPuzzle), 0);
  // The menu must go by the finish being stored at all, not by its value: a 0 counts as one
  // picture of three, which fills the bar to 1/3.
  Relaunch();
  EXPECT_FLOAT_EQ(menu().m_FillProgressBar->fill_amount, 1 / 3.0f);
  EXPECT_FALSE(menu().m_TakeReward->active_self());
  // Progress alone must not cause a new draw at launch.
  EXPECT_EQ(Stored().nameFirstPuzzle, challenge.nameFirstPuzzle);
}

TEST_F(Challenge, IsDrawnAnewWhenItNamesAPictureThatIsGone) {
  LaunchToMenu();
  SaveChallenge challenge = Stored();
  // Only one of the three names is spoilt, as a single missing picture has to be enough for a new
  // draw.
  challenge.nameSecondPuzzle = PictureName("Dorla", 499);
  challenge.Save();
  Relaunch();
  for (int slot = 1; slot <= SaveChallenge::kSlots; ++slot) {
    EXPECT_TRUE(menu().gameButtons.contains(Stored().name(slot)));
  }
}

TEST_F(Challenge, ItsSkipAsksForNoAdvertBeforeTheAdvertsHaveStarted) {
  LaunchToMenu();
  // Holds only right after the launch, so nothing that lets time run may come before the first
  // tap.
  ASSERT_FALSE(Klemo::AdsManager::current());
  Tap(*menu().m_SkipButton);  // would be refused as an error
  Step(2);
  EXPECT_FALSE(adverts().card());

  ASSERT_TRUE(RunUntil([] { return Klemo::AdsManager::IsAdReady(Klemo::ADS::AdKind::Rewarded); }));
  Tap(*menu().m_SkipButton);
  EXPECT_TRUE(RunUntil([this] { return static_cast<bool>(adverts().card()); }));
}

TEST_F(Challenge, ItsRewardIsTakenOnceAllThreeAreFinishedAndANewOneIsDrawn) {
  LaunchToMenu();
  const SaveChallenge challenge = Stored();
  // Nothing is finished yet, so the call must leave the lamps at their starting count.
  menu().TakeReward();
  EXPECT_EQ(BoostersUtil::GetCountOfBooster(Boosters::Lamp), BoostersUtil::DefaultBoostersCount);

  for (int slot = 1; slot <= SaveChallenge::kSlots; ++slot)
    Preferences::SetInt(FinishedKey(challenge.name(slot)), 3);
  // The finishes were written behind the menu's back; the new launch makes it count them.
  Relaunch();
  EXPECT_TRUE(menu().m_TakeReward->active_self());
  const int lamps = BoostersUtil::GetCountOfBooster(Boosters::Lamp);
  menu().TakeReward();
  EXPECT_EQ(BoostersUtil::GetCountOfBooster(Boosters::Lamp), lamps + challenge.currentReward);
  EXPECT_NE(Stored().nameFirstPuzzle, challenge.nameFirstPuzzle);
  // The challenge is a new, unfinished one by now, so a second call must add nothing.
  menu().TakeReward();
  EXPECT_EQ(BoostersUtil::GetCountOfBooster(Boosters::Lamp), lamps + challenge.currentReward);
}

TEST_F(Challenge, AStoredChallengeOutOfBoundsShowsWhatItCanAndTakesNoLamps) {
  LaunchToMenu();
  SaveChallenge challenge = Stored();
  // The names are left intact, so the challenge is kept at launch and its bad numbers reach the
  // menu.
  challenge.task1 = 0;
  challenge.task2 = 9;
  challenge.currentReward = -20;
  challenge.Save();
  for (int slot = 1; slot <= SaveChallenge::kSlots; ++slot)
    Preferences::SetInt(FinishedKey(challenge.name(slot)), 3);
  Relaunch();
  const auto shown = [](const MainMenuLoader::Images& stars) {
    return std::ranges::count_if(stars, [](const Ref<Image>& star) { return star->enabled(); });
  };
  // The stars shown are held between one and the number of images: task 0 still shows one, and
  // task 9 shows as many as the row has.
  EXPECT_EQ(shown(menu().m_RewardFirst), 1);
  EXPECT_EQ(shown(menu().m_RewardSecond), std::ssize(menu().m_RewardSecond));
  const int lamps = BoostersUtil::GetCountOfBooster(Boosters::Lamp);
  menu().TakeReward();
  // A reward of -20 must not take lamps away either.
  EXPECT_EQ(BoostersUtil::GetCountOfBooster(Boosters::Lamp), lamps);

  // A slot without stars shows none, and the others theirs.
  menu().m_RewardThird.clear();
  menu().InitChallenge();
  // Two and no longer the whole row: TakeReward() above has put a new challenge in place, whose
  // second task is 2.
  EXPECT_EQ(shown(menu().m_RewardSecond), 2);

  // The intro's marks fly to the stars that there are.
  const MainMenuLoader::Images& second = menu().m_RewardSecond;
  // This row now ends at index 1, while the third mark would be looking for a star at index 2.
  menu().m_RewardThird = MainMenuLoader::Images(second.begin(), second.begin() + 2);
  menu().ChallengeVideo();
  EXPECT_EQ(menu().m_RewardFirst.at(0)->sprite, menu().m_SuperStarBG);
  EXPECT_EQ(second.at(1)->sprite, menu().m_SuperStarBG);
  // Lets the flight run to its end with the short row still in place.
  RunFor(1.2f);
}

TEST_F(Challenge, ItsMarksFlyToTheSuperStarsOnlyTheFirstTime) {
  LaunchToMenu();
  EXPECT_EQ(Preferences::GetInt("IsChallengeVideoPlaying"), 1);
  const auto marks_shown = [] {
    return std::ranges::count_if(menu().m_Complete, [](const auto& mark) { return mark->active_self(); });
  };
  // Long enough for the marks to arrive and be hidden again.
  RunFor(1.2f);
  EXPECT_EQ(marks_shown(), 0) << "none is finished";
  const MainMenuLoader::Images* stars[] = {&menu().m_RewardFirst, &menu().m_RewardSecond,
                                           &menu().m_RewardThird};
  for (int slot = 0; slot < SaveChallenge::kSlots; ++slot) {
    // Each mark lands on the last star its slot needs: index 0 in the first row, 1 in the second,
    // 2 in the third.
    EXPECT_EQ(stars[slot]->at(slot)->sprite, menu().m_SuperStar) << slot;
    EXPECT_TRUE(stars[slot]->at(slot)->enabled()) << slot;
  }

  menu().GenerateChallenge();
  EXPECT_EQ(marks_shown(), 0) << "no intro the second time";
}

}  // namespace
}  // namespace Tintaro
