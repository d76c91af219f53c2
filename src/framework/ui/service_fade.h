#pragma once

#include <optional>
#include <vector>

#include "framework/runtime/agent_object.h"
#include "framework/runtime/enum_names.h"
#include "framework/runtime/interface_ref.h"
#include "platform/ui/image.h"

namespace Klemo {

/// How a scene change covers the screen.
enum class FadeType { Standard, FillAmount, Animation };

inline EnumNames<FadeType> NamesOf(FadeType) {
  using enum FadeType;
  static constexpr EnumName<FadeType> kNames[] = {
      {Standard, "Standard"}, {FillAmount, "FillAmount"}, {Animation, "Animation"}};
  return kNames;
}

class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
};

/// Covers the screen, in real time, by fading a colour in or by sweeping an image over it. Its template has a
/// `CanvasGroup` and a graphic on the root; the root's children are the loading interface, and the first of
/// them carries the image. Without the template every fade is skipped, but still calls back.
/// So does a fade that is cut short by the next.
class ServiceFade final : public AgentObject<ServiceFade> {
 public:
  using Receiver = InterfaceRef<IFadeCallbackReceiver>;

  static constexpr char kTemplate[] = "FadeScreen";

  /// A clear colour stands for the template's own. The handle is empty if the fade is over already.
  static RoutineHandle FadeScreen(float target_alpha, float duration, Action<> callback = nullptr,
                                  Color background_color = kClear);
  /// Sweeps for half of `duration`. One that covers the screen then holds for the other half.
  static RoutineHandle FadeScreenFillAmount(float target, float duration, Action<> callback,
                                            bool visible_loading_ui);
  static RoutineHandle SceneTransition(bool open, Action<> callback, float fade_time);
  static void SetAlpha(float target_alpha);
  /// Cuts a running alpha fade short. Its callback is still called.
  static void FinishJob();

  static void ShowLoadingUI() { SetLoadingUI(true); }
  static void HideLoadingUI() { SetLoadingUI(false); }

  static void AddReceiver(Receiver receiver);
  static void RemoveReceiver(Receiver receiver);
  /// The first that is a `T`, or null.
  template <class T>
  static T* FindReceiver() {
    for (const Receiver& receiver : receivers()) {
      if (T* match = dynamic_cast<T*>(receiver.get())) return match;
    }
    return nullptr;
  }
  /// Removes all that are a `T`.
  template <class T>
  static void RemoveReceiver() {
    std::erase_if(receivers(), [](const Receiver& receiver) { return dynamic_cast<T*>(receiver.get()); });
  }

  static void CallEventBeganToGetDark();
  static void CallEventBecameFullyVisible();

 private:
  struct Job {
    RoutineHandle routine;
    Action<> callback;
  };

  static std::vector<Receiver>& receivers();
  static void TellReceivers(void (IFadeCallbackReceiver::*tell)());
  static void SetLoadingUI(bool shown);
  static void SkipFade(float target, const Action<>& callback);
  /// The handle is empty if the routine ends in its first step.
  static RoutineHandle Launch(std::optional<Job>& job, Routine routine, Action<> callback);
  static void Interrupt(std::optional<Job>& job);

  // Static, because they run on the routine host and may outlive the overlay.
  static Routine RunAlpha(Ref<ServiceFade> fade, float target, float duration);
  static Routine RunFill(Ref<ServiceFade> fade, float target, float duration, bool loading_ui);

  void OnAgentWake() override;

  void MakeWayForNewFade();
  RoutineHandle StartAlpha(float target, float duration, Action<> callback, Color color);
  RoutineHandle StartFill(float target, float duration, Action<> callback, bool loading_ui);
  void Arrive(float target, const Action<>& callback);

  Ref<CanvasGroup> fade_group_;
  Ref<Graphic> background_;
  Ref<Image> fill_image_;
  Color default_color_;
  std::optional<Job> alpha_job_;
  std::optional<Job> fill_job_;
};

}  // namespace Klemo

namespace Klemo::Linker {
using ServiceFade = Klemo::ServiceFade;
}
