/*
 * Shows, hides and places the one message, through setters that return it so that calls can be
 * chained and that change nothing on a placeholder.
 */
#include "framework/ui/service_message.h"

namespace Klemo {

ServiceMessage& ServiceMessage::Show(std::string message, float duration) {
  ServiceMessage& toast = CheckUIAgent(kTemplate, false) ? *Instance() : CheckAgent();
  if (toast.is_placeholder()) return toast;
  toast.node().SetActive(true);
  // Drops the hide left over from an earlier message, and must come before the new one is set:
  // shown for 5 seconds at 0 and again at 3, the message goes at 8, not at 5.
  toast.CancelInvokes();
  if (duration > 0) Hide(duration);
  return toast.SetMessage(std::move(message));
}

void ServiceMessage::Hide(float delay) {
  ServiceMessage* toast = Instance().get();
  if (!toast || toast->is_placeholder()) return;
  if (delay > 0) return toast->Invoke({toast, &ServiceMessage::Deactivate}, delay);
  toast->Deactivate();
}

ServiceMessage& ServiceMessage::SetMessage(std::string message) {
  if (text) text->text = std::move(message);
  return *this;
}

ServiceMessage& ServiceMessage::SetPosition(TextAnchor anchor) {
  if (is_placeholder()) return *this;
  const int cell = static_cast<int>(anchor);
  // Cells run in rows of three from the top left: cell 5 gives (1, 0.5), the right edge at half
  // height.
  const Vec2 point(cell % 3 * 0.5f, 1 - cell / 3 * 0.5f);
  node().rect().SetPivot(point);
  node().rect().SetAnchors(point, point);
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(TextAnchor anchor) {
  if (text) text->alignment = anchor;
  return *this;
}

}  // namespace Klemo
