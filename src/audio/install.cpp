/*
 * Makes two registrations by name: a utility for the hidden menu, and a library entry that carries
 * a switch for the time scale. That switch passes its value on to the groups of the audio
 * controller.
 */
#include "audio/install.h"

#include "audio/audio_controller_base.h"
#include "framework/devmenu/hidden_menu_extension.h"
#include "framework/devmenu/used_assemblies.h"

namespace Klemo::Audio {
namespace {

// Sets the groups listed at the moment of the call; nothing is remembered here for a group that is
// added later.
void HandleTimeScale(bool handle) {
  for (const auto& group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
}

}  // namespace

void Install(Application&) {
  Utility::HiddenMenuExtensions::AddUtility("Klemo.Audio.AudioControllerBase.AddMuteMusicToHiddenMenu",
                                            &AudioControllerBase::AddMuteMusicToHiddenMenu);

  namespace Bridge = Utility::AudioCoreBridge;
  Utility::UsedAssemblies::Register(Bridge::kLibrary,
                                    {Bridge::kService, Bridge::TimeScaleSwitch(&HandleTimeScale)});
}

}  // namespace Klemo::Audio
