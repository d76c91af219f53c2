/*
 * Collects the settings of a play request and turns them into a running sound. The setters write
 * into the request while no sound of it plays; during playback they go on to that sound or are
 * refused with an error, and after its end the request can be set up and started again. Start
 * answers a request without clips with its callbacks alone, holds back one that comes during a
 * scene change, and passes the others to StartSound, which takes over a running sound or gives the
 * request to a stream of its group.
 */
#include "audio/audio_handler.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_controller_base.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/runtime/next_frame_call.h"
#include "platform/core/time.h"
#include "platform/ports/device.h"

namespace Klemo::Audio {
namespace {

/// After this long, a sound that a scene change has refused is reported as stopped.
constexpr float kRefusedStopSeconds = 1;

/// One action for all of `callbacks`; empty if there are none.
Action<> AsOne(const Event<>& callbacks) {
  return callbacks.empty() ? Action<>() : Action<>(kUnowned, callbacks);
}

}  // namespace

/// Shared by the copies of a request. It speaks up if the last of them goes and none was started.
struct AudioHandler::StartReminder {
  ~StartReminder() {
    if (!armed) return;
    KlemoDebug::Audio.Error("Sound won't be played because you did not call Start()\n{} ({}:{})",
                            made_at.function_name(), made_at.file_name(), made_at.line());
  }

  std::source_location made_at;
  // Copies of a request share this flag through the shared_ptr, so starting or silencing one copy
  // does it for all of them.
  bool armed = true;
};

AudioHandler::AudioHandler(std::vector<SharedClip> audio_clips, std::source_location made_at)
    : audio_clips_(std::move(audio_clips)) {
  if (!Device::facts().in_editor || audio_clips_.empty()) return;
  start_reminder_ = std::make_shared<StartReminder>();
  start_reminder_->made_at = made_at;
}

bool AudioHandler::MayChange(std::string_view field) const {
  if (started()) KlemoDebug::Audio.Error("Can't be changed {} after start", field);
  return !started();
}

AudioHandler& AudioHandler::Group(int index) {
  if (MayChange("Group")) stream_group_id = index;
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
  if (MayChange("Ignore Pause")) ignore_pause_ = ignore;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> seconds) {
  if (MayChange("Intervals")) intervals_ = std::move(seconds);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& seconds) {
  if (!MayChange("Intervals")) return *this;
  if (intervals_.empty()) return Intervals(seconds);
  // Only positions present in both lists change: {1, 2} with {0.5, 0.5, 3} added becomes {1.5,
  // 2.5}.
  for (std::size_t i = 0; i < std::min(intervals_.size(), seconds.size()); ++i) intervals_[i] += seconds[i];
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allowed) {
  if (MayChange("AllowDuplicate")) duplicates_allowed = allowed;
  return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
  if (MayChange("StartTime")) start_time_ = seconds;
  return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
  if (started()) {
    playing_sound_.Volume(value);
  } else {
    volume = value < 0 ? 1 : value;
  }
  return *this;
}

AudioHandler& AudioHandler::Loop(bool looping) { return Loops(looping ? -1 : 0); }

AudioHandler& AudioHandler::Loops(int count) {
  if (started()) {
    playing_sound_.Loops(count);
  } else {
    // Loops(3) leaves loop false and repeats_ at 3, Loops(-1) sets loop; 0 and 1 both mean a
    // single pass.
    loop = count < 0;
    repeats_ = count;
  }
  return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
  if (started()) {
    playing_sound_.Pitch(value);
  } else {
    pitch_ = value;
  }
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(SharedMixerGroup group) {
  if (started()) {
    playing_sound_.MixerGroup(std::move(group));
  } else {
    mixer_group_ = std::move(group);
  }
  return *this;
}

AudioHandler& AudioHandler::OnComplete(Action<> callback) {
  if (started()) {
    playing_sound_.OnComplete(std::move(callback));
  } else {
    complete_action_ += std::move(callback);
  }
  return *this;
}

AudioHandler& AudioHandler::OnStop(Action<> callback) {
  if (started()) {
    playing_sound_.OnStop(std::move(callback));
  } else {
    stop_action_ += std::move(callback);
  }
  return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
  // Read when a single clip starts, so it has to be set before Start; a queue ignores it.
  managed_call_stop_ = false;
  return *this;
}

AudioHandler& AudioHandler::DisableWarning() {
  if (start_reminder_) start_reminder_->armed = false;
  return *this;
}

PlayingSound AudioHandler::Start(Ref<AudioSource> source) {
  DisableWarning();
  playing_sound_ = PlayingSound::Empty();
  if (audio_clips_.empty()) {
    playing_sound_.OnComplete(AsOne(complete_action_)).OnStop(AsOne(stop_action_));
  } else if (AudioControllerBase::IsValidPlay()) {
    playing_sound_ = StartSound(source);
  } else if (!stop_action_.empty()) {
    DelayedCallHandler::DelayedCallScaled(AsOne(stop_action_), kRefusedStopSeconds);
  }
  return playing_sound_;
}

PlayingSound AudioHandler::StartSound(Ref<AudioSource> source) {
  AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id);
  // This comes before OnPrepareNewSound, which in a solo group would stop the very sound that is
  // to be taken over. Only the first clip of the request is looked up, but it is found anywhere in
  // a running queue.
  if (!duplicates_allowed && audio_clips_.front()) {
    if (const auto running = group.GetPlaying(audio_clips_.front()->name)) return TakeOver(*running);
  }
  group.OnPrepareNewSound();
  AudioStream& stream = source ? group.BindStream(*source) : group.GetEmpty();
  // A single clip can loop without end on its source, so a count of -1 stays here; a count of 3 or
  // an interval needs the queue.
  const bool single = audio_clips_.size() == 1 && repeats_ <= 1 && intervals_.empty();
  const PlayingSound sound = stream.Play(*this, single);
  // The stream holds its own copy by now. A second Start passes on only the complete callbacks
  // added since, while the stop callbacks stay in the request.
  complete_action_.Clear();
  return sound;
}

PlayingSound AudioHandler::TakeOver(PlayingSound sound) const {
  sound.OnComplete(AsOne(complete_action_)).OnStop(AsOne(stop_action_));
  sound.Volume(volume).Pitch(pitch_).MixerGroup(mixer_group_);
  return sound.IsSequence() ? sound.Loops(repeats_) : sound.Loop(loop);
}

std::optional<PlayingSound> AudioHandler::StartPhrase(Action<bool> talking) {
  if (!started()) LikeVoice();
  if (AudioControllerBase::GetGroup(stream_group_id).IsMuted()) {
    DisableWarning();
    return std::nullopt;
  }
  if (talking) {
    talking(true);
    OnComplete({kUnowned, [talking] { talking(false); }});
  }
  return Playing();
}

AudioHandler::operator float() { return started() ? playing_sound_.TimeLeft() : Start().Length(); }

float AudioHandler::GetFullLength() const {
  float total = AudioStream::kShortestSeconds;
  for (std::size_t i = 0; i < audio_clips_.size(); ++i) {
    if (i < intervals_.size()) total += intervals_[i];
    // A clip that is missing adds no time besides its interval. Clips of 2 and 3 seconds at pitch
    // 1 with intervals {0.5, 1} and a frame of 0.02 seconds give 0.1 + 0.5 + 2.02 + 1 + 3.02 =
    // 6.64.
    if (audio_clips_[i]) total += Time::delta() + audio_clips_[i]->length() / std::abs(pitch_);
  }
  return total;
}

}  // namespace Klemo::Audio
