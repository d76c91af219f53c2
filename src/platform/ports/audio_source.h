#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ports/audio.h"
#include "platform/scene/component.h"

namespace platform {

/// A fader that several sources can be routed through.
struct AudioMixerGroup {
  std::string name;
  float volume = 1;
};

/// Plays one clip at a time, in unscaled time. It stops when it becomes inactive.
class AudioSource final : public Component {
 public:
  /// Any value is kept; what is heard is clamped to the range 0 to 1.
  float volume = 1;
  /// The speed. 0 holds the sound still, and the sign is ignored.
  float pitch = 1;
  bool mute = false;
  bool loop = false;
  bool ignore_listener_pause = false;
  /// Plays its clip, if it has one, whenever it becomes active.
  bool play_on_wake = true;
  std::shared_ptr<const AudioMixerGroup> mixer_group;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  /// Stops the clip that was playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  /// From the start, or from where `SetTime` has just put it. Does nothing without a clip or while inactive.
  void Play();
  void Stop();
  void Pause();
  void Resume();

  /// False after `Pause`, but not while the listener is paused.
  bool playing() const { return state_ == State::Playing; }
  bool paused() const { return state_ == State::Paused; }

  /// The position in the clip, in seconds. It is 0 again once the sound has stopped or ended.
  float time() const { return static_cast<float>(position_); }
  void SetTime(float seconds);

  // For the frame loop.
  static void AdvanceAll();
  /// Tells the loudspeaker what sounds.
  static void PresentAll();

 private:
  enum class State { Stopped, Playing, Paused };

  void OnActive() override;
  void OnInactive() override { Stop(); }

  void Advance(float seconds);
  float Speed() const;
  Voice CurrentVoice() const;

  std::shared_ptr<const AudioClip> clip_;
  State state_ = State::Stopped;
  double position_ = 0;
  bool just_positioned_ = false;
  std::uint64_t voice_id_ = 0;
};

/// The ear of a scene. Sound has no direction here, so all listeners hear the same and share their switches.
class AudioListener final : public Component {
 public:
  /// The master volume. Any value is kept; what is heard is clamped to the range 0 to 1.
  static float volume();
  static void SetVolume(float volume);

  /// Holds every source still that does not ignore it.
  static bool paused();
  static void SetPaused(bool paused);
};

}  // namespace platform
