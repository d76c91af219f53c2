/*
 * Ties each scene and template name to the function that builds it. Only function pointers are
 * handed over, so nothing is built here.
 */
#include "content/install.h"

#include "content/finger.h"
#include "content/init_scene.h"
#include "content/menu/main_menu_scene.h"
#include "content/menu/start_scene.h"
#include "content/no_internet_scene.h"
#include "content/painting/painting_scene.h"
#include "content/painting/palette.h"
#include "content/rate_me/rate_me_dialogue.h"
#include "content/service_overlays.h"
#include "finger_tutorial/finger_manager.h"
#include "framework/ui/service_fade.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "game/hud/color_button.h"
#include "integrations/rate_me/rate_me_module.h"
#include "integrations/rate_me/rate_me_offer.h"

namespace content {

void Install(Application& app) {
  // These names are plain literals, so renaming a scene means changing every place that spells its
  // name.
  app.AddScene("InitScene", &BuildInitScene);
  app.AddScene("StartScene", &BuildStartScene);
  app.AddScene("MainMenu", &BuildMainMenu);
  app.AddScene("Dorla", &BuildPaintingScene);
  app.AddScene("Tutorial", &BuildTutorialScene);
  app.AddScene("NoInternet", &BuildNoInternetScene);
  app.AddScene(RateMePlugin::RateMeOffer::kScene, &BuildRateMeScene);

  // Here the key is a constant declared by the class concerned, so a new value there reaches this
  // call by itself. A template builder such as `BuildFinger` fills a `Node`, whereas a scene
  // builder such as `BuildInitScene` fills a `Scene`.
  app.AddTemplate(Klemo::ServiceFade::kTemplate, &BuildFadeScreen);
  app.AddTemplate(Klemo::WarningPanel::kTemplate, &BuildWarningPanel);
  app.AddTemplate(Klemo::ServiceMessage::kTemplate, &BuildServiceMessage);
  app.AddTemplate(Klemo_Tutorials::FingerManager::kTemplatePath, &BuildFinger);
  app.AddTemplate(Tintaro::ColorButton::kTemplate, &BuildColorButton);
  app.AddTemplate(RateMePlugin::RateMeModule::kTemplate, &BuildRateMeCanvas);
}

}  // namespace content
