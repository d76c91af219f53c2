/*
 * Drives the game for the tests: installs it, brings it to a scene, and reaches into the open
 * picture. OpenPicture launches the game if needed, asks for the level and waits in AwaitScene,
 * after which puzzle() and the helpers built on it can be used. Parts are painted either by touch
 * with TapPart or directly with PaintParts.
 */
#include "game_support/game_test.h"

#include "app/install_game.h"
#include "game/core/app_loader.h"
#include "game/core/hub.h"
#include "game/core/scene_loader.h"
#include "game/painting/point_controller.h"
#include "game/painting/puzzle_controller.h"
#include "platform/ports/preferences.h"

namespace support {

using namespace Tintaro;

void GameTest::Install(Application& app) {
  app::InstallGame(app);
  if (!first_run) Preferences::SetInt("IsMenuTutorialShowed", 1);
}

void GameTest::LaunchToMenu() {
  Launch();
  AwaitScene(Scenes::MainMenu);
}

void GameTest::AwaitScene(Scenes scene) {
  // Both conditions are needed: the current scene must be the wanted one and no level may still be
  // loading.
  if (!RunUntil(
          [scene] { return SceneLoader::GetCurrentScene() == scene && !SceneLoader::IsLoadingLevel(); })) {
    throw std::runtime_error(
        fmt::format("Stuck in {} on the way to {}", SceneLoader::GetCurrentSceneName(), NameOf(scene)));
  }
  RunFor(SceneLoader::transition_duration() + 0.1f);
}

void GameTest::OpenPicture(int id, Scenes scene) {
  if (!running()) LaunchToMenu();
  AppLoader::LoadLevel(NameOf(scene), id, true);
  AwaitScene(scene);
}

Puzzle& GameTest::puzzle() { return *PuzzleController::instance()->currentPuzzle; }

int GameTest::PartsLeft() {
  int count = 0;
  // A painted part leaves its group's list, so the sizes add up to the parts still to paint.
  for (const ColouringPartMassive& group : puzzle().colouringParts) count += std::ssize(group.parts);
  return count;
}

std::optional<JsonPartData> GameTest::Record(int id, Scenes scene) {
  return JsonPartData::Load(JsonPartData::Key(id, NameOf(scene)));
}

void GameTest::Select(ColouringPartMassive& group) { Tintaro::ChangeColouringPart(group); }

Vec2 GameTest::PlaceOf(const PuzzlePart& part) {
  return Camera::main()->WorldToScreen(part.text->node().position());
}

void GameTest::TapPart(const PuzzlePart& part) {
  Tap(PlaceOf(part));
  RunFor(2 * PointController::TapDelay);
}

void GameTest::PaintParts(int count) {
  for (int i = 0; i < count; ++i) {
    // Looked up anew in each round because painting changes which group is unfinished. The result
    // is used unchecked, so count must not exceed PartsLeft().
    ColouringPartMassive& next = *puzzle().FirstUnfinishedGroup();
    Select(next);
    next.parts.front()->Paint();
    Step();
  }
}

}  // namespace support
