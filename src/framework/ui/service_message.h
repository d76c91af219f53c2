#pragma once

#include <string>

#include "framework/runtime/agent_object.h"
#include "platform/ui/text.h"

namespace Klemo {

/// A short message above everything else. There is one, which is shown and hidden. Without its template it is
/// a placeholder that shows nothing.
class ServiceMessage final : public AgentObject<ServiceMessage> {
 public:
  static constexpr char kTemplate[] = "ServiceMessage";

  /// Hides again after `duration` seconds of game time; with 0 it stays.
  static ServiceMessage& Show(std::string message, float duration = 0);
  static void Hide(float delay = 0);

  ServiceMessage& SetMessage(std::string message);
  /// Where on the screen it stands.
  ServiceMessage& SetPosition(TextAnchor anchor);
  ServiceMessage& SetAlligment(TextAnchor anchor);

  Ref<Text> text;

 private:
  bool is_placeholder() const { return !text; }
  void Deactivate() { node().SetActive(false); }
};

}  // namespace Klemo

namespace Klemo::Linker {
using ServiceMessage = Klemo::ServiceMessage;
}
