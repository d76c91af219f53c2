#pragma once

#include <string>

#include "framework/ui/warning_panel.h"
#include "platform/ports/input.h"

namespace Klemo {

/// Answers the back button by asking whether to quit, once no panel is open over the scene.
class QuitMenu final : public Component {
 public:
  /// Closes the question if it is open.
  void ShowQuitDialogue();
  void HideDialogue();

  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";

 private:
  void OnActive() override;
  void OnInactive() override;

  void OnKey(KeyCode key);

  Ref<WarningPanel> panel_;
};

}  // namespace Klemo

namespace Klemo::Linker {
using QuitMenu = Klemo::QuitMenu;
}
