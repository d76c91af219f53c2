#include "audio/install.h"

#include "audio/audio_controller_base.h"
#include "framework/devmenu/hidden_menu_extension.h"

namespace Klemo::Audio {

void Install(Application&) {
  Utility::HiddenMenuExtensions::AddUtility("Klemo.Audio.AudioControllerBase.AddMuteMusicToHiddenMenu",
                                            &AudioControllerBase::AddMuteMusicToHiddenMenu);
}

}  // namespace Klemo::Audio
