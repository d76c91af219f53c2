#pragma once

#include <string>

#include "framework/klemo.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Klemo {

/// Builds plain grey windows from code alone, for testers and developers. A window derives from it, or just
/// uses its static builders; each of those adds a node with a rectangle below `parent`.
class CanvasConstructor : public Object {
 public:
  /// Where a rectangle sits in its parent. By default it covers it.
  struct Placement {
    Rect anchors = {{0, 0}, {1, 1}};
    Vec2 position{};
    Vec2 size_delta{};
    Vec2 pivot{0.5f};
  };

  /// Keeps the look of a toggle in step with its state.
  class ChangeToggle final : public Component {
   public:
    void OnChange(bool isOn);

    /// The knob.
    Ref<Image> background;
    Ref<Text> label;
    Ref<Toggle> toggle;
    Event<ChangeToggle&, bool> OnChangeEvent;
  };

  /// A root on the services' overlay canvas.
  explicit CanvasConstructor(std::string nameObj);
  CanvasConstructor(std::string nameObj, Node& canvas);

  /// A new root of the active scene. Makes sure that there is an event system.
  static Canvas& CreateCanvas(std::string nameObj, RenderMode renderMode);
  static Node& CreateCanvas(std::string nameObj, RenderMode renderMode, int sortingOrder);
  /// An overlay beneath all others, at least 700 units each way.
  static Node& CreateSimpleCanvas();
  static void CreateEventSystemIfNotExist();

  static Node& AddObject(std::string name, Node& parent);
  static Node& AddObject(std::string name, Node& parent, const Placement& placement);
  /// Across the parent, `positionY` below its top.
  static Placement Line(float height, float positionY);

  static Node& AddHorizontal(Node& parent);
  static Node& AddHorizontal(Node& parent, float height, float positionY);
  static Node& AddVertical(Node& parent);

  /// The font of every text that the kit makes, looked up once.
  static FontId defaultFont();

  static Text& AddText(Node& parent, const Placement& placement);
  static Text& AddText(Node& parent, Vec2 anchorMin, Vec2 anchorMax, float height);
  static Text& AddText(std::string label, Node& parent, float height, float positionY);

  static Button& AddButton(Node& parent, std::string label, Action<> onClick);
  /// `onChange` does not hear of the initial state.
  static Toggle& AddToggle(Node& parent, std::string label, bool isOn, Action<ChangeToggle&, bool> onChange);
  /// Returns the content of a vertical scroll view. The view is its parent.
  static Node& AddRectView(Node& parent, float contentHeight);
  static InputField& AddInputField(Node& parent);

  RectTransform& baseTran() const { return baseObject->rect(); }

  /// The window's root, which covers its canvas.
  Ref<Node> baseObject;
};

}  // namespace Klemo
