/*
 * Plays generated tones through audio sources and judges them by what is heard and by the position
 * the source reports. PlayTone starts a tone, and Loudness and HeardHertz listen for a while,
 * which also moves the sound forward. The positions and endings expected later in a test therefore
 * include the time spent listening before.
 */
#include "platform/ports/audio_source.h"
#include "support/app_test.h"
#include "support/fixtures.h"

namespace {

using namespace platform;
using support::ToneWav;

// Serves both as a margin for loudness and as one in seconds.
constexpr float kMargin = 0.02f;

class SoundTest : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }

  /// A tone of 440 Hz at half of full scale.
  static AudioSource& PlayTone(float seconds) {
    auto& source = Node::Create("Tone").Add<AudioSource>();
    source.SetClip(AudioClip::FromWav("tone", ToneWav(seconds)));
    source.Play();
    return source;
  }

  float HeardHertz(float seconds) {
    const std::vector<float> samples = Listen(seconds);
    int rises = 0;
    // A tone rises through zero once in each cycle, so the rises divided by the seconds give its
    // frequency.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises / seconds;
  }
};

TEST_F(SoundTest, FadersMultiplyAndMuteSilences) {
  AudioSource& source = PlayTone(2);
  source.volume = 1.7f;
  // A volume above 1 counts as 1, so the tone is heard at its own 0.5.
  EXPECT_NEAR(Loudness(0.1f), 0.5f, kMargin);
  source.volume = 0.8f;
  source.mixer_group = std::make_shared<AudioMixerGroup>(AudioMixerGroup{"Quiet", 0.5f});
  AudioListener::SetVolume(0.5f);
  // The tone's 0.5 times source 0.8, group 0.5 and listener 0.5 makes 0.1.
  EXPECT_NEAR(Loudness(0.1f), 0.1f, kMargin);
  source.mute = true;
  EXPECT_EQ(Loudness(0.1f), 0);
  // Three listens of 0.1 s have passed: a muted source keeps moving.
  EXPECT_NEAR(source.time(), 0.3f, kMargin);
}

TEST_F(SoundTest, PitchSetsToneAndLength) {
  AudioSource& source = PlayTone(1);
  source.pitch = 2;
  EXPECT_NEAR(HeardHertz(0.4f), 880, 10);
  // At double pitch 0.4 s of listening uses up 0.8 s of the tone. The remaining 0.2 s last another
  // 0.1 s, less than the 0.15 s that follow.
  EXPECT_TRUE(source.playing());
  RunFor(0.15f);
  EXPECT_FALSE(source.playing());
  EXPECT_EQ(source.time(), 0);
}

TEST_F(SoundTest, LoopsUntilItsNodeIsDestroyed) {
  AudioSource& source = PlayTone(0.1f);
  source.loop = true;
  Destroy(source.node(), 0.5f);
  const std::vector<float> samples = Listen(1);
  // Searched from the end, because a tone passes through quiet samples while it is still playing.
  // The distance to rend() is the number of samples up to the last loud one, and 44100 of them
  // make a second.
  const auto last_sound = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return s > kMargin; });
  EXPECT_NEAR((samples.rend() - last_sound) / 44100.0f, 0.5f, 2 * kMargin);
}

TEST_F(SoundTest, PausesHoldThePosition) {
  AudioSource& source = PlayTone(2);
  source.SetTime(1);
  // Starting after SetTime keeps the chosen position, whereas Play on a source that is already
  // playing, as at the end of this test, goes back to 0.
  source.Play();
  source.Pause();
  EXPECT_EQ(Loudness(0.2f), 0);
  source.Resume();
  AudioListener::SetPaused(true);
  EXPECT_EQ(Loudness(0.2f), 0);
  // A paused listener silences the source and holds its position, but the source still counts as
  // playing.
  EXPECT_TRUE(source.playing());
  EXPECT_EQ(source.time(), 1);

  source.ignore_listener_pause = true;
  Time::SetScale(0);
  // Sound follows neither the listener's pause, once told to ignore it, nor the game's time scale:
  // it moves on by 0.2 s while the scale is 0.
  EXPECT_NEAR(Loudness(0.2f), 0.5f, kMargin);
  EXPECT_NEAR(source.time(), 1.2f, kMargin);
  source.Play();
  EXPECT_EQ(source.time(), 0);
}

TEST_F(SoundTest, LoadsAFolderAndLeavesOutMalformedFiles) {
  const std::string good = ToneWav(0.5f);
  const auto patched = [&](int offset, std::string_view bytes) {
    // Overwrites bytes in a copy of the good file, so each patched case has a single field wrong.
    return std::string(good).replace(offset, bytes.size(), bytes);
  };
  // The patches fall on fields of the WAV header: the encoding at 20, channels at 22, sample rate
  // at 24, bits per sample at 34 and the length of the format chunk at 16. Zero bytes are passed
  // with their length, since a plain literal would end at the first one.
  const std::string malformed[] = {"",
                                   good.substr(0, 30),
                                   good.substr(0, 100),
                                   ToneWav(0),
                                   patched(20, "\3"),
                                   patched(22, {"\0", 1}),
                                   patched(24, {"\0\0", 2}),
                                   patched(34, "\7"),
                                   patched(16, "\xff\xff\xff\xff")};
  for (int i = 0; const std::string& bytes : malformed)
    Ship(fmt::format("resources/Sounds/{}.wav", i++), bytes);
  Ship("resources/Sounds/Deep/Pop.wav", good);
  Ship("resources/Sounds/credits.txt", "ours");

  const auto clips = AudioClip::LoadAll("Sounds/");
  ASSERT_EQ(clips.size(), 1);
  EXPECT_EQ(clips[0]->name, "Pop");
  EXPECT_EQ(clips[0]->length(), 0.5f);
  // One message for each malformed file and none for the text file, which is passed over silently.
  EXPECT_EQ(TakeLogged("not a WAV file"), std::ssize(malformed));
}

}  // namespace
