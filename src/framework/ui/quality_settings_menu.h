#pragma once

#include <string>

#include "framework/ui/click_handlers.h"
#include "platform/ui/text.h"

namespace Klemo {

/// Steps the drawing quality up and down with two buttons. The choice is remembered at once, and takes effect
/// when the menu is switched off.
class QualitySettingsMenu : public Component {
 public:
  static constexpr char kLevelKey[] = "QualitySettingsLevel";

  /// Switches to the remembered level. The menu does so when it wakes.
  static void ApplyStoredLevel();

  int targetLevel() const { return target_level_; }
  /// Chooses the level to switch to when the menu is switched off, leaving the bar and the name as they are.
  void SetTargetLevel(int level) { target_level_ = level; }
  void SetLevel(int level);
  void IncreaseLevel();
  void DecreseLevel();

  Ref<Text> levelName;
  /// Its upper anchor follows the level.
  Ref<RectTransform> fillProgress;
  Ref<PointerClickHandler> increaseLevel;
  Ref<PointerClickHandler> decreaseLevel;

 protected:
  virtual std::string GetLevelName(int level) const;

  void OnWake() override;
  void OnActive() override;
  void OnInactive() override;

 private:
  int target_level_ = 0;
};

}  // namespace Klemo
