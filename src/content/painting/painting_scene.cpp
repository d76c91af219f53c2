/*
 * Assembles the painting scene and its tutorial variant from the same pieces. SetStage creates the
 * cameras, the canvas and the shared nodes and packs references to them into a PaintingScene;
 * Build then passes that to each piece in turn, and the pieces add to it. The order matters, since
 * some steps look up what earlier ones left on the stage. The struct is gone when Build returns,
 * so a piece may keep the nodes it refers to but not the stage itself.
 */
#include "content/painting/painting_scene.h"

#include "content/painting/bonus.h"
#include "content/painting/booster_screen.h"
#include "content/painting/booster_tools.h"
#include "content/painting/finish_panel.h"
#include "content/painting/palette.h"
#include "content/painting/picture_world.h"
#include "content/painting/stars_panel.h"
#include "content/painting/top_bar.h"
#include "game/core/scene_sounds.h"
#include "game/hud/back_key.h"
#include "game/hud/tutorial_game_manager.h"
#include "game/hud/ui_controller.h"
#include "game/records/analytic_game.h"

namespace content {

using namespace Tintaro;

namespace {

Camera& AddInterfaceCamera(Scene& scene) {
  Camera& camera = scene.AddRoot("Interface Camera").Add<Camera>();
  camera.orthographic_size = PaintingScene::kInterfaceOrthoSize;
  camera.depth = PaintingScene::kInterfaceDepth;
  camera.culling_mask = 1u << PaintingScene::kInterfaceLayer;
  // It draws after the picture's camera, at depth 10 against 0, and must not clear, or it would
  // wipe the picture.
  camera.clears = false;
  return camera;
}

Node& AddInterface(Scene& scene, Camera& camera) {
  Node& node = ScreenCanvas(scene, "Canvas");
  node.layer = PaintingScene::kInterfaceLayer;
  Canvas& canvas = *node.Get<Canvas>();
  canvas.render_mode = RenderMode::ScreenSpaceCamera;
  canvas.world_camera = camera;
  return node;
}

PaintingScene SetStage(Scene& scene, bool is_tutorial) {
  Camera& picture_camera = AddPictureCamera(scene);
  Camera& interface_camera = AddInterfaceCamera(scene);
  Node& logic = scene.AddRoot("Logic");
  Node& canvas = AddInterface(scene, interface_camera);
  // Created before the safe area, and so drawn below the controls.
  Node& effects = Group(canvas, "Effects");
  Node& safe_area = SafeArea(canvas);
  return {.scene = scene,
          .is_tutorial = is_tutorial,
          .picture_camera = picture_camera,
          .interface_camera = interface_camera,
          .logic = logic,
          .canvas = canvas,
          .effects = effects,
          .in_game = Group(safe_area, "In Game"),
          .finish = Group(safe_area, "Finish"),
          .buttons = logic.Add<BasicUIButtons>()};
}

/// Returns what a button does to leave for the gallery.
Action<> AddWayOut(const PaintingScene& stage) {
  // The back key and the returned action share this one component, so both ways out lead to the
  // same target.
  AppLoaderChangeScene& way_out = stage.logic.Add<AppLoaderChangeScene>();
  way_out.m_Target = Scenes::MainMenu;
  PaintingBackKey& key = stage.logic.Add<PaintingBackKey>();
  key.buttons = stage.buttons;
  key.way_out = way_out;
  return {&way_out, &AppLoaderChangeScene::Action};
}

void AddTeacher(const PaintingScene& stage, Node& probe, Node& colours, Node& replay) {
  TutorialGameManager& teacher = stage.logic.Add<TutorialGameManager>();
  // The lamp and rescale buttons are read from the stage, so whatever sets them has to run before
  // this.
  teacher.m_LampButton = Hidden(*stage.buttons.m_TooltipButton);
  teacher.m_RescaleButton = stage.buttons.m_RescaleButton;
  teacher.m_VideoPlayButton = replay;
  teacher.m_Container = colours;
  teacher.m_PointController = probe;
}

/// Whichever control the player takes up, the finger that points at the palette goes away. The palette's own
/// buttons take it away by picking a colour. It goes before the control's own action, which may point at the
/// palette again, as the bucket does when no colour is picked.
void StopTheHintAtEveryControl(const PaintingScene& stage) {
  // The controller is added by AddPalette; without it this would dereference nothing.
  UIController& palette = *stage.logic.Get<UIController>();
  // Reaches only the buttons that exist now, including those switched off. A control added to
  // `in_game` later has to prepend the call itself.
  stage.in_game.ForEachInChildren<Button>(
      [&palette](Button& button) {
        button.on_click.Prepend({&palette, &UIController::OffTutorial});
      },
      Search::IncludeInactive);
}

void Build(Scene& scene, bool is_tutorial) {
  const PaintingScene stage = SetStage(scene, is_tutorial);
  const Action<> leave = AddWayOut(stage);
  AddEasel(stage);
  AddTopBar(stage, leave);
  // Comes after the top bar because the brush's ring is attached to a button there.
  AddBoosterTools(stage);
  Node& probe = AddProbe(scene);
  Node& colours = AddPalette(stage);
  Node& replay = AddFinishPanel(stage, leave);
  AddStars(stage);
  if (!is_tutorial) {
    AddBonus(stage);
    // Built after the other pieces and added straight to the canvas, so it covers the controls. In
    // the tutorial `m_BoosterScreen` isn't set here.
    stage.buttons.m_BoosterScreen = AddBoosterScreen(stage);
  }
  // Has to follow the palette and every piece that puts buttons into `in_game`.
  StopTheHintAtEveryControl(stage);
  stage.logic.Add<CottonSound>();
  stage.logic.Add<AnalyticGame>();
  if (is_tutorial) AddTeacher(stage, probe, colours, replay);
}

}  // namespace

void BuildPaintingScene(Scene& scene) { Build(scene, /*is_tutorial=*/false); }
void BuildTutorialScene(Scene& scene) { Build(scene, /*is_tutorial=*/true); }

}  // namespace content
