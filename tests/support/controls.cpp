/*
 * Finds controls among the active scene components and works them through the simulated phone,
 * throwing when nothing matches so that a test stops there.
 */
#include "support/controls.h"

#include <stdexcept>

#include "platform/scene/scene_manager.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace support {

using namespace platform;

Node& ControlCaptioned(std::string_view caption) {
  for (const Ref<Selectable>& control : SceneManager::FindComponents<Selectable>()) {
    const Ref<Text> text = control->node().GetInChildren<Text>();
    if (text && text->text == caption) return control->node();
  }
  throw std::runtime_error(fmt::format("No control \"{}\"", caption));
}

void TypeIntoField(host::Simulator& phone, const std::string& text) {
  const Ref<InputField> field = SceneManager::FindComponent<InputField>();
  if (!field) throw std::runtime_error("No input field");
  phone.Tap(field->node());
  // The size is in bytes and is fixed before the first press shrinks the text. Multi-byte
  // characters therefore cost a few spare presses, which fall on an empty field.
  for (std::size_t i = 0, typed = field->text.size(); i < typed; ++i) phone.Press(KeyCode::Backspace);
  phone.Type(text);
}

}  // namespace support
