#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/safe_event.h"
#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_offer.h"
#include "framework/scenes/transition_handler.h"
#include "framework/scenes/transition_method.h"
#include "platform/scene/scene_manager.h"

namespace Klemo::SceneManagement {

/// Every scene change passes through here. It runs one transition at a time, and keeps the loadables that
/// the transition must finish and the offers that it must ask.
class SceneLoaderBase {
 public:
  /// The running transition, to chain settings onto. Empty if there is none.
  using Transition = Ref<TransitionHandler>;
  using Loadables = std::vector<std::shared_ptr<ILoadable>>;
  using Offers = std::vector<std::shared_ptr<ISceneOffer>>;

  static constexpr char zero_scene[] = "InitScene";
  static constexpr char none_scene[] = "None";
  static constexpr char transition_simulation[] = "Simulation-Scene";

  /// The start-up hook that leaves the start-up scene.
  static void StaticAwake();

  // Switching. A negative duration means that of the settings. A switch while another runs is refused,
  // and returns the one that runs. The load mode has no effect: a transition replaces the open scenes.
  static Transition SwitchToScene(const std::string& target_scene, float fade_duration = -1,
                                  LoadSceneMode = LoadSceneMode::Single);
  static Transition SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                  float fade_duration = -1, LoadSceneMode = LoadSceneMode::Single);
  static Transition SwitchViaEmpty(const std::string& target_scene);
  static Transition SwithToFirstScene();
  /// Covers and uncovers the screen; `show_ads`, if given, starts an advert in between.
  static Transition SimulateTransition(Action<> on_screen_obscured, Action<> show_ads,
                                       float override_duration = -1);
  /// Covers and uncovers the screen, and asks the offers in between as if the scene `name` were being left.
  static Transition SimulateTransition(const std::string& name, Action<> on_screen_obscured,
                                       float override_duration = -1);
  static Transition ApplyTransition(std::shared_ptr<TransitionHandler> handler);
  /// Redirects the running transition.
  static void SetTargetScene(const std::string& scene);

  static bool IsLoadingLevel();
  static Transition GetTransitionHandler();
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  /// The active scene's name while no transition runs.
  static std::string GetTargetSceneName();
  /// The target that an offer has put its own scene before; empty if none has.
  static std::string GetSuspendedSceneName();
  /// The latest scene that was left, not counting the scenes of offers.
  static std::string GetPreviousSceneName();
  static bool IsSceneActive(std::string_view scene_name);
  static std::string first_scene();
  static float transition_duration();

  static SafeEvent<>& OnScreenObscured();
  /// From 0 to 1.
  static Event<float>& OnLoadProgressChange();

  // The wait list.
  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  /// These two dispose of every entry with that identifier.
  static void RemoveLoadable(const ILoadable* loadable);
  static void RemoveLoadable(const std::string& identifier);
  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    return FirstOf<T>(loaddable_list());
  }
  /// Empties the list if nothing in it waits.
  static bool IsResourcesAreWaiting();

  // The offers.
  /// In ascending priority.
  static Offers OffersList();
  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(const ISceneOffer* offer);
  template <class T>
  static void RemoveOffers() {
    const Offers offers = OffersList();
    for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
      if (dynamic_cast<const T*>(offer->get())) RemoveOffer(offer->get());
    }
  }
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    return FirstOf<T>(OffersList());
  }
  /// For a library's `Install`: one `T` joins the offers when they are first needed.
  template <std::derived_from<ISceneOffer> T>
  static void InitializeSceneOffer() {
    MarkOffer([] { return std::make_shared<T>(); });
  }
  /// Builds the registry anew from the classes given to `InitializeSceneOffer`.
  static void InitializeSceneOffers();
  /// The priority of the highest offer that is not a service and can be shown; 0 if there is none.
  static int GetOfferToShow(const std::string& current_scene, const std::string& target_scene);
  /// For a children audience this also chooses the one offer that may interrupt the coming transition.
  static FadeType GetFadeType();

  // For the transitions.
  static void ScreenObscured();
  /// By value, because an offer that redirects changes the transition's target.
  static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
  static bool TrySetPreviousSceneName(const std::string& scene);
  /// Empty if nothing waits.
  static Routine LoadResourcesAction();
  static void ChangeLoadProgress(float percent);
  static void CompleteTransition();

 private:
  static Loadables& loaddable_list();
  static void MarkOffer(std::function<std::shared_ptr<ISceneOffer>()> create);

  template <class T, class List>
  static std::shared_ptr<T> FirstOf(const List& list) {
    for (const auto& entry : list) {
      if (auto match = std::dynamic_pointer_cast<T>(entry)) return match;
    }
    return nullptr;
  }
};

namespace SplashMovie {
/// The start-up hook that plays the movie of the settings, if they name one.
void Play();
}  // namespace SplashMovie

}  // namespace Klemo::SceneManagement
