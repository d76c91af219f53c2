/*
 * Takes the player to another scene on a tap, on the back key or on a call to Action. The first
 * two use SceneLoader directly, and a name given as text goes before the enum value.
 */
#include "game/core/scene_controls.h"

#include "framework/runtime/key_listener.h"
#include "framework/services/analytics_manager.h"
#include "game/core/app_loader.h"
#include "game/core/scene_loader.h"

namespace Tintaro {
namespace {

void SwitchTo(const std::string& name, Scenes otherwise) {
  SceneLoader::SwitchToScene(name.empty() ? NameOf(otherwise) : name);
}

}  // namespace

void GoToSceneButton::Click(const PointerEventData&) {
  if (resetGameMode) AnalyticsManager::SetGameMode(0);
  SwitchTo(safeTarget, target);
}

void SwitchBackToScene::ProcessKey(KeyCode key) {
  if (key == KeyCode::Escape) Action();
}

void SwitchBackToScene::Action() { SwitchTo(sceneName, target_scene); }

void SwitchBackToScene::OnActive() {
  KeyListener::AddKey(KeyCode::Escape, {this, &SwitchBackToScene::ProcessKey});
}

// OnKeyPressed reports keys by code, so ProcessKey tests for Escape itself.
void SwitchBackToScene::OnInactive() {
  KeyListener::OnKeyPressed() -= {this, &SwitchBackToScene::ProcessKey};
}

void AppLoaderChangeScene::Action() {
  if (m_Target != Scenes::None) AppLoader::LoadLevel(NameOf(m_Target));
}

}  // namespace Tintaro
