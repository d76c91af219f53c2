/*
 * Runs the game for tests that load bundles and turns what the callbacks deliver into plain text
 * to compare. `OpenMenu` has to come first, as it launches the game and waits for the main menu. A
 * test then hands `Receiver` to a load and calls `Await`, which runs the game until `received` is
 * filled or time is up.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "bundles/bundles_manager.h"
#include "bundles/install.h"
#include "content/service_overlays.h"
#include "framework/install.h"
#include "framework/scenes/scene_loader.h"
#include "framework/ui/service_fade.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "support/app_test.h"

namespace Klemo::AssetBundles {

using Loader = SceneManagement::SceneLoaderBase;

/// A game with the shipped settings and three empty scenes.
class BundleTest : public support::AppTest {
 protected:
  BundleTest() { Configure("ProjectSettings", R"({"first_scene_name": "MainMenu"})"); }

  void Install(Application& app) override {
    Klemo::Install(app);
    if (with_startup_hooks) AssetBundles::Install(app);
    app.AddTemplate(ServiceFade::kTemplate, &content::BuildFadeScreen);
    app.AddTemplate(ServiceMessage::kTemplate, &content::BuildServiceMessage);
    app.AddTemplate(WarningPanel::kTemplate, &content::BuildWarningPanel);
    for (const char* name : {"InitScene", "MainMenu", "Dorla"}) app.AddScene(name, [](Scene&) {});
  }

  void OpenMenu() {
    Launch();
    Step();
    ASSERT_EQ(Settle(), "MainMenu");
  }

  /// Lets the transition end, and returns where it led.
  std::string Settle() {
    EXPECT_TRUE(RunUntil([] { return !Loader::IsLoadingLevel(); }, 30));
    return Loader::GetCurrentSceneName();
  }

  std::string Visit(const std::string& scene) {
    Loader::SwitchToScene(scene);
    return Settle();
  }

  /// A callback for `Await`.
  BundleCallback Receiver() {
    // Empties the slot, lest an earlier bundle pass for the new one.
    received.reset();
    return {this, [this](SharedBundle bundle) { received = std::move(bundle); }};
  }

  /// The text in the bundle that arrives, or else "failed" or "waiting".
  std::string Await(float seconds = 60) {
    if (!RunUntil([this] { return received.has_value(); }, seconds)) return "waiting";
    // Taking the bundle out lets the next `Await` wait for another.
    const SharedBundle bundle = *std::exchange(received, std::nullopt);
    return bundle ? *bundle->Load<std::string>("text") : "failed";
  }

  // `Install` reads this, so a derived fixture changes it before the launch.
  bool with_startup_hooks = true;
  // Empty until the callback runs; a null bundle inside means that the load failed.
  std::optional<SharedBundle> received;
};

}  // namespace Klemo::AssetBundles
