/*
 * Turns a component's settings into a notification for the next day. Waking starts a short delay,
 * after which `Schedule` picks a text, works out the time on a copy of the record and builds it.
 */
#include "integrations/notifications/notification_builder.h"

#include <algorithm>

#include "framework/runtime/delayed_call_handler.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"

namespace Klemo {

void NotificationBuilder::OnWake() {
  constexpr float kDelaySeconds = 3;
  if (!awakeBuild || Device::facts().platform != RuntimePlatform::Android) return;
  // By then the scene may have gone, and this component with it.
  const Ref<NotificationBuilder> self = this;
  // While the component lives, its current fields are used, including changes made during the
  // delay. Once it is gone, the captured copies serve instead; the lambda is mutable because
  // `Schedule` writes the id back.
  DelayedCallHandler::DelayedCallScaled(
      {kUnowned, [self, info = info,
                  texts = localizedText]() mutable { self ? self->Build() : Schedule(info, texts); }},
      kDelaySeconds, /*undestroyable=*/true);
}

void NotificationBuilder::Schedule(NativeNotifications::Builder& info, const Texts& texts) {
  if (info.repeatRate != 0) {
    info.ChooseId();
    // The id must be settled first, as it is part of the key: id 7 gives "BuildNotify_7".
    const std::string key = fmt::format("BuildNotify_{}", info.id);
    if (Preferences::HasKey(key)) return;
    Preferences::SetString(key, "1");
  }
  if (texts.empty()) return Log::Error("NotificationBuilder: localized text for not found.");
  const LocalizedNotify& text = ChooseText(texts);

  // A copy, so that a second build does not read this moment as minutes.
  NativeNotifications::Builder record = info;
  // Minutes are added to tomorrow's midnight, so 570 means 09:30 tomorrow.
  record.TargetTime(Device::Now().midnight() + std::chrono::days(1) + std::chrono::minutes(info.targetTime));
  record.title = text.title;
  record.message = text.message;
  record.Build();
  info.id = record.id;
}

// Tries the device's language, then English, then the first entry. `texts` must not be empty,
// which `Schedule` checks beforehand.
const NotificationBuilder::LocalizedNotify& NotificationBuilder::ChooseText(const Texts& texts) {
  for (const std::string& language : {Device::facts().language, std::string("English")}) {
    const auto found = std::ranges::find(texts, language, &LocalizedNotify::lang);
    if (found != texts.end()) return *found;
  }
  return texts.front();
}

}  // namespace Klemo
