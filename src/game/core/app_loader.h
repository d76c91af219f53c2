#pragma once

#include <string>

#include "game/core/global_settings.h"
#include "platform/scene/template.h"

/// Opens pictures, and holds what the game must remember from one scene to the next.
namespace Tintaro::AppLoader {

/// As a picture id: any picture that has not been started.
inline constexpr int kRandomPuzzle = -1;
/// The size of the grade table.
inline constexpr int kMaxPuzzles = 500;

/// The start-up hook that loads the settings.
void Init();

/// Throws if the settings asset is missing: the game cannot run without it.
const GlobalSettings& globalSettings();
/// Whether the active scene is the painting scene, rather than the tutorial or any other.
bool IsGameScene();

/// Switches to the scene `name` and loads picture `id` behind the fade; without such a picture it goes to
/// the main menu. With `isLoadScene` false it only loads. Refused while a scene change is under way: false
/// then.
bool LoadLevel(const std::string& name, int id, bool isLoadScene);
/// Switches after a moment, and leaves the picture as it is.
void LoadLevel(const std::string& name);

/// The id of a picture that has no record in `scene`; -1 if there is none.
int LoadRandomPuzzle(const std::string& scene);

int CurrentIdPuzzle();
/// The template of the current picture.
Ref<const Template> Asset();
void LoadedAsset(Ref<const Template> asset);

/// A picture's stars, from 1 to 3, as its gallery tile reported them. 0 if no tile has.
int PuzzleGrades(int id);
void SetPuzzleGrade(int id, int grade);

}  // namespace Tintaro::AppLoader
