#include "content/menu/start_scene.h"

#include "content/menu/decoration.h"
#include "game/core/scene_loader.h"
#include "game/records/main_analytic.h"
#include "menu/reminder.h"
#include "platform/core/time.h"

namespace content {

using namespace theme;

namespace {

/// Seconds of real time for which the start screen is seen in full before the game moves on.
constexpr float kShownSeconds = 1.5f;

/// Lets the start screen be seen once the fade has lifted, and then decides where the game goes.
class ShowThenStart final : public Component {
 private:
  void OnFrame() override {
    if (started_ || Klemo::SceneLoader::IsLoadingLevel()) return;
    shown_for_ += Time::unscaled_delta();
    if (shown_for_ < kShownSeconds) return;
    started_ = true;
    node().Add<Tintaro::NotificationHandler>();
  }

  float shown_for_ = 0;
  bool started_ = false;
};

void AddSky(Node& canvas) {
  Plate(canvas, "Sky", kSky);
  Cloud(canvas, kTopLeft, {30, -110}, 220);
  Cloud(canvas, kTopRight, {-20, -230}, 170);
  Cloud(canvas, kLeft, {-30, -60}, 150);
}

void AddBrand(Node& canvas) {
  Node& brand = Place(Group(SafeArea(canvas), "Brand"), kCentre, {0, 270}, {});
  Rays(brand, 900, kWhite.WithAlpha(0.6f));
  Resize(Picture(brand, "Logo", "ui/logo"), {340, 302});
  Place(Wordmark(brand, 124), kCentre, {0, -220});
  Place(Caption(brand, "Tagline", "start_tagline", "Colour by numbers", kButtonFont, kVioletShade), kCentre,
        {0, -315}, {640, 56});
}

void AddMeadow(Node& canvas) {
  constexpr Color kGrass = Color::Hex(0x8FD67A);
  constexpr float kGrassHeight = 190;

  Image& grass = Dock(Plate(canvas, "Meadow", kGrass), kBottom, kGrassHeight);
  Dock(Picture(grass, "Hills", "menu/hills"), kBottom, 150, kGrassHeight - 4).preserve_aspect = false;
  Place(WavingDorla(grass, 1.1f), kBottom, {-160, 100});
  Place(Picture(grass, "Quillo", "characters/quillo"), kBottom, {170, 92});
}

}  // namespace

void BuildStartScene(Scene& scene) {
  MainCamera(scene, kSky);
  Node& canvas = ScreenCanvas(scene, "Canvas");
  AddSky(canvas);
  AddBrand(canvas);
  AddMeadow(canvas);

  scene.AddRoot("MainAnalytic").Add<Tintaro::MainAnalytic>();
  // To the gallery, or straight to a picture when the reminder opened the game.
  scene.AddRoot("Start").Add<ShowThenStart>();
}

}  // namespace content
