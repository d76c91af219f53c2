#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/ports/audio_clip.h"
#include "platform/ports/port.h"

namespace platform {

/// One sound, as it should be heard from now on.
struct Voice {
  /// New whenever a source starts or jumps.
  std::uint64_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  /// Where to begin, in seconds, if the voice is new to the adapter.
  float position = 0;
  /// From 0 to 1.
  float gain = 1;
  /// 0 holds it still.
  float speed = 1;
  bool loop = false;
  /// Its time is up and it will not be listed again, but a device that lags should let it ring out.
  bool ending = false;
};

/// The loudspeaker. Sources keep their own time, so the game behaves the same with no adapter at all.
class AudioPort : public Port {
 public:
  /// Called once a frame with all that sounds. A voice that is no longer listed stops.
  virtual void Play(std::span<const Voice> voices) = 0;
  /// Holds everything still while the application is in the background.
  virtual void Suspend(bool suspended) = 0;
};

}  // namespace platform
