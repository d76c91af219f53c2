/*
 * Polls a shared list of keys in each frame and raises one shared event with every listed key that
 * is pressed. List and event live outside the component, so keys can be listed before it exists.
 * Subscribing creates it, and each later change decides afresh whether it has to run.
 */
#include "framework/runtime/key_listener.h"

#include "framework/scenes/scene_loader.h"

namespace Klemo {
namespace {

struct Keys {
  std::vector<KeyCode> to_check = {KeyCode::Escape};
  SafeEvent<KeyCode> on_pressed;
};

Keys& keys() { return Static<Keys>::Get(); }

}  // namespace

EventAccess<KeyCode> KeyListener::OnKeyPressed() {
  const auto add = [](const Action<KeyCode>& handler) {
    keys().on_pressed += handler;
    CheckAgent();
    RefreshEnabled();
  };
  const auto remove = [](const Action<KeyCode>& handler) {
    keys().on_pressed -= handler;
    RefreshEnabled();
  };
  return {add, remove};
}

void KeyListener::AddKey(KeyCode key, const Action<KeyCode>& on_pressed) {
  // A key listed twice would report one press twice.
  if (std::ranges::count(keys().to_check, key) == 0) keys().to_check.push_back(key);
  if (on_pressed) OnKeyPressed() += on_pressed;
  RefreshEnabled();
}

void KeyListener::RemoveKey(KeyCode key) {
  std::erase(keys().to_check, key);
  RefreshEnabled();
}

void KeyListener::RefreshEnabled() {
  // Without an instance there is nothing to switch; OnAgentWake repeats this check when one
  // appears.
  if (const auto listener = Instance()) listener->SetEnabled(keys().on_pressed && !keys().to_check.empty());
}

void KeyListener::OnFrame() {
  if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  // By index: a handler may change the list.
  for (std::size_t i = 0; i < keys().to_check.size(); ++i) {
    const KeyCode key = keys().to_check[i];
    if (Input::KeyPressed(key)) keys().on_pressed.Invoke(key);
  }
}

}  // namespace Klemo
