#include "game/hud/back_key.h"

#include "framework/runtime/key_listener.h"
#include "platform/core/time.h"

namespace Tintaro {

void PaintingBackKey::OnActive() {
  KeyListener::AddKey(KeyCode::Escape, {this, &PaintingBackKey::ProcessKey});
}
void PaintingBackKey::OnInactive() { KeyListener::OnKeyPressed() -= {this, &PaintingBackKey::ProcessKey}; }

void PaintingBackKey::ProcessKey(KeyCode key) {
  // While game time stands still, an advert or a dialogue has the screen, and the key is meant for that.
  if (key != KeyCode::Escape || Time::scale() == 0) return;
  buttons->IsBoosterScreenOpen() ? buttons->m_BoosterScreen->SetActive(false) : way_out->Action();
}

}  // namespace Tintaro
