#include "game/core/app_loader.h"
#include "game/core/hub.h"
#include "game/hud/stars_controller.h"
#include "game_support/game_test.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"

namespace Tintaro {
namespace {

class Stars : public support::GameTest {
 protected:
  static StarsController& stars() { return *SceneManager::FindComponent<StarsController>(); }
  static std::string NameOf(int id) { return PictureName("Dorla", id); }

  /// Puts the picture into slot 3, which asks for three stars, beside two others.
  static void ChallengeWith(int id) {
    SaveChallenge{.nameFirstPuzzle = NameOf(1),
                  .nameSecondPuzzle = NameOf(2),
                  .nameThirdPuzzle = NameOf(id),
                  .task1 = 1,
                  .task2 = 2,
                  .task3 = 3,
                  .currentReward = 20}
        .Save();
  }
  /// Finishes the picture, and runs until its replay has ended.
  void FinishAndWatch() {
    const auto done = std::make_shared<bool>(false);
    Tintaro::OnFirstFinishVideoComplete() += {this, [done](int) { *done = true; }};
    PaintParts(PartsLeft());
    ASSERT_TRUE(RunUntil([done] { return *done; }, 60));
  }
  static int StarsShown() {
    int shown = 0;
    for (const Ref<Image>& star : stars().m_RewardTransforms) {
      shown += star->node().active_in_hierarchy() && star->node().local_scale().x > 0.99f;
    }
    return shown;
  }
  static bool HasSuperStar(int slot) {
    return stars().m_ColouredBGOnPanels.at(slot - 1)->sprite == stars().m_SuperStarSprite;
  }
};

TEST_F(Stars, PopInOneAfterAnotherAndAChallengePictureEarnsItsSuperStarOnce) {
  LaunchToMenu();
  AppLoader::SetPuzzleGrade(kSmallPicture, 3);
  ChallengeWith(kSmallPicture);
  Preferences::SetInt(FinishedKey(NameOf(1)), 1);
  OpenPicture(kSmallPicture);
  EXPECT_EQ(stars().challenge_slot(), 3);
  EXPECT_TRUE(HasSuperStar(1));
  EXPECT_FALSE(HasSuperStar(2));

  FinishAndWatch();
  // The first is grown at 0.6 s, the second at 1.1 s and the third at 1.6 s.
  RunFor(0.55f);
  EXPECT_EQ(StarsShown(), 0);
  RunFor(0.1f);
  EXPECT_EQ(StarsShown(), 1);
  RunFor(0.5f);
  EXPECT_EQ(StarsShown(), 2);
  RunFor(0.5f);
  EXPECT_EQ(StarsShown(), 3);
  const std::string key = SaveChallenge::SuperStarKey(3);
  EXPECT_FALSE(Preferences::HasKey(key));
  // The shake, and the panel coming in.
  ASSERT_TRUE(RunUntil([&] { return Preferences::HasKey(key); }, 4));
  RunFor(2);
  EXPECT_EQ(stars().m_ColouredBGOnPanels.at(2)->node().child_count(), 1);

  OpenPicture(kSmallPicture);
  RunFor(8);
  EXPECT_EQ(StarsShown(), 3);
  EXPECT_EQ(stars().m_ColouredBGOnPanels.at(2)->node().child_count(), 0);
}

TEST_F(Stars, TheTutorialPictureEarnsNone) {
  LaunchToMenu();
  AppLoader::SetPuzzleGrade(0, 2);
  OpenPicture(0, Scenes::Tutorial);
  FinishAndWatch();
  RunFor(3);
  EXPECT_EQ(StarsShown(), 0);
}

TEST_F(Stars, APictureWithoutAGradeShowsNoStarButItsSuperStarComesAtOnce) {
  LaunchToMenu();
  AppLoader::SetPuzzleGrade(kSmallPicture, 0);  // as when the reminder opened it
  ChallengeWith(kSmallPicture);
  OpenPicture(kSmallPicture);
  FinishAndWatch();
  // A quarter of a second, the shake and the panel coming in.
  RunFor(StarsController::kBeforeSuperStar + 1 + stars().m_starsPanelVisibleController->showDuration + 0.1f);
  EXPECT_EQ(StarsShown(), 0);
  EXPECT_EQ(Preferences::GetInt(SaveChallenge::SuperStarKey(3)), 1);
}

}  // namespace
}  // namespace Tintaro
