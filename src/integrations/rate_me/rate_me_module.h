#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/localization/language.h"
#include "integrations/rate_me/rate_me_plugin.h"
#include "platform/core/event.h"
#include "platform/ports/audio_clip.h"

/// Runs the rate-me dialogue: decides whether it may appear, shows it, counts the answers and passes a
/// positive one on to the store's review.
namespace RateMePlugin::RateMeModule {

using Clip = std::shared_ptr<const AudioClip>;

enum class DialogState {
  Hide,
  /// As the content of a scene, which an offer leads to.
  ShowWithScene,
  /// As a panel over the current scene.
  ShowPrefabOnly,
};

inline constexpr char resourcesFolderName[] = "RateMeModuleRes/";
inline constexpr char kTemplate[] = "RateMeModuleRes/RateMeCanvas";
/// Names both the voice line and its text.
inline constexpr char kQuestion[] = "klemo_rateme_dialogue";

inline constexpr char prefCloseCountKey[] = "RateMeModule:closed";
inline constexpr char prefNegativeCountKey[] = "RateMeModule:negative";
inline constexpr char prefPositiveCountKey[] = "RateMeModule:positive";
inline constexpr int blockDialogAfterNegativeReviewLimit = 2;
inline constexpr int blockDialogAfterCloseLimit = 3;

// Both return whether the dialogue is now shown. It never is on a desktop.
bool ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene);
bool SetDialogueState(DialogState state);

/// At the game time `t`.
bool CanShow(float t);
/// False for good after one positive rating, two negative ones or three dismissals.
bool IsValidEvaluation();
bool IsVisible();
bool IsOnline();

/// Seconds of game time from the end of one showing to the next.
void SetIntervalNotScene(float delay);
[[deprecated("Use SetIntervalNotScene")]] inline void SetInterval(float delay) { SetIntervalNotScene(delay); }

/// The choice in the latest showing of this run.
bool positive();
void SetPositive(bool positive);
/// Raised with `positive()` once the player has answered and the dialogue is hidden.
Event<bool>& OnCloseDialogue();

/// Goes straight to the store's review.
void RateApplication();

/// Stops the voice line, and with `play` starts it anew.
void PlaySound(bool play);
/// From the text table, or else the question in the module's own resource.
std::string GetLocalisedText(std::string_view key = {});
/// From the sound storage, or else from the module's own resources. Null if neither has it.
Clip GetLocalisedAudio();
/// Looks in the sound storage only.
bool TryGetLocalisedAudio(Clip& clip);
/// Falls back to English.
Clip LoadAudioFromResources(Language language);

/// Makes the canvas, inactive and persistent, unless it exists.
void LoadPrefab();
void SaveCountForKey(const std::string& key, int value);

// What the panel's controls lead to.
void OnRateStarClicked(bool positive, float x);
void OnRateButtonClicked();
void OnDialogClosed();
void OnReviewCompleted();

}  // namespace RateMePlugin::RateMeModule
