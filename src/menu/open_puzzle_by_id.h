#pragma once

#include <string>

#include "framework/settings/klemo_settings.h"
#include "framework/ui/canvas_constructor.h"
#include "game/tintaro.h"
#include "platform/motion/tween_handle.h"

namespace Tintaro {

/// A tester's way to any picture: ten taps on its node, then the access code, then the picture's id.
class OpenPuzzleById final : public Component, public PointerClickReceiver {
 public:
  class AccessWindow;
  class Hidden;

  static constexpr char kScene[] = "HiddenLoad";

  static void ShowWindow(const std::string& back_scene);

  void OnPointerClick(const PointerEventData& event) override;
  /// Replaces the active scene by an empty one that asks for the code.
  void DrawEnterInterface();

  int m_NeededTaps = 10;
  std::string m_Password = KlemoSettings::settings().access_code;

 private:
  void ResetCount() { m_CountOfTap = 0; }

  int m_CountOfTap = 0;
  tween::Tween m_DelayBonusTween;
};

/// A column of controls in the middle of a canvas of its own. Open one with `WindowHolder`.
class TesterWindow : public CanvasConstructor {
 public:
  void DestroyWindow();

 protected:
  explicit TesterWindow(const std::string& name);

  /// Goes back to the scene that the tester came from, without an advert on the way.
  static void LoadBackScene(const std::string& back_scene);
  /// Gives each control the same height, once all are in.
  void FitControls();
};

/// Asks for the access code, and ignores a wrong one.
class OpenPuzzleById::AccessWindow final : public TesterWindow {
 public:
  AccessWindow(std::string code, Action<const std::string&> on_success, std::string back_scene,
               bool destroy_on_success);

  void CheckValidPassword() { CheckValidPassword(passwordInput->text); }
  void CheckValidPassword(const std::string& text);
  void LoadFirstScene() { LoadBackScene(succsesArg); }

  /// With `succsesArg`.
  Event<const std::string&> OnSuccses;

 private:
  Ref<InputField> passwordInput;
  std::string targetValue;
  bool destroyWindowOnSuccses;
  /// The name of the scene to return to.
  std::string succsesArg;
};

/// Tells how many pictures there are, and opens one by its id.
class OpenPuzzleById::Hidden final : public TesterWindow {
 public:
  explicit Hidden(std::string back_scene);

  void PlayPuzzleById();
  void LoadFirstScene() { LoadBackScene(m_BackScene); }

 private:
  void AddLine(std::string words);

  Ref<InputField> puzzleId;
  std::string m_BackScene;
};

}  // namespace Tintaro
