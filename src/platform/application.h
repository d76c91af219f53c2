#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/template.h"

namespace platform {

enum class StartupPhase { BeforeFirstScene, AfterFirstScene };

/// One run of the game, from launch to quit. There is one at a time, and every `Static` dies with it.
/// Make it, plug in the host's adapters, install the libraries, `Start` it and run frames.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  /// Without a `Quit` first this is like a kill: nobody is told, and nothing more is committed.
  ~Application();

  /// The application that is running. Throws if there is none.
  static Application& current();

  // For each library's `Install`.
  /// Hooks run in the order in which they were added. What one throws is logged, and the rest still run.
  void AddStartupHook(StartupPhase phase, std::function<void()> hook);
  /// The first scene that is added opens at start-up.
  void AddScene(std::string name, Scene::Builder builder);
  void AddTemplate(const std::string& path, Template::Builder builder);

  // For the host.
  void Start();
  void RunFrame(float elapsed_seconds);
  /// A trip to the background, during which the host runs no frames.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// Tells the components, takes the scenes down and saves the preferences.
  void Quit();

  /// Asks the host to quit after this frame.
  void RequestQuit() { quit_requested_ = true; }

  bool quit_requested() const { return quit_requested_; }
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }

 private:
  struct Hook {
    StartupPhase phase;
    std::function<void()> run;
  };

  void RunHooks(StartupPhase phase);

  std::vector<Hook> hooks_;
  bool quit_requested_ = false;
  bool paused_ = false;
  bool focused_ = true;
};

}  // namespace platform
