/*
 * Plays generated tones through the audio groups and judges them by what is heard, which callbacks
 * ran and what was logged. SetUp() configures the project, then Open() launches the application
 * and adds four clips; calling Open() again starts a new run, in which saved settings return and
 * unsaved ones are gone. Listening moves time on just as RunFor() does, so the order of these
 * calls is part of every timing check. Callbacks made by Note() write to one shared list, which
 * shows their order too.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "audio/audio_controller_base.h"
#include "audio/audio_toggle.h"
#include "audio/button_click_sound.h"
#include "audio/vibration.h"
#include "content/service_overlays.h"
#include "framework/install.h"
#include "framework/localization/localization_manager.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/ads_interop.h"
#include "framework/ui/service_fade.h"
#include "host/java/desktop_java.h"
#include "host/java/desktop_vibration.h"
#include "platform/core/time.h"
#include "platform/ports/preferences.h"
#include "support/app_test.h"
#include "support/fixtures.h"

namespace Klemo::Audio {
namespace {

using Sound = AudioControllerBase;
using Loader = SceneManagement::SceneLoaderBase;
using testing::ElementsAre;

/// Of every test clip. A group's multiplier is 0.8 for effects and 0.3 for music.
constexpr float kPeak = 0.5f;
constexpr float kTolerance = 0.02f;

AudioStreamContainer& Effects() { return Sound::GetGroup(AudioGroupSettings::FX); }
AudioStreamContainer& Music() { return Sound::GetGroup(AudioGroupSettings::MUSIC); }

class AudioTest : public support::AppTest {
 protected:
  void SetUp() override {
    Configure("ProjectSettings", R"({"asset_bundle_storage_enabled": false, "click_btn_sound": "long"})");
    Open();
  }

  void Install(Application& app) override {
    Klemo::Install(app);
    app.AddTemplate(ServiceFade::kTemplate, &content::BuildFadeScreen);
    for (const char* name : {"MainMenu", "Game"}) app.AddScene(name, [](Scene&) {});
  }

  void Open() {
    Launch();
    for (const auto& [name, seconds] : {std::pair{"a", 0.3f}, {"b", 0.3f}, {"long", 2}, {"tune", 2}}) {
      LocalizationManager::AddSound(AudioClip::FromWav(name, support::ToneWav(seconds, kPeak)), false);
    }
    Step();
  }

  /// One letter for each tenth of a second: '#' where a sound is heard in the middle of it.
  std::string Rhythm(int tenths) {
    constexpr int kTenth = 4410;
    const std::vector<float> samples = Listen(tenths / 10.0f);
    std::string rhythm;
    for (int i = 0; i < tenths; ++i) {
      // With 4410 samples to a tenth, the window for i = 2 starts at 8820 + 2205 = 11025. It spans
      // 200 samples because a single one may fall where the wave crosses zero. Looking at the
      // middle keeps a small shift at either end of a clip from changing the letter.
      const auto middle = samples.begin() + i * kTenth + kTenth / 2;
      rhythm += *std::max_element(middle, middle + 200) > 0.1f ? '#' : '.';
    }
    return rhythm;
  }

  Action<> Note(std::string what) {
    return {this, [this, what] { notes.push_back(what); }};
  }

  AudioToggle& AddToggle(AudioToggle::Toggles type) {
    Node& node = Node::Create("Toggle");
    // The node stays inactive until ToggleType is set, so that AudioToggle does not become active
    // before its type is known.
    node.SetActive(false);
    node.Add<Toggle>();
    auto& toggle = node.Add<AudioToggle>();
    toggle.ToggleType = type;
    node.SetActive(true);
    return toggle;
  }

  static const std::vector<std::int64_t>& Buzz() {
    return dynamic_cast<host::DesktopVibration&>(*Java::Class(Vibration::native_android_class_name))
        .pattern();
  }

  std::vector<std::string> notes;
};

TEST_F(AudioTest, WhatIsHeardIsTheProductOfAllVolumes) {
  PlayingSound sound = Sound::Play("LONG").Loop(true).Start();
  EXPECT_NEAR(Loudness(0.1f), kPeak * 0.8f, kTolerance);
  sound.Volume(0.5f);
  EXPECT_NEAR(Loudness(0.1f), kPeak * 0.4f, kTolerance);
  Sound::SetSoundsVolume(0.5f, false);
  Sound::SetMusicVolume(0, false);
  EXPECT_NEAR(Loudness(0.1f), kPeak * 0.2f, kTolerance);
  // A negative volume counts as full here. Before this line the product is 0.5 tone × 0.8 group ×
  // 0.5 sound × 0.5 effects = 0.1; after it the sound gives 1 and the main volume 0.5, so the
  // result is 0.1 again.
  sound.Volume(-3);
  Sound::SetVolume(0.5f, false);
  EXPECT_NEAR(Loudness(0.1f), kPeak * 0.2f, kTolerance);
}

TEST_F(AudioTest, EachMuteSilencesAndNoneLiftsAnother) {
  PlayingSound sound = Sound::Play("long").Loop(true).Start();
  Sound::EnableSounds(false, false);
  EXPECT_FALSE(Sound::IsEnabledSounds());
  EXPECT_EQ(Loudness(0.1f), 0);
  sound.Mute(true);
  Sound::EnableSounds(true, false);
  EXPECT_EQ(Loudness(0.1f), 0);
  sound.Mute(false);
  EXPECT_GT(Loudness(0.1f), 0.3f);
  Sound::Mute(true, false);
  EXPECT_EQ(Loudness(0.1f), 0);
}

TEST_F(AudioTest, OnlySavedVolumesAndMutesOutlastTheRun) {
  Sound::SetVolume(0.005f, true);
  // Applies to this run and leaves the stored 0.005 in place, which the relaunch reads back. So
  // low a volume already counts as muted for ads.
  Sound::SetVolume(1, false);
  Effects().SetVolume(1.7f, true);
  Effects().Mute(true, false);
  Music().Mute(true, true);
  Open();
  EXPECT_EQ(Sound::GetVolume(), 0.005f);
  EXPECT_TRUE(AdsInterop::muteSounds());
  EXPECT_EQ(Effects().Volume(), 1.7f);
  EXPECT_FALSE(Effects().IsMuted());
  EXPECT_TRUE(Music().IsMuted());
}

TEST_F(AudioTest, AGroupFadesInStepsOfRealTime) {
  std::vector<float> heard;
  Sound::GetGroup(1).OnGroupVolumeChanged += {this, [&](float volume) { heard.push_back(volume); }};
  Time::SetScale(0);
  Sound::GetGroup(1).SetVolume(-4, 1.0f, false);
  RunFor(1.2f);
  // The target -4 is taken as 0 before the steps are worked out: from 1 the fade goes down by 0.2
  // five times. The time scale is 0, so a fade on game time would not have moved at all.
  EXPECT_THAT(heard, testing::Pointwise(testing::FloatNear(1e-4f), {0.8f, 0.6f, 0.4f, 0.2f, 0.0f}));
}

TEST_F(AudioTest, AQueueIsHeardWithItsPauses) {
  AudioHandler request = Sound::Play({"a", "||0.1", "nothing", "||0.2", "b", "||0.3"});
  EXPECT_EQ(TakeLogged("Sound [nothing] not found!"), 1);
  request.OnComplete(Note("complete")).OnStop(Note("stop")).Start();
  EXPECT_TRUE(Sound::IsSoundPlaying("b", true));
  EXPECT_FALSE(Sound::IsSoundPlaying("b", false));
  // The clip a lasts 0.3 s, the pauses around the missing clip still give 0.1 + 0.2 = 0.3 s of
  // silence, and b sounds from 0.6 to 0.9 s. The closing pause belongs to the queue as well and
  // moves its end to 1.2 s, so after 1.1 s no callback has run.
  EXPECT_EQ(Rhythm(11), "###...###..");
  EXPECT_TRUE(notes.empty());
  RunFor(0.3f);
  EXPECT_THAT(notes, ElementsAre("stop", "complete"));
}

TEST_F(AudioTest, AQueueRepeatsAsOftenAsItIsTold) {
  const PlayingSound thrice = Sound::Play("a").Loops(3).Start();
  PlayingSound endless = Sound::Play({"a", "b"}).Loop(true).Start();
  RunFor(0.8f);
  // Three rounds of 0.3 s end at 0.9 s, between the checks at 0.8 and 1.1 s.
  EXPECT_TRUE(thrice.IsPlaying());
  RunFor(0.3f);
  EXPECT_FALSE(thrice.IsPlaying());
  EXPECT_EQ(endless.Loops(), -1);
  endless.Loop(false);
  EXPECT_TRUE(RunUntil([&] { return !endless.IsPlaying(); }, 1));
}

TEST_F(AudioTest, APausedSoundIsSilentAndDoesNotEnd) {
  PlayingSound single = Sound::Play("a").Start().Pause(true);
  PlayingSound queue = Sound::Play({"||0.1", "a", "b"}).Start().Pause(true);
  EXPECT_EQ(Loudness(1), 0);
  EXPECT_TRUE(single.IsPlaying() && queue.IsPlaying());
  single.Pause(false);
  queue.Pause(false);
  // Six marks, for two clips of 0.3 s in the queue: its leading pause of 0.1 s adds nothing after
  // the resume, or a seventh tenth would sound.
  EXPECT_EQ(Rhythm(8), "######..");
  EXPECT_FALSE(single.IsPlaying() || queue.IsPlaying());
}

TEST_F(AudioTest, ASceneChangeStopsAllButTheMusicAndRefusesNewSounds) {
  Sound::Play("long").Loop(true).Start();
  const PlayingSound music = Sound::PlayMusic("tune");
  Loader::SwitchToScene("Game");
  EXPECT_GT(Loudness(0.1f), kPeak * 0.8f);
  // Waits for the stage of the change in which new sounds are refused. The one started next is
  // dropped, not kept for later: the following second holds the music alone, at 0.5 × 0.3 = 0.15.
  ASSERT_TRUE(RunUntil([] { return !Sound::IsValidPlay(); }));
  EXPECT_FALSE(Sound::Play("long").Start().IsPlaying());
  EXPECT_NEAR(Loudness(1), kPeak * 0.3f, kTolerance);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "Game");
  EXPECT_TRUE(music.IsPlaying());

  const PlayingSound kept = Sound::Play("long").Loop(true).Start();
  Sound::ReleaseOnChangeScene(false);
  Loader::SwitchToScene("MainMenu");
  RunFor(2);
  EXPECT_TRUE(kept.IsPlaying());
}

TEST_F(AudioTest, MusicIsTakenOverByItselfAndStoppedByAnother) {
  const PlayingSound first = Sound::PlayMusic("tune");
  RunFor(0.5f);
  const PlayingSound again = Sound::PlayMusic("tune", 0.5f);
  // Asking for the tune that is already playing gives back the same sound with the new volume, and
  // its position runs on instead of starting over.
  EXPECT_EQ(again, first);
  EXPECT_EQ(first.Volume(), 0.5f);
  EXPECT_GT(first.Time(), 0.4f);

  PlayingSound awaited = Sound::PlayMusic("long", 1, false).OnComplete(Note("complete"));
  EXPECT_FALSE(first.IsPlaying());
  Sound::PlayMusic("tune");
  EXPECT_TRUE(awaited.IsPlaying());
  EXPECT_EQ(TakeLogged("[MUSIC] Sound long cannot be stopped due to SOLO playback"), 1);
}

TEST_F(AudioTest, AFadeOutEndsWithTheClipUnlessItLoops) {
  // A start beyond the end wraps round: 5.5 s in a clip of 2 s is 1.5 s, which leaves 0.5 s.
  const PlayingSound once = Sound::Play("long").StartTime(5.5f).Start();
  EXPECT_NEAR(once.TimeLeft(), 0.5f, 0.01f);
  Sound::Play("tune").Loop(true).Start();
  // Both fades are given 3 s. The single play runs out after 0.5 s; the loop goes on, is at half
  // of its 0.4 after 1.5 s and is gone once 3 s have passed.
  once.Stop(3);
  EXPECT_EQ(Sound::StopSound("tune", 3), 1);
  RunFor(1.5f);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_NEAR(Loudness(0.05f), kPeak * 0.4f, kTolerance);
  RunFor(1.6f);
  EXPECT_FALSE(Effects().IsSoundPlayingAny());
}

TEST_F(AudioTest, NothingOfAnEndedSoundReachesTheNextOnItsStream) {
  PlayingSound ended = Sound::Play("a").Start();
  RunFor(0.5f);
  // Nothing is playing now. If this fade, or the volume 0 set below through the ended handle, were
  // carried over, the next sound would fall short of its full 0.4. The single AudioSource counted
  // at the end shows that both sounds did share a stream.
  Effects().StopSounds(1);
  const PlayingSound next = Sound::Play("long").Start();
  ended.Volume(0).OnStop(Note("at once")).Stop();
  RunFor(0.5f);
  EXPECT_NEAR(Loudness(0.1f), kPeak * 0.8f, kTolerance);
  EXPECT_NE(ended, next);
  EXPECT_THAT(notes, ElementsAre("at once"));
  EXPECT_EQ(SceneManager::FindComponents<AudioSource>().size(), 1u);
}

TEST_F(AudioTest, ASoundOnACallersSourceEndsWithThatSource) {
  Node& owner = Node::Create("Owner");
  const PlayingSound sound =
      Sound::Play({"long", "tune"}).OnStop(Note("stop")).Start(owner.Add<AudioSource>());
  Ref<AudioSource> source;
  EXPECT_FALSE(sound.TryGetSource(source));
  EXPECT_GT(Loudness(0.1f), 0.3f);
  Destroy(Ref<Node>(owner));
  Step(3);
  EXPECT_THAT(notes, ElementsAre("stop"));
  EXPECT_FALSE(Effects().IsSoundPlayingAny());
}

TEST_F(AudioTest, ListenersCountTheirOwnSoundsAndCannotBreakTheGroup) {
  // A listener answers through the count it gets by reference, adding 1 for its own sound and 0
  // for others. Such a sound is found and stopped by name, but does not make the group itself
  // busy.
  const auto count_bell = [](std::string_view name, int& count) { count += name == "bell"; };
  Effects().OnSoundPlayingRequest += count_bell;
  Effects().OnStopSound += count_bell;
  EXPECT_TRUE(Sound::IsSoundPlaying("bell"));
  EXPECT_FALSE(Effects().IsSoundPlayingAny());
  EXPECT_EQ(Sound::StopSound("bell"), 1);

  Effects().OnStopSound += [](std::string_view, int&) { throw std::runtime_error("broken"); };
  Sound::Play({"a", "b"}).Start();
  EXPECT_EQ(Sound::StopSound("b"), 1);
  EXPECT_EQ(TakeLogged("Audio group FX"), 1);
}

TEST_F(AudioTest, PitchFollowsTheTimeScaleUnlessTheSoundIgnoresThePause) {
  Effects().SetHandleTimeScale(true);
  const PlayingSound slowed = Sound::Play("long").Start();
  const PlayingSound free = Sound::Play("long").IgnorePause().Start();
  Time::SetScale(0.5f);
  RunFor(1);
  EXPECT_NEAR(slowed.Time(), 0.5f, 0.05f);
  EXPECT_NEAR(free.Time(), 1, 0.05f);
}

// Both parameters are taken by value, so they are kept in the coroutine's frame. The caller passes
// temporaries, and references to them would dangle once the routine is resumed.
Routine Await(PlayingSound sound, Action<> then) {
  co_yield sound;
  then();
}

TEST_F(AudioTest, APhraseAndARoutineFollowTheSoundToItsEnd) {
  const Action<bool> talking = {this, [this](bool on) { notes.push_back(on ? "talks" : "quiet"); }};
  CoroutineHandler::Start(Await(*Sound::Play("a").StartPhrase(talking), Note("waited")));
  RunFor(0.2f);
  EXPECT_THAT(notes, ElementsAre("talks"));
  RunFor(0.2f);
  EXPECT_THAT(notes, ElementsAre("talks", "quiet", "waited"));

  Sound::GetGroup(AudioGroupSettings::VOICE).Mute(true, false);
  EXPECT_FALSE(Sound::Play("a").StartPhrase(talking));
  EXPECT_EQ(notes.size(), 3u);
}

TEST_F(AudioTest, MisuseIsLoggedAndTheCallerStillHearsBack) {
  Sound::Play("nothing").OnComplete(Note("complete")).OnStop(Note("stop")).Start();
  Step();
  // A request with no playable clip still answers, with complete before stop, the reverse of a
  // queue that was heard.
  EXPECT_THAT(notes, ElementsAre("complete", "stop"));
  EXPECT_EQ(TakeLogged("not found!"), 1);

  Sound::PlayRandom(std::vector<std::string>());
  EXPECT_EQ(TakeLogged("Audio clip names can not be empty!"), 1);

  AudioHandler request = Sound::Play("a");
  request.Start();
  EXPECT_EQ(request.Group(1).stream_group_id, 0);
  EXPECT_EQ(TakeLogged("Can't be changed Group after start"), 1);

  facts().in_editor = true;
  // The request is a temporary that dies at the end of this statement without a Start(), and with
  // in_editor set this is reported.
  Sound::Play("a").Volume(0.5f);
  EXPECT_EQ(TakeLogged("you did not call Start()"), 1);
  EXPECT_THROW(Sound::GetGroup(9), std::out_of_range);
}

TEST_F(AudioTest, AClickSoundsAndBuzzesEvenInThePause) {
  Sound::Pause(true);
  Node::Create("Button").Add<ButtonClickSound>().OnPointerClick({});
  EXPECT_GT(Loudness(0.1f), 0.3f);
  // An Android pattern begins with a delay in milliseconds: wait 0, then buzz for 20.
  EXPECT_THAT(Buzz(), ElementsAre(0, 20));
}

TEST_F(AudioTest, TogglesShowTheStateAndChangeIt) {
  using enum AudioToggle::Toggles;
  Sound::Mute(true, false);
  AudioToggle& sounds = AddToggle(Sounds);
  // A toggle that is on means muted. Showing the state must store nothing, so the key is absent
  // until SetToggle(false) writes the volume 1.
  EXPECT_TRUE(sounds.node().Get<Toggle>()->is_on());
  EXPECT_FALSE(Preferences::HasKey(Sound::main_volume_settings_pref));
  sounds.SetToggle(false);
  EXPECT_EQ(Preferences::GetFloat(Sound::main_volume_settings_pref), 1);

  AddToggle(Voice).SetToggle(true);
  EXPECT_TRUE(Sound::GetGroup(AudioGroupSettings::VOICE).IsMuted());
  AddToggle(Vibro).SetToggle(true);
  Open();
  Vibration::Vibrate(20);
  EXPECT_TRUE(Buzz().empty());

  facts().platform = RuntimePlatform::IOS;
  EXPECT_FALSE(AddToggle(Vibro).node().active_self());
  EXPECT_FALSE(AddToggle(MusicDeprecated).node().active_self());
}

TEST_F(AudioTest, VibrationStaysOffOnceItsPluginHasFailed) {
  Vibration::VibratePattern({0, 10, 20, 30});
  EXPECT_THAT(Buzz(), ElementsAre(0, 10, 20, 30));
  Vibration::Cancel();
  EXPECT_TRUE(Buzz().empty());

  // Off for the run alone.
  Vibration::SetEnabled(false, false);
  Vibration::Vibrate(20);
  EXPECT_TRUE(Buzz().empty());
  EXPECT_FALSE(Preferences::HasKey(Vibration::settings_enabled));
  Vibration::SetEnabled(true, false);

  // A failed native call switches vibration off, and SetEnabled(true) cannot bring it back.
  // Vibration was enabled again just before, so the failure is what the last check sees.
  Vibration::CallNative("Rattle", {});
  EXPECT_EQ(TakeLogged("class not found!"), 1);
  Vibration::SetEnabled(true, false);
  EXPECT_FALSE(Vibration::IsEnabled());

  Open();
  java().Unregister(Vibration::native_android_class_name);
  Vibration::Vibrate(20);
  EXPECT_FALSE(Vibration::IsEnabled());
}

}  // namespace
}  // namespace Klemo::Audio
