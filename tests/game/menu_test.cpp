#include "game/core/app_loader.h"
#include "game/core/scene_controls.h"
#include "game/core/scene_loader.h"
#include "game/records/main_analytic.h"
#include "game_support/game_test.h"
#include "menu/gallery/colouring_main_menu.h"
#include "menu/gallery/puzzle_buttons_manager.h"
#include "menu/main_menu_loader.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/scroll_rect.h"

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

/// Adds two bare scenes. The back key of the first leads to the menu.
class BackKeyScene : public support::GameTest {
 protected:
  void Install(Application& app) override {
    GameTest::Install(app);
    app.AddScene("Corner", [](Scene& scene) {
      scene.AddRoot("Back").Add<SwitchBackToScene>().target_scene = Scenes::MainMenu;
    });
    app.AddScene("Elsewhere", [](Scene&) {});
  }

  /// Goes to the first, and returns its back key.
  SwitchBackToScene& VisitCorner() {
    SceneLoader::SwitchToScene("Corner");
    if (!RunUntil(
            [] { return SceneLoader::GetCurrentSceneName() == "Corner" && !SceneLoader::IsLoadingLevel(); }))
      throw std::runtime_error("Stuck on the way to the corner");
    return *SceneManager::FindComponent<SwitchBackToScene>();
  }
  std::string AfterTheBackKey() {
    Press(KeyCode::Escape);
    RunUntil([] { return SceneLoader::GetCurrentSceneName() != "Corner" && !SceneLoader::IsLoadingLevel(); },
             2);
    return SceneLoader::GetCurrentSceneName();
  }
};

TEST_F(BackKeyScene, LeadsToTheNamedSceneBeforeTheChosenOneAndOnlyWhileItIsActive) {
  LaunchToMenu();
  VisitCorner();
  EXPECT_EQ(AfterTheBackKey(), "MainMenu");
  VisitCorner().sceneName = "Elsewhere";
  EXPECT_EQ(AfterTheBackKey(), "Elsewhere");
  VisitCorner().node().SetActive(false);
  EXPECT_EQ(AfterTheBackKey(), "Corner");
}

TEST_F(Menu, AFilterShowsExactlyItsTilesAndJumpsToTheTop) {
  LaunchToMenu();
  const PuzzleButtons& tiles = PuzzleButtonsManager::instance()->puzzleButtons();
  ASSERT_GE(tiles.size(), 3U);
  PuzzleButton& started = *tiles[0];
  PuzzleButton& finished = *tiles[1];
  started.isInProgress = true;
  finished.isInProgress = finished.isInComplete = true;
  ScrollRect& gallery = *SceneManager::FindComponent<ScrollRect>();

  const struct {
    FilterImage filter;
    std::function<bool(const PuzzleButton&)> shown;
  } cases[] = {
      {FilterImage::InProgress, [&](const PuzzleButton& tile) { return &tile == &started; }},
      {FilterImage::Completed, [&](const PuzzleButton& tile) { return &tile == &finished; }},
      // A category hides the finished tiles of the others too.
      {finished.filter, [&](const PuzzleButton& tile) { return tile.filter == finished.filter; }},
      {FilterImage::All, [](const PuzzleButton&) { return true; }},
  };
  for (const auto& c : cases) {
    gallery.SetVerticalNormalizedPosition(0);
    ColouringMainMenu::FilterClick(c.filter);
    for (const Ref<PuzzleButton>& tile : tiles) {
      EXPECT_EQ(tile->node().active_self(), c.shown(*tile))
          << NameOf(c.filter) << " " << tile->idPuzzleOnScene;
    }
    EXPECT_FLOAT_EQ(gallery.normalized_position().y, 1) << NameOf(c.filter);
  }
}

}  // namespace
}  // namespace Tintaro
