#pragma once

#include "finger_tutorial/finger.h"

/// The pool of fingers. They belong to the scene in which they were first wanted, and go with it.
namespace Klemo_Tutorials::FingerManager {

inline constexpr char kTemplatePath[] = "FingerTutorial/Prefabs/FingerPrefab";

/// Does nothing after its first success. Throws if the template is missing.
void Init();
/// Occupies a free finger, or a new one.
Finger& GetAvaliableFinger();

}  // namespace Klemo_Tutorials::FingerManager
