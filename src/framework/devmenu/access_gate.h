#pragma once

#include <string>
#include <string_view>

#include "framework/ui/canvas_constructor.h"

namespace Klemo::Utility {

/// Whether `typed` opens a gate. Nothing does unless `code` is four digits.
bool MatchesAccessCode(std::string_view code, std::string_view typed);

/// Replaces the active scene by an empty one with a camera and an event system, without a transition.
/// Returns the name of the scene that it leaves.
std::string EnterEmptyScene(std::string name);

/// What a gate is and what to do there, in the player's language: a title above a hint, across `parent`.
/// Returns their node, for the gate to place.
Node& AddGateWords(Node& parent);

/// Asks for the access code, and ignores a wrong one. Open it with `WindowHolder`.
class AccessGateWindow : public CanvasConstructor {
 public:
  AccessGateWindow(std::string password, Action<const std::string&> onSuccess, std::string sceneOnCancel,
                   bool destroyWindowOnSuccses);

  void CheckValidPassword();
  /// Goes back to the cancel scene; without one it only takes the window away.
  void CancelGate();
  void LoadFirstScene() { CancelGate(); }
  void DestroyWindow();

  /// With the name of the cancel scene.
  Event<const std::string&> OnSuccess;

 private:
  Ref<InputField> input_;
  std::string password_;
  std::string return_to_scene_on_cancel_;
  bool destroy_window_on_success_;
};

}  // namespace Klemo::Utility
