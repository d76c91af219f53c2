/*
 * Keeps the state of the rate-me dialogue and moves it from showing to answer to hidden.
 * `ShowDialogue` applies the conditions and `SetDialogueState` makes the change; the controls'
 * events then lead to handlers that count the answer, start the review if it is positive, and
 * finish in `OnReviewCompleted`. Counts live in memory and in the preferences, and `CountForKey`
 * updates both. Texts and voice lines come from the game's localization first, then from the
 * module's own resources.
 */
#include "integrations/rate_me/rate_me_module.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "audio/audio_controller_base.h"
#include "framework/localization/localization_manager.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/services/in_app_review.h"
#include "integrations/rate_me/panel_scripts.h"
#include "platform/core/saturating.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/ports/device.h"
#include "platform/ports/preference_counts.h"
#include "platform/ports/preferences.h"
#include "platform/scene/resources.h"

namespace RateMePlugin::RateMeModule {
namespace {

constexpr float kDefaultIntervalSeconds = 60;
/// Of real time, from a positive star to the review.
constexpr float kAutoReviewSeconds = 1;

// Creating the state is what connects the dialogue's controls to the module. The counts are read
// from the preferences here, and afterwards the copies in memory decide.
struct State {
  State() {
    RateButtonScript::OnRateClicked() += &OnRateButtonClicked;
    CloseButton::OnClose() += &OnDialogClosed;
    StarScript::OnStarClicked() += &OnRateStarClicked;
  }

  int countOfCloseDialog = Preferences::GetCount(prefCloseCountKey);
  int countOfNegativeReview = Preferences::GetCount(prefNegativeCountKey);
  int countOfPositiveReview = Preferences::GetCount(prefPositiveCountKey);
  float dialogInterval = kDefaultIntervalSeconds;
  /// The game time before which the dialogue does not come again.
  float lastDialogTime = 0;
  DialogState dialogState = DialogState::Hide;
  Audio::PlayingSound activeSound;
  RoutineHandle delayToAutoReciew;
  bool positive = false;
  Ref<Node> rate_me_panel;
  Event<bool> on_close;
};

State& state() { return Static<State>::Get(); }

bool Show(DialogState how) {
  // Clears the previous answer, since closing the dialogue with a positive one left over would
  // count as a rating.
  state().positive = false;
  if (how == DialogState::ShowPrefabOnly) {
    LoadPrefab();
    // Leaves before `dialogState` changes, so a canvas that could not be loaded does not count as
    // visible.
    if (!state().rate_me_panel) return false;
    state().rate_me_panel->SetActive(true);
  }
  state().dialogState = how;
  return true;
}

void Hide() {
  // Has to come before the state is reset, because `IsVisible` reads it. Hiding at 100 with an
  // interval of 60 gives 160, and `CanShow` needs a time above that. A call while nothing is shown
  // does not extend the wait.
  if (IsVisible()) state().lastDialogTime = Time::now() + state().dialogInterval;
  PlaySound(false);
  // Only the panel is switched off here. A dialogue shown as a scene is merely marked hidden, and
  // leaving the scene is up to others.
  const DialogState was = std::exchange(state().dialogState, DialogState::Hide);
  if (was == DialogState::ShowPrefabOnly && state().rate_me_panel) state().rate_me_panel->SetActive(false);
}

void CancelAutoReview() { DelayedCallHandler::StopDelayedCall(std::exchange(state().delayToAutoReciew, {})); }

std::optional<std::string> FindInTextTable(std::string_view key) {
  const auto& table = LocalizationManager::localization_text();
  if (key.empty() || !table) return std::nullopt;
  const auto found = std::ranges::find(table->data, key, &Localization::LocalTextData::key);
  return found == table->data.end() ? std::nullopt : std::optional(found->text);
}

/// Each line is a language's name, one separating character and the text.
std::optional<std::string> FindLine(std::string_view lines, std::string_view language) {
  for (const std::string& line : Split(lines, '\n')) {
    // Skips the name and its separator: "English=Hi" gives "Hi". A line of just "English" has 7
    // characters, so the start is held at 7 and the text is empty; without the limit, `substr`
    // would throw.
    if (line.starts_with(language)) return line.substr(std::min(language.size() + 1, line.size()));
  }
  return std::nullopt;
}

std::string LoadTextFromResources() {
  const auto lines = Resources::LoadText(fmt::format("{}RateMeText", resourcesFolderName));
  if (!lines) {
    Log::Error("RateMeText not found in Resources/{} directory.", resourcesFolderName);
    return {};
  }
  for (const Language language : {Languages::GetLanguage(), Language::English}) {
    if (const auto text = FindLine(*lines, NameOf(language))) return *text;
  }
  Log::Error("RateMeText have no text for {} language.", NameOf(Language::English));
  return {};
}

Clip LoadVoice(Language language) {
  return AudioClip::Load(fmt::format("{}rateme_{}", resourcesFolderName, NameOf(language)));
}

}  // namespace

bool ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
  if (!show) return SetDialogueState(DialogState::Hide);
  // `ignoreInternalDelay` skips the whole of `CanShow`, so the connection and the answer limits
  // are not checked either.
  if (!ignoreInternalDelay && !CanShow(Time::now())) return false;
  return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool SetDialogueState(DialogState state) {
  if (!Device::facts().mobile() && !Device::facts().in_editor) return false;
  if (state != DialogState::Hide) return Show(state);
  Hide();
  // The result tells whether the dialogue is shown, so a successful hide also gives false.
  return false;
}

bool CanShow(float t) { return IsOnline() && t > state().lastDialogTime && IsValidEvaluation(); }

bool IsValidEvaluation() {
  return state().countOfPositiveReview <= 0 &&
         state().countOfNegativeReview < blockDialogAfterNegativeReviewLimit &&
         state().countOfCloseDialog < blockDialogAfterCloseLimit;
}

bool IsVisible() { return state().dialogState != DialogState::Hide; }

bool IsOnline() { return Device::online(); }

void SetIntervalNotScene(float delay) { state().dialogInterval = delay; }

bool positive() { return state().positive; }

void SetPositive(bool positive) { state().positive = positive; }

Event<bool>& OnCloseDialogue() { return state().on_close; }

void RateApplication() { Services::InAppReview::Launch(); }

void PlaySound(bool play) {
  // The old sound is taken out of the state and stopped first, so two voice lines never overlap.
  // If no clip is found, the module stays silent.
  std::exchange(state().activeSound, {}).Stop();
  if (const Clip voice = play ? GetLocalisedAudio() : nullptr) {
    state().activeSound = Audio::AudioControllerBase::Play(voice).LikeVoice().Start();
  }
}

std::string GetLocalisedText(std::string_view key) {
  const std::optional<std::string> text = FindInTextTable(key);
  // The fallback takes no key, so any key missing from the table yields the question.
  return text ? *text : LoadTextFromResources();
}

Clip GetLocalisedAudio() {
  Clip clip;
  return TryGetLocalisedAudio(clip) ? clip : LoadAudioFromResources(Languages::GetLanguage());
}

bool TryGetLocalisedAudio(Clip& clip) {
  clip = nullptr;
  const auto& storage = LocalizationManager::storage();
  // A recording for the current language is preferred, and one without a language is tried only
  // when that fails.
  if (storage && !storage->TryGetSoundLang(kQuestion, clip)) storage->TryGetSoundNonLang(kQuestion, clip);
  return clip != nullptr;
}

Clip LoadAudioFromResources(Language language) {
  if (Clip clip = LoadVoice(language)) return clip;
  Log::Error("Sound rateme_{} not found in Resources/{} directory.", NameOf(language), resourcesFolderName);
  return LoadVoice(Language::English);
}

void LoadPrefab() {
  if (state().rate_me_panel) return;
  const auto prefab = Resources::LoadTemplate(kTemplate);
  if (!prefab)
    return Log::Error("RateMeCanvas prefab not found in Resources/{} directory.", resourcesFolderName);
  // The root is made inactive during creation, so that the parts' `OnActive` work, such as the
  // voice and the dimming, waits until `Show` activates it.
  state().rate_me_panel = prefab->Instantiate(nullptr, [](Node& root) { root.SetActive(false); });
  state().rate_me_panel->MakePersistent();
}

// `count` must be the state's own field for `key`, so that `IsValidEvaluation` sees the new value
// in this run.
void CountForKey(const std::string& key, int& count) {
  Increment(count);
  Preferences::SetInt(key, count);
  NextFrameCall::SavePrefs();
}

void OnRateStarClicked(bool positive, float) {
  state().positive = positive;
  // Each press replaces the pending review. A positive star followed within a second by a negative
  // one cancels it, and the dialogue then waits for a button.
  CancelAutoReview();
  if (positive)
    state().delayToAutoReciew = DelayedCallHandler::DelayedCall(&OnRateButtonClicked, kAutoReviewSeconds);
}

void OnRateButtonClicked() {
  // The timer leads here too, so a press within that second must stop it, or the same answer would
  // be counted twice.
  CancelAutoReview();
  if (positive()) {
    CountForKey(prefPositiveCountKey, state().countOfPositiveReview);
    // The dialogue stays up until the review reports back through `OnReviewCompleted`; a negative
    // answer goes there directly.
    Services::InAppReview::Launch(&OnReviewCompleted);
  } else {
    CountForKey(prefNegativeCountKey, state().countOfNegativeReview);
    OnReviewCompleted();
  }
}

void OnDialogClosed() {
  // Closing after a positive star counts as a rating. After a negative star, or none, it counts as
  // a dismissal.
  if (positive()) return OnRateButtonClicked();
  CountForKey(prefCloseCountKey, state().countOfCloseDialog);
  OnReviewCompleted();
}

void OnReviewCompleted() {
  // Hides first, so listeners find the dialogue gone. The answer outlasts hiding and is cleared
  // only by the next `Show`.
  SetDialogueState(DialogState::Hide);
  OnCloseDialogue()(positive());
}

}  // namespace RateMePlugin::RateMeModule
