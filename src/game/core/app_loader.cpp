#include "game/core/app_loader.h"

#include <array>

#include "framework/localization/localization_manager.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/runtime/random_utils.h"
#include "framework/ui/warning_panel.h"
#include "game/core/asset_bundle_loader.h"
#include "game/core/hub.h"
#include "game/core/scene_loader.h"
#include "game/painting/json_part_data.h"
#include "platform/core/text.h"

namespace Tintaro::AppLoader {
namespace {

using AssetBundles::ManagedBundle;

/// Lets the click of the button be heard before the fade stops the sounds.
constexpr float kSwitchDelaySeconds = 0.2f;

struct State {
  std::string m_SceneName;
  int m_PuzzleId = 0;
  std::shared_ptr<ManagedBundle> m_CurrentBundle;
  std::shared_ptr<ManagedBundle> m_SceneBundle;
  std::optional<GlobalSettings> globalSettings;
  Ref<const Template> m_Asset;
  std::array<int, kMaxPuzzles> PuzzleGrades{};
};

State& TheState() { return Static<State>::Get(); }

bool HasGradeSlot(int id) { return id >= 0 && id < kMaxPuzzles; }

std::shared_ptr<ManagedBundle> WantForNextScene(const std::string& bundle_name) {
  const auto bundle = AssetBundleLoader::GetBundle(bundle_name);
  if (bundle && !bundle->isLoaded()) bundle->LoadForNextScene();
  return bundle;
}

/// The picture's bundle has not come: the player goes back to `fail_scene`, if there is one, and is told.
void GiveUpPicture(const std::string& name, const std::string& fail_scene, std::string_view why = {}) {
  Log::Error("The picture {} could not be loaded{}", name, why);
  if (!fail_scene.empty() && SceneLoader::IsLoadingLevel()) SceneLoader::SetTargetScene(fail_scene);
  WarningPanel::ShowNoConnection(false, true)
      .SetTitle(LocalizationManager::GetString("no_internet_title", "No connection"))
      .SetMessage(
          LocalizationManager::GetString("no_internet_advice", "Ask a grown-up to check the internet."))
      .OnAccept()
      .OnFadeClick();
}

/// Returns false if there is no such picture.
bool RequestPicture(const std::string& fail_scene) {
  State& state = TheState();
  if (state.m_PuzzleId < 0) {
    state.m_PuzzleId = LoadRandomPuzzle(state.m_SceneName);
    WantForNextScene(NameOf(globalSettings().mainMenuSceneName));
  }
  if (state.m_PuzzleId < 0) return false;

  if (state.m_CurrentBundle) state.m_CurrentBundle->Unload(true);
  state.m_Asset = nullptr;
  const std::string name = ToLower(state.m_SceneName) + std::to_string(state.m_PuzzleId);
  state.m_CurrentBundle = AssetBundleLoader::GetBundle(name);
  if (!state.m_CurrentBundle) {
    // Without the list of the server's bundles no picture can be found there, though it may well be there.
    if (AssetBundles::MainManifest::IsEnabledManifestLogic() && !AssetBundles::MainManifest::instance())
      GiveUpPicture(name, fail_scene, ": the main manifest could not be had");
    return false;
  }

  // What comes for a picture that is no longer wanted is let go.
  const Action<Ref<const Template>> deliver = {
      kUnowned, [bundle = state.m_CurrentBundle.get(), name, fail_scene](Ref<const Template> asset) {
        if (TheState().m_CurrentBundle.get() != bundle) return;
        asset ? LoadedAsset(asset) : GiveUpPicture(name, fail_scene);
      }};
  AssetBundleLoader::GetAssetForNextScene<Template>(*state.m_CurrentBundle, name, deliver);
  return true;
}

/// The step behind the fade that asks for the picture's bundle.
class PuzzleLoadable final : public ILoadable, public std::enable_shared_from_this<PuzzleLoadable> {
 public:
  explicit PuzzleLoadable(std::string fail_scene) : failScene(std::move(fail_scene)) {}

  std::string identifier() const override { return "Prepare " + TheState().m_SceneName; }
  bool isDone() const override { return done_; }
  float progress() const override { return 0.5f; }
  std::string GetProgressBytesString() const override { return {}; }
  Routine GetEnumerator() override { return Work(shared_from_this()); }
  void Dispose() override { done_ = true; }

 private:
  static Routine Work(std::shared_ptr<PuzzleLoadable> self) {
    if (!RequestPicture(self->failScene) && !self->failScene.empty())
      SceneLoader::SetTargetScene(self->failScene);
    self->done_ = true;
    co_yield WaitRealSeconds(0);
  }

  std::string failScene;
  bool done_ = false;
};

std::optional<int> IdIn(std::string bundle_name) {
  std::erase_if(bundle_name, [](char c) { return c < '0' || c > '9'; });
  return ParseNumber<int>(bundle_name);
}

}  // namespace

void Init() {
  TheState().globalSettings = GlobalSettings::Load("Tintaro/GlobalSettings");
  TheState().PuzzleGrades.fill(0);
}

const GlobalSettings& globalSettings() {
  const auto& settings = TheState().globalSettings;
  if (!settings) throw std::runtime_error("The settings \"Tintaro/GlobalSettings\" are missing");
  return *settings;
}

bool IsGameScene() { return SceneLoader::GetCurrentSceneName() == NameOf(globalSettings().gameSceneName); }

bool LoadLevel(const std::string& name, int id, bool isLoadScene) {
  // The scene loader would refuse the switch, and the picture on its way would be saved under this id.
  if (isLoadScene && SceneLoader::IsLoadingLevel()) {
    Log::Warning("Picture {} is not opened, because a scene change is under way", id);
    return false;
  }
  Tintaro::ChangeScene();
  State& state = TheState();
  state.m_SceneName = name;
  state.m_PuzzleId = id;
  state.m_SceneBundle = WantForNextScene(ToLower(name));

  if (isLoadScene) {
    SceneLoader::AddLoadable(std::make_shared<PuzzleLoadable>(NameOf(globalSettings().mainMenuSceneName)));
    SceneLoader::SwitchToScene(name);
  } else {
    CoroutineHandler::Start(std::make_shared<PuzzleLoadable>("")->GetEnumerator(), false);
  }
  return true;
}

void LoadLevel(const std::string& name) {
  Tintaro::ChangeScene();
  // A second way out, taken while the first is on its way, is one too many: the loader would refuse it.
  const auto switch_now = [name] {
    if (SceneLoader::IsLoadingLevel())
      return Log::Warning("Not going to {}: a scene change is under way", name);
    SceneLoader::SwitchToScene(name);
  };
  DelayedCallHandler::DelayedCall({kUnowned, switch_now}, kSwitchDelaySeconds,
                                  /*undestroyable=*/true);
}

int LoadRandomPuzzle(const std::string& scene) {
  std::vector<int> unstarted;
  for (const std::string& name : AssetBundleLoader::allBundles()) {
    const std::optional<int> id = IdIn(name);
    if (id && !JsonPartData::Exists(*id, scene)) unstarted.push_back(*id);
  }
  return unstarted.empty() ? -1 : Utils::GetRandomElement(unstarted);
}

int CurrentIdPuzzle() { return TheState().m_PuzzleId; }
Ref<const Template> Asset() { return TheState().m_Asset; }
void LoadedAsset(Ref<const Template> asset) { TheState().m_Asset = asset; }

int PuzzleGrades(int id) { return HasGradeSlot(id) ? TheState().PuzzleGrades[id] : 0; }

void SetPuzzleGrade(int id, int grade) {
  if (HasGradeSlot(id)) TheState().PuzzleGrades[id] = grade;
}

}  // namespace Tintaro::AppLoader
