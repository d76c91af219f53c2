/*
 * Registers the notification set-up to run in the AfterFirstScene start-up phase.
 */
#include "menu/install.h"

#include "menu/reminder.h"

namespace menu {

void Install(platform::Application& app) {
  app.AddStartupHook(platform::StartupPhase::AfterFirstScene, &Tintaro::NotificationUtil::Init);
}

}  // namespace menu
