#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {

/// One line of text that can be typed into while the field is selected.
class InputField final : public Selectable, public SelectionReceiver {
 public:
  /// A PIN is digits, shown as asterisks; an integer is digits after an optional minus.
  enum class ContentType { Standard, IntegerNumber, Pin };

  InputField() { pressed_scale = 1; }

  std::string text;
  ContentType content_type = ContentType::Standard;
  /// Shows the text.
  Ref<Text> text_component;
  /// On Return, and when the field is deselected.
  Event<const std::string&> on_end_edit;

  bool focused() const { return focused_; }

  void OnSelect() override;
  void OnDeselect() override;

 private:
  void OnLateFrame() override;
  void OnInactive() override;

  void ReadKeys();
  void Deselect();
  bool Accepts(char typed) const;
  void Show();

  bool focused_ = false;
};

}  // namespace platform
