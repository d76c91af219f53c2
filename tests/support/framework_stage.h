#pragma once

#include "content/init_scene.h"
#include "content/service_overlays.h"
#include "framework/install.h"
#include "framework/ui/service_fade.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "support/app_test.h"

namespace support {

/// The framework on the shipped start-up scene, fade and panels, switching between two empty scenes:
/// "MainMenu", the first, and "Game". Only the executables that link the content can use it.
class FrameworkStage : public AppTest {
 protected:
  FrameworkStage() {
    Configure("ProjectSettings",
              R"({"first_scene_name": "MainMenu", "asset_bundle_storage_enabled": false})");
  }

  void Install(platform::Application& app) override {
    Klemo::Install(app);
    app.AddScene("InitScene", &content::BuildInitScene);
    app.AddTemplate(Klemo::ServiceFade::kTemplate, &content::BuildFadeScreen);
    app.AddTemplate(Klemo::ServiceMessage::kTemplate, &content::BuildServiceMessage);
    app.AddTemplate(Klemo::WarningPanel::kTemplate, &content::BuildWarningPanel);
    for (const char* name : {"MainMenu", "Game"}) app.AddScene(name, [](platform::Scene&) {});
  }
};

}  // namespace support
