#include "game/core/app_loader.h"
#include "game/records/main_analytic.h"
#include "game_support/game_test.h"
#include "menu/main_menu_loader.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"

namespace Tintaro {
namespace {

class Menu : public support::GameTest {
 protected:
  static Ref<MainMenuLoader> loader() { return SceneManager::FindComponent<MainMenuLoader>(); }

  static std::vector<int> Ids(const PuzzleButtons& tiles) {
    std::vector<int> ids;
    for (const Ref<PuzzleButton>& tile : tiles) ids.push_back(tile->idPuzzleOnScene);
    return ids;
  }
};

TEST(GradeTable, AnIdOutsideItReadsAsNoGradeAndChangesNothing) {
  AppLoader::SetPuzzleGrade(499, 2);
  for (const int id : {-1, 500, 100000}) {
    AppLoader::SetPuzzleGrade(id, 3);
    EXPECT_EQ(AppLoader::PuzzleGrades(id), 0) << id;
  }
  EXPECT_EQ(AppLoader::PuzzleGrades(499), 2);
}

TEST_F(Menu, PutsPopularPicturesFirstInTheirGroupOnceEachAndRemembersTheFirstUnstarted) {
  LaunchToMenu();
  const std::vector<int> order = Ids(loader()->m_NotStartedButtons);
  ASSERT_GE(order.size(), 6U);
  const int finished = order.back();
  JsonPartData done;
  done.isComplete = true;
  done.Save(JsonPartData::Key(finished, "Dorla"));
  // A repeated name, a name of no picture, and a last line without its line feed, which does not count.
  Preferences::SetString(MainAnalytic::kPopularityKey,
                         fmt::format("Dorla{0}\nDorla{1}\n Dorla{0} \nDorla999\nDorla{2}\nDorla{3}", order[3],
                                     order[2], finished, order[4]));

  const Ref<MainMenuLoader> before = loader();
  AppLoader::LoadLevel("MainMenu");
  ASSERT_TRUE(RunUntil([&] { return !before; }));
  AwaitScene(Scenes::MainMenu);
  const std::vector<int> shown = Ids(loader()->m_PuzzleButtons);
  const std::vector<int> unstarted = Ids(loader()->m_NotStartedButtons);
  EXPECT_EQ(std::vector(unstarted.begin(), unstarted.begin() + 3),
            (std::vector{order[3], order[2], order[1]}));
  EXPECT_EQ(Ids(loader()->m_CompletedButtons), std::vector{finished});
  EXPECT_EQ(shown.back(), finished);
  EXPECT_EQ(std::vector(shown.begin(), shown.begin() + std::ssize(unstarted)), unstarted);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Preferences::GetInt(fmt::format("RateDorla{}", i)), unstarted[i]);
}

}  // namespace
}  // namespace Tintaro
