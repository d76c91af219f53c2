#pragma once

#include "finger_tutorial/klemo_tutorials.h"
#include "platform/application.h"

namespace Klemo_Tutorials {

/// Sets the finger pool up before the first scene.
void Install(Application& app);

}  // namespace Klemo_Tutorials
