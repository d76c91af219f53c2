/*
 * Schedules one local notification for a day after each start, notes whether a tap on it opened
 * the game, and leads from the start scene to the menu or to a random picture. Init ends in
 * CheckLoadingPush, which writes the shared flag that DeсisionToStart reads through
 * IsLoadedByPush. The flag is false until then, so a decision taken before the hook has run goes
 * to the menu. Probe comes to the same decision, but only after a network test.
 */
#include "menu/reminder.h"

#include "framework/runtime/random_utils.h"
#include "framework/runtime/utils.h"
#include "framework/services/analytics_manager.h"
#include "game/core/app_loader.h"
#include "game/core/scene_loader.h"
#include "integrations/notifications/native_notifications.h"
#include "integrations/service_settings.h"
#include "platform/ports/device.h"
#include "platform/ports/http.h"
#include "platform/ports/preferences.h"

namespace Tintaro {
namespace {

constexpr std::chrono::hours kReminderDelay{24};
constexpr float kProbeTimeoutSeconds = 3;

struct Launch {
  bool by_push = false;
};

}  // namespace

void NotificationUtil::Init() {
  // The stored key records that a reminder was scheduled before, so a first run has nothing to
  // cancel. Since the id stays the same, a start on Monday at 17:00 leaves a single reminder, for
  // Tuesday at 17:00.
  if (Preferences::HasKey(NotificationIdParameter)) NativeNotifications::CancelById(NotificationId);
  Preferences::SetInt(NotificationIdParameter, NotificationId);
  NativeNotifications::Builder(NotificationId, NotificationTitleMessage, Utils::GetRandomElement(Phrases),
                               /*custom=*/false)
      .TargetTime(Device::Now() + kReminderDelay)
      .OpenIntent(NotificationIntentName)
      .VisibleIcon(false)
      .Background("ntf")
      .Build();
  CheckLoadingPush();
}

void NotificationUtil::CheckLoadingPush() {
  // Written before the early return, so a start without the reminder's intent sets the flag to
  // false.
  Static<Launch>::Get().by_push = NativeNotifications::GetLaunchIntent() == NotificationIntentName;
  if (!IsLoadedByPush()) return;
  AnalyticsManager::Log("open_by_push",
                        {{"user_id", Utils::GetUID()}, {"start_time", Device::Now().ToString()}});
}

bool NotificationUtil::IsLoadedByPush() { return Static<Launch>::Get().by_push; }

void NotificationHandler::DeсisionToStart() {
  if (m_IsLoadingRandomPuzzleByPush && NotificationUtil::IsLoadedByPush()) {
    StartRoutine(OpenRandomPicture());
  } else {
    AppLoader::LoadLevel(NameOf(AppLoader::globalSettings().mainMenuSceneName));
  }
}

Routine NotificationHandler::OpenRandomPicture() {
  // The change into this scene may not have ended, and until it has another would be refused.
  while (SceneLoader::IsLoadingLevel()) co_yield NextFrame();
  AppLoader::LoadLevel(NameOf(AppLoader::globalSettings().gameSceneName), AppLoader::kRandomPuzzle,
                       /*isLoadScene=*/true);
}

Routine NotificationHandler::Probe() {
  bool reachable = Device::online();
  if (const std::string url = Game::ServiceSettings::Load().data_server_url; !url.empty()) {
    const auto request = HttpRequest::Get(url, {.timeout_seconds = kProbeTimeoutSeconds, .headers = {}});
    while (!request->done()) co_yield NextFrame();
    // Replaces the device's word either way. Only a connection error counts as unreachable; a
    // request that ended in any other result lets the game go on.
    reachable = request->result() != HttpResult::ConnectionError;
  }
  if (reachable) {
    DeсisionToStart();
  } else {
    SceneManager::LoadAsync(NameOf(AppLoader::globalSettings().noInternetSceneName));
  }
}

}  // namespace Tintaro
