#pragma once

#include <memory>
#include <string>

#include "framework/scenes/transition_handler.h"
#include "platform/scene/scene_manager.h"

namespace Klemo::SceneManagement {

/// What the two transitions that replace the open scenes have in common.
class SceneTransition : public TransitionHandler {
 public:
  using TransitionHandler::TransitionHandler;

  TransitionHandler& AllowSceneActivation(bool allow = true) override;

 protected:
  /// Runs the wait list, loads the target or else the first scene, and completes. The scene's own progress
  /// is reported as `progress * scale + offset`.
  Routine LoadTarget(float scale, float offset);

 private:
  void Complete() override;
  bool StartSceneLoad();

  std::shared_ptr<SceneOperation> operation_;
};

/// The usual scene change: cover, ask the offers, run the wait list, load the target, uncover.
class TransitionHandlerMain final : public SceneTransition {
 public:
  using SceneTransition::SceneTransition;

 private:
  void PrepareTransition() override;
  Routine LoadAction() override;
  void ChangeScene();
};

/// A scene change that first unloads the current scene, so that the two are never in memory together.
class TransitionViaEmpty final : public SceneTransition {
 public:
  using SceneTransition::SceneTransition;

 private:
  void PrepareTransition() override;
  Routine LoadAction() override;
  void SceneFaded();
  static Routine LoadEmptyScene(Ref<TransitionViaEmpty> self, std::string current_scene);
};

/// What the two transitions that leave the scene in place have in common. They fade to opaque black, and
/// call `screen_changed` as the screen begins to clear.
class SimulatedTransition : public TransitionHandler {
 public:
  SimulatedTransition(std::string target, Action<> screen_changed, float duration, FadeType fade_type);

 protected:
  virtual void ScreenGotObscured() = 0;

  /// Runs the wait list, and waits until the transition may end.
  Routine HoldCovered(float since);
  void CompleteAndNotify();

 private:
  void PrepareTransition() override;

  Action<> screen_changed_;
};

/// A fade without a scene change, with room for an advert.
class SimulationTransitionHandler final : public SimulatedTransition {
 public:
  SimulationTransitionHandler(Action<> screen_changed, Action<> show_ads, float duration, FadeType fade_type);

 private:
  void ScreenGotObscured() override;
  Routine LoadAction() override;

  Action<> show_ads_;
};

/// A fade without a scene change that asks the offers. The scene of an offer opens on top of the current
/// one, and the transition stays running until that offer completes.
class SimulationTransitionOffersHandler final : public SimulatedTransition {
 public:
  SimulationTransitionOffersHandler(const std::string& name, Action<> screen_changed, float duration,
                                    FadeType fade_type);

  void CompleteOffer(ISceneOffer& offer) override;

 private:
  void ScreenGotObscured() override;
  Routine LoadAction() override;
  void OpenOfferScene();
  Routine ShowOfferScene(std::shared_ptr<SceneOperation> load);

  std::string transition_name_;
};

}  // namespace Klemo::SceneManagement
