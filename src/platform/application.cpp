/*
 * Runs the game from launch to quit: it collects hooks, scenes and templates, opens the first
 * scene between the two hook phases, and then moves the subsystems on in a fixed order each frame.
 * The order in RunFrame matters, as input comes before game code, game code before layout and
 * drawing, and clean-up last. The single running instance is kept in a Static, through which
 * current finds it.
 */
#include "platform/application.h"

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/movie.h"
#include "platform/motion/animator.h"
#include "platform/motion/skeleton_animation.h"
#include "platform/motion/tween.h"
#include "platform/physics/physics.h"
#include "platform/ports/audio_source.h"
#include "platform/ports/input.h"
#include "platform/ports/preferences.h"
#include "platform/scene/destruction.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/event_system.h"
#include "platform/ui/gui.h"
#include "platform/ui/layout.h"

namespace platform {
namespace {

struct Running {
  Application* application = nullptr;
};

/// The game waits, and the touches that fall on the movie are lost.
void RunMovieFrame(float elapsed_seconds) {
  PollPorts();
  Input::BeginFrame();
  Drawing::DrawFrame();
  Movie::Advance(elapsed_seconds);
}

}  // namespace

Application::Application() {
  // Checked before the assignment, so a refused second application leaves the first one
  // registered. Its destructor does not run either, because the constructor threw.
  if (Static<Running>::Get().application) throw std::logic_error("An application is running already");
  Static<Running>::Get().application = this;
  Log::Open();
  Drawing::OnOverlay() += &DrawOverlayCanvases;
  Drawing::OnOverlay() += &Gui::Draw;
}

Application::~Application() {
  // Scenes go before the statics, because components may still use statics while they are being
  // destroyed.
  SceneManager::DestroyEverything();
  DestroyStatics();
}

Application& Application::current() {
  Application* application = Static<Running>::Get().application;
  if (!application) throw std::logic_error("No application is running");
  return *application;
}

void Application::AddStartupHook(StartupPhase phase, std::function<void()> hook) {
  hooks_.push_back({phase, std::move(hook)});
}

void Application::AddScene(std::string name, Scene::Builder builder) {
  SceneManager::Register(std::move(name), std::move(builder));
}

void Application::AddTemplate(const std::string& path, Template::Builder builder) {
  Resources::Register(path, std::move(builder));
}

void Application::Start() {
  RunHooks(StartupPhase::BeforeFirstScene);
  SceneManager::OpenFirstScene();
  RunHooks(StartupPhase::AfterFirstScene);
}

void Application::RunFrame(float elapsed_seconds) {
  // Returns before Time::Advance, so game time does not move on during a movie.
  if (Movie::playing()) return RunMovieFrame(elapsed_seconds);

  Time::Advance(elapsed_seconds);
  Log::DeliverQueued();
  PollPorts();
  AudioSource::AdvanceAll();
  SceneManager::AdvanceOperations();
  LifeCycle::RunFirstFrames();  // so that no touch reaches a scene that has not set itself up

  Input::BeginFrame();
  Gui::ClaimTouches();
  FitCanvases();
  EventSystem::DispatchTouches();
  Physics::DeliverPress();

  // Runs as often as TakeFixedStep grants, so a single frame may hold no fixed step or several.
  while (Time::TakeFixedStep()) {
    LifeCycle::RunFixedSteps();
    Physics::Step();
    Routines::ResumeAfterFixedStep();
  }

  // The touches and fixed steps above may have made new components; these get their first frame
  // before their first regular one.
  LifeCycle::RunFirstFrames();
  LifeCycle::RunFrames();

  tween::Update();
  Animator::UpdateAll();
  SkeletonAnimation::UpdateAll();

  LifeCycle::RunInvokes();
  Routines::ResumeDue();

  LifeCycle::RunFirstFrames();  // so that nothing made in this frame is drawn before it has set itself up
  LifeCycle::RunLateFrames();
  tween::LateUpdate();
  Gui::Run();
  // Comes after components, tweens, routines and the GUI, so that the frame is drawn with the
  // changes they made to it.
  Layout::Update();

  Drawing::DrawFrame();

  Routines::ResumeAtEndOfFrame();
  // Waits until the frame is drawn and the end-of-frame routines have run, so that nothing they
  // use is taken down under them.
  Destruction::Run();
  AudioSource::PresentAll();
  Preferences::Commit();
}

void Application::SetPaused(bool paused) {
  // The exchange stores the new state and yields the old one, so a host that reports the same
  // state twice causes no second notice.
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) Input::FeedCancel();
  LifeCycle::TellPause(paused);
  if (auto* loudspeaker = FindPort<AudioPort>()) loudspeaker->Suspend(paused);
  if (paused) Preferences::Save();  // a phone may never bring the game back
}

void Application::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) LifeCycle::TellFocus(focused);
}

void Application::Quit() {
  // Components are told while their scenes still stand. Saving comes last, so that preferences
  // written during the notice or the teardown are kept too.
  LifeCycle::TellQuit();
  SceneManager::DestroyEverything();
  Preferences::Save();
}

void Application::RunHooks(StartupPhase phase) {
  for (const Hook& hook : hooks_) {
    if (hook.phase == phase) Guarded("a start-up hook", hook.run);
  }
}

}  // namespace platform
