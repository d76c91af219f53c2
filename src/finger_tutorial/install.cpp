/*
 * Runs `FingerManager::Init` at startup, so a missing template shows up there.
 */
#include "finger_tutorial/install.h"

#include "finger_tutorial/finger_manager.h"

namespace Klemo_Tutorials {

void Install(Application& app) { app.AddStartupHook(StartupPhase::BeforeFirstScene, &FingerManager::Init); }

}  // namespace Klemo_Tutorials
