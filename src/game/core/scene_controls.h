#pragma once

#include <string>

#include "framework/ui/click_handlers.h"
#include "game/core/scenes.h"
#include "game/tintaro.h"
#include "platform/ports/input.h"

namespace Tintaro {

/// A tap on it switches to another scene.
class GoToSceneButton final : public PointerClickBase {
 public:
  Scenes target = Scenes::None;
  /// Takes the place of `target` unless it is empty.
  std::string safeTarget;
  bool resetGameMode = false;

 private:
  void Click(const PointerEventData& event) override;
};

/// Makes the back key lead to another scene.
class SwitchBackToScene final : public Component {
 public:
  /// Takes the place of `target_scene` unless it is empty.
  std::string sceneName;
  Scenes target_scene = Scenes::None;

  void ProcessKey(KeyCode key);
  void Action();

 private:
  void OnActive() override;
  void OnInactive() override;
};

/// Leaves for another scene through the `AppLoader`, so that the hub hears of it. A button calls `Action`.
class AppLoaderChangeScene final : public Component {
 public:
  Scenes m_Target = Scenes::None;

  void Action();
};

}  // namespace Tintaro
