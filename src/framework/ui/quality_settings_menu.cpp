/*
 * Lets the player step through the quality levels: each step updates the bar, the name and the
 * stored preference at once, while the engine gets the level only when the menu is switched off.
 */
#include "framework/ui/quality_settings_menu.h"

#include "platform/graphics/quality.h"
#include "platform/ports/preferences.h"

namespace Klemo {
namespace {

int HighestLevel() { return Quality::level_count() - 1; }

}  // namespace

void QualitySettingsMenu::ApplyStoredLevel() {
  // With nothing stored, the current level is set again.
  Quality::SetLevel(Preferences::GetInt(kLevelKey, Quality::level()));
}

void QualitySettingsMenu::SetLevel(int level) {
  target_level_ = level;
  // With four levels, level 1 fills a third of the bar. A single level would divide by zero, so it
  // shows a full one.
  const float fraction = HighestLevel() > 0 ? static_cast<float>(level) / HighestLevel() : 1;
  fillProgress->SetAnchorMax({fraction, 1});
  levelName->text = GetLevelName(level);
  Preferences::SetInt(kLevelKey, level);
}

void QualitySettingsMenu::IncreaseLevel() {
  if (target_level_ < HighestLevel()) SetLevel(target_level_ + 1);
}

void QualitySettingsMenu::DecreseLevel() {
  if (target_level_ > 0) SetLevel(target_level_ - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const { return std::string(Quality::NameOf(level)); }

void QualitySettingsMenu::OnWake() {
  ApplyStoredLevel();
  increaseLevel->OnClick({this, [this](const PointerEventData&) { IncreaseLevel(); }});
  decreaseLevel->OnClick({this, [this](const PointerEventData&) { DecreseLevel(); }});
}

// Starts from the level in force, which also overwrites the stored one.
void QualitySettingsMenu::OnActive() { SetLevel(Quality::level()); }

void QualitySettingsMenu::OnInactive() { Quality::SetLevel(target_level_); }

}  // namespace Klemo
