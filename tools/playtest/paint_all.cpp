/*
 * Launches the game once, then paints the tutorial and each gallery picture until its finish panel
 * shows, going home after each.
 */
#include "game/core/scenes.h"
#include "playtest/commands.h"
#include "playtest/gallery.h"
#include "playtest/painter.h"

namespace playtest {

using Klemo::Scenes;

void PaintAll(Phone& phone) {
  phone.Launch();
  phone.AwaitScene(Scenes::MainMenu);
  // One painter serves all the pictures, so its lamp, which works once, helps in one at most.
  Painter painter(phone);

  // The first run lets only the tutorial open.
  OpenTile(phone, "Tutorial");
  phone.AwaitScene(Scenes::Tutorial);
  painter.Paint();
  painter.AwaitFinish();
  GoHome(phone);
  fmt::print("Painted the tutorial\n");

  for (const int id : GalleryPictures()) {
    OpenTile(phone, "Tile" + std::to_string(id));
    phone.AwaitScene(Scenes::Dorla);
    painter.Paint();
    painter.AwaitFinish();
    GoHome(phone);
    fmt::print("Painted picture {}\n", id);
  }
}

}  // namespace playtest
