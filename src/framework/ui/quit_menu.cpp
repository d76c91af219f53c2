#include "framework/ui/quit_menu.h"

#include "framework/localization/localization_manager.h"
#include "framework/runtime/key_listener.h"
#include "framework/ui/ordered_views.h"
#include "platform/application.h"

namespace Klemo {
namespace {

void Quit() { Application::current().RequestQuit(); }

}  // namespace

void QuitMenu::ShowQuitDialogue() {
  if (panel_) return HideDialogue();
  panel_ = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true);
  panel_->OnAccept(&Quit, false).OnCancel().OnFadeClick();
}

void QuitMenu::HideDialogue() {
  if (panel_) std::exchange(panel_, nullptr)->HideMessage();
}

void QuitMenu::OnActive() { KeyListener::OnKeyPressed() += {this, &QuitMenu::OnKey}; }

void QuitMenu::OnInactive() { KeyListener::OnKeyPressed() -= {this, &QuitMenu::OnKey}; }

void QuitMenu::OnKey(KeyCode key) {
  if (key != KeyCode::Escape) return;
  // One press closes one thing: a panel that is open over the scene goes before the question comes.
  if (panel_ || !OrderedViewsManager::OfferBackKey()) ShowQuitDialogue();
}

}  // namespace Klemo
