/*
 * Builds a window that asks for an access code, and the empty scene in which such a window can
 * open. The constructor stacks an input field and two buttons in a column and sets a title and a
 * hint above it. Enter compares the field with the password and raises OnSuccess on a match, while
 * Cancel loads the return scene or, without one, removes the window.
 */
#include "framework/devmenu/access_gate.h"

#include <algorithm>

#include "framework/localization/language_text.h"
#include "framework/localization/localization_manager.h"
#include "platform/graphics/camera.h"
#include "platform/ports/audio_source.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_group.h"

namespace Klemo::Utility {
namespace {

constexpr std::size_t kCodeLength = 4;
constexpr Color kEmptySceneColor = Color::Hex(0x8C3939);
// Fractions of the parent: the gate takes the width from 0.2 to 0.8 and the height from 0.25 to
// 0.65, which leaves the upper 0.35 for the words.
constexpr Rect kGateAnchors = {{0.2f, 0.25f}, {0.8f, 0.65f}};
constexpr float kControlSpacing = 10;
constexpr float kControlHeight = 100;

// In the gate's units.
constexpr float kWordsHeight = 120;
constexpr float kTitleShare = 0.6f;
constexpr float kTitleFontSize = 40;
constexpr float kHintFontSize = 26;

Text& AddWords(Node& parent, std::string key, std::string english, Rect anchors, float font_size) {
  Text& words = CanvasConstructor::AddText(parent, {.anchors = anchors});
  words.text = std::move(english);
  words.color = kWhite;
  words.best_fit_max_size = font_size;
  // A game without text tables has its gates in English.
  if (LocalizationManager::localization_text())
    words.node().Add<Localization::LanguageTextKey>(std::move(key));
  return words;
}

}  // namespace

bool MatchesAccessCode(std::string_view code, std::string_view typed) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  // The tests on `code` matter as much as the comparison: without them an empty code would match
  // an empty field.
  return code.size() == kCodeLength && std::ranges::all_of(code, is_digit) && typed == code;
}

std::string EnterEmptyScene(std::string name) {
  // Read before the switch, after which `active()` is the new scene. Both the unload and the
  // caller need the old name.
  std::string previous = SceneManager::active().name();
  // The new scene must be active before the nodes below are created, or they would go into the
  // scene that is being unloaded.
  SceneManager::SetActive(SceneManager::Create(std::move(name)));
  SceneManager::UnloadAsync(previous);

  Node& camera = Node::Create("Camera");
  camera.Add<AudioListener>();
  camera.Add<Camera>().background_color = kEmptySceneColor;
  // The old scene's event system is still there, but not for long.
  Node::Create("EventSystem").Add<EventSystem>();
  return previous;
}

Node& AddGateWords(Node& parent) {
  Node& words = CanvasConstructor::AddObject("Words", parent);
  // The title gets the upper 0.6 of the height and the hint the rest: of 120 units, 72 and 48.
  AddWords(words, "access_title", "Access code", {{0, 1 - kTitleShare}, {1, 1}}, kTitleFontSize);
  AddWords(words, "access_hint", "Type the four digits.", {{0, 0}, {1, 1 - kTitleShare}}, kHintFontSize);
  words.Add<LayoutElement>().preferred_height = kWordsHeight;
  return words;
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
  // This runs before the words are added, so it reaches just the field and the two buttons. The
  // words bring a LayoutElement of their own.
  for (Node& control : root.children()) control.Add<LayoutElement>().preferred_height = kControlHeight;

  // Above the controls, where the screen has room on every shape of it.
  Node& words = AddGateWords(root);
  // Takes the words out of the column, which would otherwise lay them out as a fourth control.
  // They hang on the root's top edge with their pivot at their own bottom, so they start 10 units
  // above it and are 120 high, and the zero in the size delta keeps them as wide as the root.
  words.Get<LayoutElement>()->ignore_layout = true;
  words.rect().SetAnchors({0, 1}, {1, 1});
  words.rect().SetPivot({0.5f, 0});
  words.rect().SetAnchoredPosition({0, kControlSpacing});
  words.rect().SetSizeDelta({0, kWordsHeight});
}

void AccessGateWindow::CheckValidPassword() {
  // Without a handler even the right code does nothing, so the window stays instead of closing
  // with no effect.
  if (OnSuccess.empty() || !MatchesAccessCode(password_, input_->text)) return;
  if (destroy_window_on_success_) DestroyWindow();
  OnSuccess(return_to_scene_on_cancel_);
}

void AccessGateWindow::CancelGate() {
  if (return_to_scene_on_cancel_.empty()) return DestroyWindow();
  SceneManager::LoadAsync(return_to_scene_on_cancel_);
}

// Destroying the parent takes `baseObject` and the controls below it along.
void AccessGateWindow::DestroyWindow() { Destroy(baseObject->parent()); }

}  // namespace Klemo::Utility
