#pragma once

#include <string>

#include "framework/devmenu/hidden_information.h"
#include "framework/devmenu/hidden_menu_extension.h"
#include "framework/ui/canvas_constructor.h"

namespace Klemo {

/// The developer menu: the build's facts, a row of standard controls, and whatever the libraries add. It is
/// built over a few frames behind a loading bar, and rebuilt each time it opens. Open it with
/// `HiddenInformation::ShowWindow`.
class HiddenInformation::HiddenWindow final : public CanvasConstructor {
 public:
  /// In the menu's units.
  static constexpr float kScrollBarWidth = 25;
  static constexpr float kLineHeight = 70;

  explicit HiddenWindow(std::string backToSceneName);
  HiddenWindow(std::string backToSceneName, Node& parent);

  /// Tells the libraries, and goes back to the scene that the tester came from.
  void CloseWindow();

  /// Null until the build has begun.
  Ref<Node> content() const { return content_; }
  /// While the menu is being built.
  Ref<Node> loading() const { return loading_; }

 private:
  friend class HiddenInformation;

  Routine Build();
  void MakeContainer();
  void MoveBar(float end);
  /// Each returns the height that it has added.
  float AddBuildInfo();
  float AddControls();
  float AddBlocks(float height);
  void AddStandardControls(Node& row);
  void Grow(float added);
  /// Sets the captions of every button and toggle at one size, the largest at which all of them fit.
  void MatchCaptions();

  std::string back_to_scene_;
  /// Beneath the notch, in the menu's units.
  float top_offset_ = 0;
  float content_height_ = 0;
  std::vector<Utility::HiddenMenuExtensions::Entry> extensions_;
  Ref<Node> content_;
  Ref<Node> loading_;
  Ref<RectTransform> progress_;
};

}  // namespace Klemo
