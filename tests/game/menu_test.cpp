/*
 * Plays through the main menu of the launched game: the order of its tiles, their locks, grades
 * and thumbnails, the filters and tabs, the music, and the first visit. The loader sorts the tiles
 * when the menu scene loads, so a test first writes saved paintings or popularity to the
 * preferences and then enters the menu again to see their effect. Other tests change the tiles or
 * tabs directly and look at what a click does. Preferences also carry results out of the menu,
 * such as the remembered unstarted pictures and the count of opened ones.
 */
#include <gmock/gmock.h>

#include "audio/audio_toggle.h"
#include "finger_tutorial/finger.h"
#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/scene_controls.h"
#include "game/core/scene_loader.h"
#include "game/records/main_analytic.h"
#include "game_support/game_test.h"
#include "menu/gallery/catalogue.h"
#include "menu/gallery/colouring_main_menu.h"
#include "menu/gallery/filter_controls.h"
#include "menu/gallery/menu_tutorial.h"
#include "menu/gallery/puzzle_buttons_manager.h"
#include "menu/main_menu_loader.h"
#include "platform/core/json.h"
#include "platform/ports/preferences.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/scroll_rect.h"

namespace Tintaro {
namespace {

class Menu : public support::GameTest {
 protected:
  static Ref<MainMenuLoader> loader() { return SceneManager::FindComponent<MainMenuLoader>(); }

  // The tests compare pictures by id, since the tiles themselves are made anew on each visit.
  static std::vector<int> Ids(const PuzzleButtons& tiles) {
    std::vector<int> ids;
    for (const Ref<PuzzleButton>& tile : tiles) ids.push_back(tile->idPuzzleOnScene);
    return ids;
  }

  /// Leaves the menu and comes back, as from a picture.
  void ReenterMenu() {
    const Ref<MainMenuLoader> before = loader();
    AppLoader::LoadLevel("MainMenu");
    // The old and the new scene have the same name, so the test waits until the old loader is
    // gone. Otherwise AwaitScene could be content with the menu that is being left.
    ASSERT_TRUE(RunUntil([&] { return !before; }));
    AwaitScene(Scenes::MainMenu);
  }

  // Counts nodes by their own switch, whether or not a parent is hidden.
  static int ShownCount(const std::vector<Ref<Node>>& nodes) {
    return static_cast<int>(
        std::ranges::count_if(nodes, [](const Ref<Node>& node) { return node->active_self(); }));
  }
};

TEST(GradeTable, AnIdOutsideItReadsAsNoGradeAndChangesNothing) {
  // 499 is the last id that the table holds. It gets a grade first, to show below that writes just
  // past the end leave it alone.
  AppLoader::SetPuzzleGrade(499, 2);
  for (const int id : {-1, 500, 100000}) {
    AppLoader::SetPuzzleGrade(id, 3);
    EXPECT_EQ(AppLoader::PuzzleGrades(id), 0) << id;
  }
  EXPECT_EQ(AppLoader::PuzzleGrades(499), 2);
}

TEST_F(Menu, PutsPopularPicturesFirstInTheirGroupOnceEachAndRemembersTheFirstUnstarted) {
  LaunchToMenu();
  // Nothing is started on a first launch, so this is the order before popularity or progress
  // changes it.
  const std::vector<int> order = Ids(loader()->m_NotStartedButtons);
  ASSERT_GE(order.size(), 6U);
  // The last tile is the finished one, so that taking it out does not shift the others.
  const int finished = order.back();
  JsonPartData done;
  done.isComplete = true;
  done.Save(JsonPartData::Key(finished, "Dorla"));
  // A repeated name, a name of no picture, and a last line without its line feed, which does not count.
  Preferences::SetString(MainAnalytic::kPopularityKey,
                         fmt::format("Dorla{0}\nDorla{1}\n Dorla{0} \nDorla999\nDorla{2}\nDorla{3}", order[3],
                                     order[2], finished, order[4]));

  ReenterMenu();
  const std::vector<int> shown = Ids(loader()->m_PuzzleButtons);
  const std::vector<int> unstarted = Ids(loader()->m_NotStartedButtons);
  // Each popular picture changes places with the tile at the next front position. From 0 1 2 3,
  // picture 3 goes first and gives 3 1 2 0, then picture 2 goes second and gives 3 2 1 0. So the
  // third is number 1, not number 0. Had the repeated name or the unfinished last line counted,
  // another picture would stand there.
  EXPECT_EQ(std::vector(unstarted.begin(), unstarted.begin() + 3),
            (std::vector{order[3], order[2], order[1]}));
  // The finished picture is in the popular list too, but popularity only orders tiles within their
  // group, so it stays at the end.
  EXPECT_EQ(Ids(loader()->m_CompletedButtons), std::vector{finished});
  EXPECT_EQ(shown.back(), finished);
  EXPECT_EQ(std::vector(shown.begin(), shown.begin() + std::ssize(unstarted)), unstarted);
  // The keys RateDorla0 to RateDorla2 hold the ids of the first three unstarted tiles in their new
  // order.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Preferences::GetInt(fmt::format("RateDorla{}", i)), unstarted[i]);
}

/// Adds two bare scenes. The back key of the first leads to the menu.
class BackKeyScene : public support::GameTest {
 protected:
  void Install(Application& app) override {
    GameTest::Install(app);
    // Only the enum target is set here. A test sets the scene name on top of it to see which of
    // the two wins.
    app.AddScene("Corner", [](Scene& scene) {
      scene.AddRoot("Back").Add<SwitchBackToScene>().target_scene = Scenes::MainMenu;
    });
    app.AddScene("Elsewhere", [](Scene&) {});
  }

  /// Goes to the first, and returns its back key.
  SwitchBackToScene& VisitCorner() {
    SceneLoader::SwitchToScene("Corner");
    // The name alone is not enough, since the load may still be under way.
    if (!RunUntil(
            [] { return SceneLoader::GetCurrentSceneName() == "Corner" && !SceneLoader::IsLoadingLevel(); }))
      throw std::runtime_error("Stuck on the way to the corner");
    return *SceneManager::FindComponent<SwitchBackToScene>();
  }
  // Gives the name of the scene that the key led to, or "Corner" if nothing happened within 2
  // seconds. Staying is a valid answer, so the result of RunUntil is not checked.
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
  // Now the component has both a name and an enum target, and the name must win.
  VisitCorner().sceneName = "Elsewhere";
  EXPECT_EQ(AfterTheBackKey(), "Elsewhere");
  // An inactive node does not hear the key, so the wait runs out and the scene stays.
  VisitCorner().node().SetActive(false);
  EXPECT_EQ(AfterTheBackKey(), "Corner");
}

TEST_F(Menu, AFilterShowsExactlyItsTilesAndJumpsToTheTop) {
  LaunchToMenu();
  const PuzzleButtons& tiles = PuzzleButtonsManager::instance()->puzzleButtons();
  ASSERT_GE(tiles.size(), 3U);
  PuzzleButton& started = *tiles[0];
  PuzzleButton& finished = *tiles[1];
  // The states are set on the tiles themselves, without saved paintings. A finished picture also
  // counts as in progress, so the filter for started ones has to leave it out by its other flag.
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
  // Every tile is checked for every filter, so tiles hidden by one filter must come back under the
  // next.
  for (const auto& c : cases) {
    // Starts each case at the bottom, 0, so that the jump to the top, 1, can be seen.
    gallery.SetVerticalNormalizedPosition(0);
    ColouringMainMenu::FilterClick(c.filter);
    for (const Ref<PuzzleButton>& tile : tiles) {
      EXPECT_EQ(tile->node().active_self(), c.shown(*tile))
          << NameOf(c.filter) << " " << tile->idPuzzleOnScene;
    }
    EXPECT_FLOAT_EQ(gallery.normalized_position().y, 1) << NameOf(c.filter);
  }
}

TEST_F(Menu, PutsStartedPicturesFirstAndFinishedOnesLastWithTheirStars) {
  LaunchToMenu();
  const std::vector<int> holder = Ids(PuzzleButtonsManager::instance()->puzzleButtons());
  ASSERT_GE(holder.size(), 8U);
  EXPECT_EQ(Ids(loader()->m_NotStartedButtons), holder) << "nothing is started yet";
  EXPECT_EQ(loader()->m_InProgressText->text, "0");
  const int started = holder[4];
  const int finished = holder[1];
  // An empty record is enough: a picture counts as started once it has one.
  JsonPartData().Save(JsonPartData::Key(started, "Dorla"));
  JsonPartData done;
  done.isComplete = true;
  done.Save(JsonPartData::Key(finished, "Dorla"));

  ReenterMenu();
  EXPECT_EQ(Ids(loader()->m_InProgressButtons), std::vector{started});
  EXPECT_EQ(loader()->m_InProgressText->text, "1");
  // Each started tile changes places with the one at the front, and the finished ones sink to the end.
  const std::vector<int> unstarted = Ids(loader()->m_NotStartedButtons);
  ASSERT_EQ(unstarted.size(), holder.size() - 2);
  // With tiles 0 to 7, number 4 started and number 1 finished, the started one changes places with
  // the front: 4 1 2 3 0 5 6 7. Number 1 then sinks to the end, which leaves 2 3 0 5 6 7
  // unstarted.
  EXPECT_EQ(std::vector(unstarted.begin(), unstarted.begin() + 5),
            (std::vector{holder[2], holder[3], holder[0], holder[5], holder[6]}));
  EXPECT_EQ(Ids(loader()->m_CompletedButtons), std::vector{finished});
  EXPECT_EQ(Ids(loader()->m_PuzzleButtons).back(), finished);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Preferences::GetInt(fmt::format("RateDorla{}", i)), unstarted[i]);

  // The tutorial's tile leads, hidden now, and the tiles follow in their order.
  Node& grid = *loader()->m_TutorialButton->parent();
  EXPECT_EQ(&grid.child(0), loader()->m_TutorialButton.get());
  EXPECT_FALSE(loader()->m_TutorialButton->active_self());
  EXPECT_EQ(Preferences::GetInt(MenuTutorial::kKey), MenuTutorial::kMenuSeenSince);
  // The tutorial's tile is child 0 of the grid, so tile k is child k + 1.
  for (int k = 0; k < std::ssize(loader()->m_PuzzleButtons); ++k) {
    EXPECT_EQ(&grid.child(k + 1), &loader()->m_PuzzleButtons[k]->node()) << k;
  }

  // A tile far from the view has its stars and lock made only once it comes near, as its state is by then.
  for (const Ref<PuzzleButton>& tile : loader()->m_PuzzleButtons) {
    // Dressing each tile by hand spares the test from scrolling to it.
    tile->Dress();
    // The backgrounds show how many stars a picture can earn, and the icons on top show those
    // earned, which only a finished picture has.
    EXPECT_EQ(ShownCount(tile->rewardBackGrounds), tile->grade()) << tile->idPuzzleOnScene;
    EXPECT_EQ(ShownCount(tile->rewardIcons), tile->idPuzzleOnScene == finished ? tile->grade() : 0)
        << tile->idPuzzleOnScene;
    // The finished picture is still marked as in progress; only its other flag tells it apart.
    EXPECT_EQ(tile->isInProgress, tile->idPuzzleOnScene == started || tile->idPuzzleOnScene == finished);
    EXPECT_FALSE(tile->IsLock()) << "every grade is open";
    EXPECT_FALSE(tile->closeButtonImage);
  }

  // With two pictures left to start, only two are remembered.
  for (const int id : holder) {
    // The finished picture gets a fresh record as well, which makes it a started one again.
    if (id != holder[2] && id != holder[3]) JsonPartData().Save(JsonPartData::Key(id, "Dorla"));
  }
  // The visit before left a third id here. It is removed so that a key found below could only come
  // from this visit.
  Preferences::DeleteKey("RateDorla2");
  ReenterMenu();
  // Many tiles have changed places by now, so the order of the two is left open.
  EXPECT_THAT((std::vector{Preferences::GetInt("RateDorla0"), Preferences::GetInt("RateDorla1")}),
              testing::UnorderedElementsAre(holder[2], holder[3]));
  EXPECT_FALSE(Preferences::HasKey("RateDorla2"));
  EXPECT_EQ(Preferences::GetInt(MenuTutorial::kKey), MenuTutorial::kMenuSeenSince);
}

// Most of a long gallery is never seen, so a started tile reads its thumbnail only as it comes near the view.
TEST_F(Menu, ShowsTheThumbnailsOfTheTilesInViewAndOfTheOthersAsTheyAreScrolledTo) {
  SetDrawing(host::Rasterise::OnDemand);
  OpenPicture(kSmallPicture);
  PaintParts(1);
  RunFor(1);
  // One real painting is saved under the id of every picture, so that each tile is started and has
  // a thumbnail to show.
  const std::string painting = Preferences::GetString(JsonPartData::Key(kSmallPicture, "Dorla"));
  for (const CatalogueEntry& picture : LoadCatalogue())
    Preferences::SetString(JsonPartData::Key(picture.id, "Dorla"), painting);
  ReenterMenu();

  const Ref<ScrollRect> scroll = PuzzleButtonsManager::instance()->_scrollRect;
  const Rect view = scroll->node().rect().world_rect();
  // A tile that is only partly inside the view counts as in view.
  const auto in_view = [&view](const Ref<PuzzleButton>& tile) {
    return view.Overlaps(tile->node().rect().world_rect());
  };
  const auto shows_thumbnail = [](const Ref<PuzzleButton>& tile) {
    return tile->isInProgress && tile->imageButton->override_sprite != nullptr;
  };
  const PuzzleButtons& tiles = PuzzleButtonsManager::instance()->puzzleButtons();
  // Finds the lowest tile, by the largest negated top edge: of tops at 300, 100 and -900 the
  // negated values are -300, -100 and 900, so the last is chosen.
  const auto last = std::ranges::max(
      tiles, {}, [](const Ref<PuzzleButton>& tile) { return -tile->node().rect().world_rect().max.y; });
  // The gap between the view and the last tile must be more than one height of the view, or the
  // tile might be loaded ahead of time and the checks below would prove nothing.
  ASSERT_GT(view.min.y - last->node().rect().world_rect().max.y, view.height());  // beyond the reach
  for (const Ref<PuzzleButton>& tile : tiles) {
    // Reads as "if in view, then it shows its thumbnail"; tiles just outside may go either way.
    EXPECT_TRUE(!in_view(tile) || shows_thumbnail(tile)) << tile->idPuzzleOnScene;
  }
  EXPECT_FALSE(shows_thumbnail(last));
  EXPECT_FALSE(last->dressed());
  for (const Ref<PuzzleButton>& tile : tiles) EXPECT_TRUE(!in_view(tile) || tile->dressed());
  EXPECT_FALSE(PuzzleButtonsManager::instance()->busy()) << "though every tile near the view shows its own";

  scroll->SetVerticalNormalizedPosition(0);
  // One step is enough to dress the tiles that came near, but not to read all their thumbnails,
  // which are spread over later frames.
  Step();
  EXPECT_TRUE(PuzzleButtonsManager::instance()->busy()) << "with thumbnails ahead still to show";
  EXPECT_TRUE(last->dressed());
  RunFor(0.5f);
  EXPECT_TRUE(shows_thumbnail(last));
  EXPECT_FALSE(PuzzleButtonsManager::instance()->busy());

  // Alone in progress, the same picture moves to the front when the gallery opens, and shows at once.
  const int alone = last->idPuzzleOnScene;
  // With the other records gone, the picture whose tile was last is the only started one.
  for (const CatalogueEntry& picture : LoadCatalogue())
    if (picture.id != alone) Preferences::DeleteKey(JsonPartData::Key(picture.id, "Dorla"));
  ReenterMenu();
  const PuzzleButtons& reopened = PuzzleButtonsManager::instance()->puzzleButtons();
  const auto first =
      std::ranges::find(reopened, alone, [](const Ref<PuzzleButton>& tile) { return tile->idPuzzleOnScene; });
  ASSERT_NE(first, reopened.end());
  EXPECT_TRUE(in_view(*first));
  // No time was given after the menu opened, so this thumbnail must have been read while opening
  // and not in a later frame.
  EXPECT_TRUE(shows_thumbnail(*first));
}

TEST_F(Menu, AGradeFollowsTheSettingsButASummerEventPictureHasThresholdsOfItsOwn) {
  LaunchToMenu();
  const GlobalSettings& settings = AppLoader::globalSettings();
  // With a setting of 31 or less, a summer picture with 31 layers could reach a higher grade by
  // the common thresholds too. Above it, 23 to 31 layers would be grade 1 by the settings, so
  // grades 2 and 3 there can only come from the event's own.
  ASSERT_GT(settings.twoStarFragments, 31) << "or the event's own thresholds would not show";
  const int two = settings.twoStarFragments;
  const int three = settings.threeStarFragments;
  // Each threshold is tried one below and at its value, such as 22 and 23 layers for the second
  // grade.
  const struct {
    FilterImage category;
    int layers;
    int grade;
  } cases[] = {
      {FilterImage::Food, two - 1, 1},      {FilterImage::Food, two, 2},
      {FilterImage::Food, three - 1, 2},    {FilterImage::Food, three, 3},
      {FilterImage::SummerEvent, 22, 1},    {FilterImage::SummerEvent, 23, 2},
      {FilterImage::SummerEvent, 30, 2},    {FilterImage::SummerEvent, 31, 3},
      {FilterImage::SummerEvent, three, 3},
  };
  PuzzleButton& tile = *PuzzleButtonsManager::instance()->puzzleButtons().front();
  for (const auto& c : cases) {
    // The category is passed in and the layer count written over, so one tile serves for all
    // cases.
    tile.deParserBase.layer_count = c.layers;
    EXPECT_EQ(tile.CalculateGrade(c.category), c.grade) << NameOf(c.category) << " " << c.layers;
  }
  // The painting scene reads them for its stars.
  for (const Ref<PuzzleButton>& each : PuzzleButtonsManager::instance()->puzzleButtons()) {
    // The menu fills this table for every tile when it opens.
    EXPECT_EQ(AppLoader::PuzzleGrades(each->idPuzzleOnScene), each->grade());
  }
}

TEST_F(Menu, ATileIgnoresPressesUnderTheFirstRunLockAndOnlyReportsThemUnderItsGradeLock) {
  LaunchToMenu();
  PuzzleButton& tile = *PuzzleButtonsManager::instance()->puzzleButtons().front();
  const int id = tile.idPuzzleOnScene;
  int locked_presses = 0;
  ColouringMainMenu::onClickLockPuzzle() += {this, [&locked_presses] { ++locked_presses; }};
  // Tells whether the click began to load a scene.
  const auto press = [&tile] {
    tile.Click();
    return SceneLoader::IsLoadingLevel();
  };

  // SetLock is the lock of the first run and ChangeLockState that of the grade. With both on, the
  // first must win, and the press is not even reported.
  tile.SetLock(true);
  tile.ChangeLockState(true);
  EXPECT_FALSE(press());
  EXPECT_EQ(locked_presses, 0);
  tile.SetLock(false);
  // Now only the grade lock is left: the press is reported, but no scene loads and nothing is
  // counted as opened.
  EXPECT_FALSE(press());
  EXPECT_EQ(locked_presses, 1);
  EXPECT_FALSE(Preferences::HasKey(PuzzleButton::kOpenedCountKey));

  // Gives a grade from 1 to 3 that is never the tile's own: 1 becomes 2, 2 becomes 3 and 3 becomes
  // 1.
  tile.PuzzleOpen(tile.grade() % 3 + 1);
  EXPECT_TRUE(tile.IsLock()) << "another grade";
  tile.PuzzleOpen(tile.grade());
  // Opening the tile's own grade removed the lock, so this press loads the picture.
  EXPECT_TRUE(press());
  tile.Click();  // refused, since the first opening is under way
  EXPECT_EQ(TakeLogged("a scene change is under way"), 1);
  EXPECT_EQ(locked_presses, 1);
  // The refused second click was not counted.
  EXPECT_EQ(Preferences::GetInt(PuzzleButton::kOpenedCountKey), 1);
  AwaitScene(Scenes::Dorla);
  EXPECT_EQ(AppLoader::CurrentIdPuzzle(), id);
}

TEST_F(Menu, ACatalogueEntryWithoutItsRegionsCostsOnlyItsOwnTile) {
  LaunchToMenu();
  const auto tiles = [] { return Ids(PuzzleButtonsManager::instance()->puzzleButtons()); };
  // Taken before the change, for comparison with what is left after it.
  const std::size_t shipped = tiles().size();
  Json pictures = Resources::LoadSettings("Tintaro/Catalogue").at("pictures");
  const int gone = pictures.at(1).at("id");
  // The second entry is spoilt, so there are good ones before and after it: the reader has to skip
  // it and go on.
  pictures[1].erase("regions");
  Configure("Tintaro/Catalogue", WriteJson({{"pictures", pictures}}));
  LaunchToMenu();
  // The loss of the tile must be logged, and only once.
  EXPECT_EQ(TakeLogged("is left out"), 1);
  EXPECT_EQ(tiles().size(), shipped - 1);
  EXPECT_THAT(tiles(), testing::Not(testing::Contains(gone)));
}

TEST_F(Menu, TheTabThatLosesTheChoiceClicksAndTheSwitchTurnsBetweenStartedAndFinished) {
  LaunchToMenu();
  const GlobalSettings& settings = AppLoader::globalSettings();
  const std::vector<Ref<MenuButton>> tabs = SceneManager::FindComponents<MenuButton>();
  ASSERT_GE(tabs.size(), 2U);
  MenuButton& all = *tabs[0];
  MenuButton& other = *tabs[1];
  ASSERT_EQ(all.m_ButtonType, FilterImage::All);
  // Checks on the way that the colour of the text agrees with the mark of the choice.
  const auto chosen = [&settings](const MenuButton& tab) {
    const bool lit = tab.m_ImageSelected->active_self();
    EXPECT_EQ(tab.m_Text->color, lit ? settings.activeCategoryColor : settings.unactiveCategoryColor);
    return lit;
  };
  // StopSound returns how many sounds it stopped. So each call also clears the clicks so far, and
  // the next one hears only newer ones.
  const auto clicked = [] { return AudioController::StopSound("Button - Click", StreamGroup::FX) > 0; };
  ASSERT_TRUE(chosen(all));
  ASSERT_FALSE(clicked());

  Tap(other.node());
  EXPECT_TRUE(chosen(other));
  EXPECT_FALSE(chosen(all));
  EXPECT_TRUE(clicked());
  // Tapping the tab that is already chosen takes the choice from nobody, so it makes no sound.
  Tap(other.node());
  EXPECT_TRUE(chosen(other));
  EXPECT_FALSE(clicked()) << "no tab lost the choice";

  Tap(SceneManager::FindComponent<StateMenuButton>()->node());  // one's own pictures
  // The exact count matters here: several tabs hear of the change, but only the one that was lit
  // may click.
  EXPECT_EQ(AudioController::StopSound("Button - Click", StreamGroup::FX), 1) << "one tap, one click";
  EXPECT_FALSE(chosen(other));
  Step();
  // Looked up only now, after a step, since the switch belongs to the view that the tap opened.
  const Ref<MyFeedButton> feed = SceneManager::FindComponent<MyFeedButton>();
  ASSERT_TRUE(feed);
  const auto side = [&](MyFeedButtonState state) {
    const bool finished = state == MyFeedButtonState::Completed;
    EXPECT_EQ(feed->m_State, state);
    EXPECT_EQ(feed->m_Image->sprite, finished ? feed->m_CompletedButton : feed->m_InProgressButton);
    EXPECT_EQ(feed->m_CompletedText->color,
              finished ? settings.inProgressActiveColor : settings.inProgressUnActiveColor);
    EXPECT_EQ(feed->m_InProgressText->color,
              finished ? settings.inProgressUnActiveColor : settings.inProgressActiveColor);
  };
  side(MyFeedButtonState::InProgress);
  // The handler holds the counter by value as a shared pointer, so the counter lives for as long
  // as the handler does.
  const auto told = std::make_shared<int>();  // that the finished pictures are asked for
  ColouringMainMenu::onCompletedClick() += {this, [told] { ++*told; }};
  for (const MyFeedButtonState next : {MyFeedButtonState::Completed, MyFeedButtonState::InProgress}) {
    Tap(feed->node());
    side(next);
    EXPECT_TRUE(clicked());
    // Only the turn to the finished pictures is announced that way, so the count stays at 1 after
    // the turn back.
    EXPECT_EQ(*told, 1) << "after the turn to " << static_cast<int>(next);
  }
}

TEST_F(Menu, TheTabsSlideBackAWhileAfterAScrollUnlessAFilterIsChosenMeanwhile) {
  LaunchToMenu();
  ScrollViewReturner& returner = *SceneManager::FindComponent<ScrollViewReturner>();
  Node& row = *returner.m_TargetContent;
  const Vec2 strip = CentreOf(*row.parent());
  const auto scroll_away = [&] {
    // Drags 300 to the left along the strip that holds the tabs.
    Drag(strip + Vec2(150, 0), strip - Vec2(150, 0));
    RunFor(2.5f);  // till it comes to rest
    return row.local_position().x;
  };

  const float away = scroll_away();
  // Makes sure that the row really moved, or its return to 0 would prove nothing.
  ASSERT_LT(away, -100);
  RunFor(2);
  EXPECT_NEAR(row.local_position().x, away, 10) << "too soon";
  // 4.5 seconds after the drag the row was still away; after 6.5 it must be back at its start.
  RunFor(2);
  EXPECT_NEAR(row.local_position().x, 0, 0.5f);

  const float again = scroll_away();
  ColouringMainMenu::FilterClick(FilterImage::All);
  // Longer than the row needed to return before, so a return that was still pending would show.
  RunFor(7);
  EXPECT_NEAR(row.local_position().x, again, 10);
}

TEST_F(Menu, PlaysItsTuneOnEveryVisitUnlessThePlayerSilencedTheMusic) {
  using enum StreamGroup;
  LaunchToMenu();
  const std::string tune = AppLoader::globalSettings().mainMenuMusic;
  // Looks in the music group for the tune that the settings name.
  const auto playing = [&tune] { return AudioController::IsSoundPlaying(tune, MUSIC); };
  const auto muted = [] { return AudioController::GetGroup(MUSIC).IsMuted(); };
  EXPECT_TRUE(playing());
  OpenPicture(kSmallPicture);
  EXPECT_FALSE(playing());
  // A mute that the player did not choose must be lifted when the menu opens.
  AudioController::MuteStreams(MUSIC, true, false);  // as a scene of its own may
  ReenterMenu();
  EXPECT_FALSE(muted());
  EXPECT_TRUE(playing());

  Tap(*SceneManager::FindNode("SettingsPlace")->Find("Settings"));
  RunFor(1);
  for (const Ref<Audio::AudioToggle>& toggle : SceneManager::FindComponents<Audio::AudioToggle>()) {
    // Only the toggle for the music is tapped; the window may hold others.
    if (toggle->ToggleType == Audio::AudioToggle::Toggles::Music) Tap(toggle->node());
  }
  ASSERT_TRUE(muted());
  ReenterMenu();
  // The mute set through the toggle outlasts the reload, unlike the one made by the call above.
  EXPECT_TRUE(muted()) << "the player's own choice";
}

/// The very first visit.
class FirstRunMenu : public Menu {
 protected:
  // Set in the constructor, so that it holds before the test launches the game.
  FirstRunMenu() { first_run = true; }
};

TEST_F(FirstRunMenu, OnlyTheTutorialTileCanBePressedWhileAFingerTapsIt) {
  LaunchToMenu();
  // On a first run the loader leaves its lists empty, so the tiles are reached through the manager
  // below.
  EXPECT_TRUE(loader()->m_PuzzleButtons.empty()) << "nothing is put in order";
  const TutorialMenuManager& tutorial = *SceneManager::FindComponent<TutorialMenuManager>();
  EXPECT_FALSE(tutorial._puzzleButtonsScrollView->enabled());
  // The tabs are hidden, so the search has to include inactive nodes to find them.
  for (const Ref<MenuButton>& tab : SceneManager::FindComponents<MenuButton>(Search::IncludeInactive)) {
    EXPECT_FALSE(tab->node().active_in_hierarchy());
  }
  EXPECT_TRUE(RunUntil([] { return bool(SceneManager::FindComponent<Klemo_Tutorials::Finger>()); }, 1));

  // Clicks a picture's tile directly, past the scroll view that is switched off, to show that the
  // tile itself refuses.
  PuzzleButtonsManager::instance()->puzzleButtons().front()->Click();
  Step();
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_FALSE(Preferences::HasKey(PuzzleButton::kOpenedCountKey));
  EXPECT_FALSE(Preferences::HasKey(MenuTutorial::kKey));

  Tap(*tutorial.m_TutorialPosition);
  // The key is written at the tap, before the tutorial scene has loaded.
  EXPECT_EQ(Preferences::GetInt(MenuTutorial::kKey), MenuTutorial::kTilePressed);
  AwaitScene(Scenes::Tutorial);
}

}  // namespace
}  // namespace Tintaro
