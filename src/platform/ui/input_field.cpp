/*
 * In each late frame a focused field takes in the typed characters and keys, then copies `text` to
 * its text component with a blinking caret. `OnSelect` gives the focus, and `OnDeselect` takes it
 * and reports the end of the edit. Return does not report anything itself but clears the event
 * system's selection.
 */
#include "platform/ui/input_field.h"

#include "platform/core/time.h"
#include "platform/ports/input.h"
#include "platform/ui/event_system.h"

namespace platform {
namespace {

constexpr float kCaretBlinkSeconds = 1;

bool IsContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

// Removes a whole UTF-8 character: for "é", stored as C3 A9, first the continuation byte A9 and
// then the lead byte C3.
void EraseLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::OnSelect() { focused_ = IsInteractable(); }

void InputField::OnDeselect() {
  // The focus is cleared before the event, so a repeated deselection reports nothing. Handlers get
  // a copy and may change `text`.
  if (std::exchange(focused_, false)) on_end_edit(std::string(text));
}

void InputField::OnLateFrame() {
  if (focused_) ReadKeys();
  Show();
}

void InputField::OnInactive() {
  Selectable::OnInactive();
  // Cleared before `Deselect`, so that a field that goes inactive does not raise `on_end_edit`.
  focused_ = false;
  Deselect();
}

void InputField::ReadKeys() {
  for (const char typed : Input::typed_text()) {
    if (Accepts(typed)) text += typed;
  }
  if (Input::KeyPressed(KeyCode::Backspace)) EraseLastCharacter(text);
  if (Input::KeyPressed(KeyCode::Return)) Deselect();
}

void InputField::Deselect() {
  const Ref<EventSystem> system = EventSystem::current();
  if (system && system->selected().get() == &node()) system->SetSelected(nullptr);
}

bool InputField::Accepts(char typed) const {
  // Where `char` is signed, the bytes of non-ASCII characters are negative and would fail the
  // comparison without the cast.
  if (content_type == ContentType::Standard) return static_cast<unsigned char>(typed) >= ' ';
  if (typed == '-') return content_type == ContentType::IntegerNumber && text.empty();
  return typed >= '0' && typed <= '9';
}

void InputField::Show() {
  if (!text_component) return;
  std::string& shown = text_component->text;
  shown = text;
  if (content_type == ContentType::Pin) std::ranges::fill(shown, '*');
  text_component->caret =
      focused_ && std::fmod(Time::unscaled_now(), kCaretBlinkSeconds) < kCaretBlinkSeconds / 2;
}

}  // namespace platform
