#include "framework/devmenu/access_gate.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/ports/audio_source.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_group.h"

namespace Klemo::Utility {
namespace {

constexpr std::size_t kCodeLength = 4;
constexpr Color kEmptySceneColor = Color::Hex(0x8C3939);
constexpr Rect kGateAnchors = {{0.2f, 0.25f}, {0.8f, 0.65f}};
constexpr float kControlSpacing = 10;
constexpr float kControlHeight = 100;

}  // namespace

bool MatchesAccessCode(std::string_view code, std::string_view typed) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  return code.size() == kCodeLength && std::ranges::all_of(code, is_digit) && typed == code;
}

std::string EnterEmptyScene(std::string name) {
  std::string previous = SceneManager::active().name();
  SceneManager::SetActive(SceneManager::Create(std::move(name)));
  SceneManager::UnloadAsync(previous);

  Node& camera = Node::Create("Camera");
  camera.Add<AudioListener>();
  camera.Add<Camera>().background_color = kEmptySceneColor;
  // The old scene's event system is still there, but not for long.
  Node::Create("EventSystem").Add<EventSystem>();
  return previous;
}

AccessGateWindow::AccessGateWindow(std::string password, Action<const std::string&> onSuccess,
                                   std::string sceneOnCancel, bool destroyWindowOnSuccses)
    : CanvasConstructor("AccessGate", CreateSimpleCanvas()),
      password_(std::move(password)),
      return_to_scene_on_cancel_(std::move(sceneOnCancel)),
      destroy_window_on_success_(destroyWindowOnSuccses) {
  OnSuccess += std::move(onSuccess);

  Node& root = *baseObject;
  root.rect().SetAnchors(kGateAnchors.min, kGateAnchors.max);
  auto& column = root.Add<VerticalLayoutGroup>();
  column.spacing = kControlSpacing;
  column.expand_child_height = false;

  input_ = AddInputField(root);
  input_->content_type = InputField::ContentType::Pin;
  AddButton(root, "Enter", {this, &AccessGateWindow::CheckValidPassword});
  AddButton(root, "Cancel", {this, &AccessGateWindow::CancelGate});
  for (Node& control : root.children()) control.Add<LayoutElement>().preferred_height = kControlHeight;
}

void AccessGateWindow::CheckValidPassword() {
  if (OnSuccess.empty() || !MatchesAccessCode(password_, input_->text)) return;
  if (destroy_window_on_success_) DestroyWindow();
  OnSuccess(return_to_scene_on_cancel_);
}

void AccessGateWindow::CancelGate() {
  if (return_to_scene_on_cancel_.empty()) return DestroyWindow();
  SceneManager::LoadAsync(return_to_scene_on_cancel_);
}

void AccessGateWindow::DestroyWindow() { Destroy(baseObject->parent()); }

}  // namespace Klemo::Utility
