/*
 * Finds the gallery's tiles by their paths in the scene and works them by touch alone. A tile is
 * awaited, dragged towards the gallery's middle until it can be tapped, and then tapped; a missing
 * list of tiles or one that stays out of reach ends in a `Failure`.
 */
#include "playtest/gallery.h"

#include "game/core/scenes.h"
#include "menu/gallery/puzzle_button.h"
#include "platform/scene/scene_manager.h"

namespace playtest {
namespace {

constexpr int kMostSwipes = 20;
constexpr float kSwipeSeconds = 0.6f;
constexpr float kSettleSeconds = 1;
/// Of the screen's height, so that a swipe from the gallery's middle stays within it.
constexpr float kLongestSwipe = 0.25f;

}  // namespace

std::vector<int> GalleryPictures() {
  const Ref<Node> tiles = Phone::Look("Page/Tiles");
  if (!tiles) throw Failure("The gallery shows no tiles");
  std::vector<int> ids;
  for (const Ref<Tintaro::PuzzleButton>& tile : tiles->GetAllInChildren<Tintaro::PuzzleButton>()) {
    if (!tile->isChellangeButton) ids.push_back(tile->idPuzzleOnScene);
  }
  return ids;
}

Node& BringTileIntoReach(Phone& phone, const std::string& tile) {
  const std::string path = "Tiles/" + tile;
  phone.Await("the tile " + tile, [&path] { return bool(Phone::Look(path)); });
  Node& gallery = *Phone::Look("SafeArea/Gallery");
  // The tile is tested before the swipes are counted, so it gets one more look after the last
  // swipe.
  for (int swipe = 0; !Phone::CanTap(*Phone::Look(path)); ++swipe) {
    if (swipe == kMostSwipes) throw Failure("The tile " + tile + " stays out of reach");
    const Vec2 middle = Phone::CentreOf(gallery);
    const float reach = static_cast<float>(Screen::height()) * kLongestSwipe;
    // At a height of 1280 the reach is 320: a tile 500 below the middle gives a shift of 320, not
    // 500.
    const float shift = std::clamp(middle.y - Phone::CentreOf(*Phone::Look(path)).y, -reach, reach);
    phone.Drag(middle, middle + Vec2(0, shift), kSwipeSeconds);
    phone.Wait(kSettleSeconds);
  }
  return *Phone::Look(path);
}

void OpenTile(Phone& phone, const std::string& tile) { phone.TapOn(BringTileIntoReach(phone, tile)); }

void GoHome(Phone& phone) {
  phone.TapOn("Bottom Bar/Home");
  phone.AwaitScene(Klemo::Scenes::MainMenu);
}

}  // namespace playtest
