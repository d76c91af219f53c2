#pragma once

#include "game/core/scene_controls.h"
#include "game/hud/basic_ui_buttons.h"

namespace Tintaro {

/// The painting scene's back key: it closes the booster screen if that is open, and otherwise leaves.
class PaintingBackKey final : public Component {
 public:
  Ref<BasicUIButtons> buttons;
  Ref<AppLoaderChangeScene> way_out;

 private:
  void OnActive() override;
  void OnInactive() override;

  void ProcessKey(KeyCode key);
};

}  // namespace Tintaro
