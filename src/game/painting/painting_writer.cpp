/*
 * Keeps m_Steps, the ordered record of painted parts, in step with the painting and stores it
 * under key_. Loading, or an earlier loaded part, reads the stored record, and RestoreParts sends
 * its parts back through the hub, where PuzzleController hears them too. Painting adds to the
 * record at once, while writing waits: Save is a routine that needs a captured frame, and
 * SaveParts writes without one where no routine can run. Completion saves first and replays
 * afterwards, since the replay turns the parts white. The stored record must be read before parts
 * are added to m_Steps.
 */
#include "game/painting/painting_writer.h"

#include "ads/ads_manager.h"
#include "framework/runtime/delayed_call_handler.h"
#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/core/scene_loader.h"
#include "game/painting/puzzle_controller.h"
#include "platform/core/encoding.h"
#include "platform/graphics/texture.h"
#include "platform/ports/preference_counts.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"

namespace Tintaro {
namespace {

// In seconds of game time.
constexpr float kPauseBeforeReplay = 0.5f;
constexpr float kPauseBeforeStarsOfAFinishedPicture = 1;
/// Divided by the number of colours, this is the time that the replay gives each part.
constexpr float kReplayPace = 2;
constexpr float kEffectsFadeOut = 0.1f;

Puzzle& CurrentPuzzle() { return *PuzzleController::instance()->currentPuzzle; }

}  // namespace

void PaintingWriter::SaveProgress(Action<> callback) {
  if (_isShowingVideo) return;
  InitCamera();
  StartRoutine(Save(std::move(callback)));
}

void PaintingWriter::InitCamera() {
  if (m_RenderCamera) return;
  if (const Ref<Node> tagged = SceneManager::FindWithTag(kCaptureCameraTag))
    m_RenderCamera = tagged->Get<Camera>();
  if (!m_RenderCamera) Log::Error("PaintingWriter: CaptureCamera not found!");
}

Bitmap PaintingWriter::ReadTexture() const {
  RenderTexture::SetActive(m_RenderCamera->target_texture);
  return RenderTexture::active()->ReadPixels();
}

void PaintingWriter::OnActive() {
  Tintaro::OnLoadPuzzle() += {this, &PaintingWriter::Loading};
  Tintaro::OnLoadedPart() += {this, &PaintingWriter::LoadPart};
  Tintaro::OnPaint() += {this, &PaintingWriter::PaintedPart};
  Tintaro::OnRestartPuzzle() += {this, &PaintingWriter::ClearData};
  Tintaro::OnComplete() += {this, &PaintingWriter::VideoPlaying};
  Tintaro::OnVideoAgainPressed() += {this, &PaintingWriter::VideoRestart};
  Tintaro::OnPainted() += {this, &PaintingWriter::JsonSave};
  Tintaro::OnStartUsingBooster() += {this, &PaintingWriter::StartBooster};
  Tintaro::OnStopUsingBooster() += {this, &PaintingWriter::StopBooster};
  Tintaro::OnChangeScene() += {this, &PaintingWriter::StopBoosterOnLeaving};
}

void PaintingWriter::OnInactive() {
  Tintaro::OnLoadPuzzle() -= {this, &PaintingWriter::Loading};
  Tintaro::OnLoadedPart() -= {this, &PaintingWriter::LoadPart};
  Tintaro::OnPaint() -= {this, &PaintingWriter::PaintedPart};
  Tintaro::OnRestartPuzzle() -= {this, &PaintingWriter::ClearData};
  Tintaro::OnComplete() -= {this, &PaintingWriter::VideoPlaying};
  Tintaro::OnVideoAgainPressed() -= {this, &PaintingWriter::VideoRestart};
  Tintaro::OnPainted() -= {this, &PaintingWriter::JsonSave};
  Tintaro::OnStartUsingBooster() -= {this, &PaintingWriter::StartBooster};
  Tintaro::OnStopUsingBooster() -= {this, &PaintingWriter::StopBooster};
  Tintaro::OnChangeScene() -= {this, &PaintingWriter::StopBoosterOnLeaving};
  SaveParts();
  AudioController::GetGroup(StreamGroup::FX).StopSounds(kEffectsFadeOut);
}

void PaintingWriter::Loading(int id) {
  _initialized = true;
  m_Puzzle = id;
  // A part loaded earlier may already have brought in the record. Reading it again would replace
  // m_Steps and drop that part.
  if (!_isJsonLoaded) JsonLoad(id);
  Tintaro::Loaded(id);
  InitCamera();
  if (m_RenderCamera) m_RenderCamera->SetEnabled(false);
  StartRoutine(SaveOnceShown());
}

Routine PaintingWriter::SaveOnceShown() {
  // The frame that first shows the picture has the most to do already; the thumbnail draws it once more.
  co_yield NextFrame();
  SaveProgress();  // from now on the picture counts as started
}

void PaintingWriter::JsonLoad(int id) {
  m_Puzzle = id;
  _isJsonLoaded = true;
  key_ = JsonPartData::Key(id, SceneLoader::GetCurrentSceneName());
  // Not the live groups: the controller may have heard of a loaded part first, and taken it out of them.
  for (const ColouringPartMassive& group : CurrentPuzzle().defParts) {
    for (const Ref<PuzzlePart>& part : group.parts) m_AllPartsByName.emplace(part->node().name(), part);
  }

  m_Steps = JsonPartData::Load(*key_).value_or(JsonPartData());
  if (!m_Steps.isComplete) return RestoreParts();

  AdsManager::HideSmallBanner();
  // Both flags are set before Complete is announced, because VideoPlaying listens for completion
  // and would otherwise start a replay. AnnounceFinished makes the FirstVideoComplete call
  // instead, so a later replay neither repeats it nor counts the completion.
  m_IsCompleteForVideoLoad = true;
  m_IsNeededCallbackForCompleteVideo = false;
  Tintaro::Complete(id);
  RestoreParts();
  StartRoutine(AnnounceFinished());
}

void PaintingWriter::RestoreParts() {
  const bool was_initialized = std::exchange(_initialized, true);  // or `LoadPart` would record them again
  for (const SaveInfo& step : m_Steps.names) {
    const auto part = m_AllPartsByName.find(step.partName);
    if (part != m_AllPartsByName.end()) Tintaro::LoadPart(*part->second);
  }
  // Parts that the record does not name are loaded as well, so a picture stored as complete comes
  // back whole.
  if (m_Steps.isComplete) {
    for (const auto& [name, part] : m_AllPartsByName) Tintaro::LoadPart(*part);
  }
  _initialized = was_initialized;
}

void PaintingWriter::LoadPart(PuzzlePart& part) {
  // Parts are ignored while RestoreParts works through the record and after Loading has run. An
  // earlier one is appended, but not before JsonLoad has read the stored record, which would
  // otherwise overwrite it.
  if (_initialized) return;
  if (!_isJsonLoaded) JsonLoad(AppLoader::CurrentIdPuzzle());
  PaintedPart(part);
}

Routine PaintingWriter::AnnounceFinished() {
  co_yield WaitSeconds(kPauseBeforeStarsOfAFinishedPicture);
  Tintaro::FirstVideoComplete(m_Puzzle);
}

void PaintingWriter::PaintedPart(PuzzlePart& part) {
  m_Steps.names.push_back({part.node().name(), *part.colorsOfPart});
  has_unsaved_parts_ = true;
}

void PaintingWriter::JsonSave(PuzzlePart&) {
  // While a booster is in use its parts are recorded but not saved one by one; ResumeSaving then
  // writes them together.
  if (_canSaveProgress) SaveProgress();
}

void PaintingWriter::StopBoosterOnLeaving() {
  if (!_canSaveProgress) ResumeSaving();
}

void PaintingWriter::ResumeSaving(Action<> callback) {
  _canSaveProgress = true;
  // A booster also ends when the scene is taken down, and no routine can run then.
  node().active_in_hierarchy() ? SaveProgress(std::move(callback)) : SaveParts();
}

// Several saves may start in one frame: each enables the camera and waits, the first to resume
// disables it and writes, and the others find it disabled and skip the work. Each then waits for
// another end of frame before its callback, so a replay cannot repaint the picture in the captured
// frame.
Routine PaintingWriter::Save(Action<> callback) {
  if (!m_RenderCamera) {
    Log::Error("PaintingWriter: No camera - no save!");
    co_return;
  }
  m_RenderCamera->SetEnabled(true);
  co_yield WaitEndOfFrame();
  if (m_RenderCamera->enabled()) {  // of the saves of one frame, the first does the work for all
    m_RenderCamera->SetEnabled(false);
    m_Steps.sprite = ToBase64(ReadTexture().EncodeJpeg());
    Write();
  }
  co_yield WaitEndOfFrame();
  callback();
}

void PaintingWriter::SaveParts() {
  if (has_unsaved_parts_) Write();
}

void PaintingWriter::Write() {
  if (!key_) return;
  // Taken from the live groups, so restored parts must have left them before a write. Loading
  // keeps this order by restoring first and saving a frame later.
  m_Steps.isComplete = PuzzleController::instance()->CheckForComplete();
  writer_.Save(*key_, m_Steps);
  has_unsaved_parts_ = false;
}

void PaintingWriter::ClearData() {
  // During a scene change the picture could not be opened again, and would only be lost.
  if (!key_ || !Preferences::HasKey(*key_) || SceneLoader::IsLoadingLevel()) return;
  Preferences::DeleteKey(*key_);
  Preferences::DeleteKey(*key_ + "_Analytic");
  // Must be empty before the reload: OnInactive calls SaveParts, and Write would otherwise store
  // the deleted record again.
  key_.reset();
  AppLoader::LoadLevel(SceneLoader::GetCurrentSceneName(), m_Puzzle, true);
}

void PaintingWriter::VideoPlaying(int) {
  if (m_IsCompleteForVideoLoad) return;
  DelayedCallHandler::DelayedCallScaled({this,
                                         [this] {
                                           // The replay is the callback of the save, so that the
                                           // thumbnail is taken from the finished picture before
                                           // its parts turn white. ResumeSaving also lifts the
                                           // hold that a booster may still have on saving.
                                           ResumeSaving({this, &PaintingWriter::StartReplay});
                                         }},
                                        kPauseBeforeReplay);
}

void PaintingWriter::VideoRestart() {
  // Stops a replay that is still running, which would paint into the new one, and also a pending
  // save or announcement. SaveParts then writes the parts that such a save had not yet stored.
  StopAllRoutines();
  if (m_RenderCamera) m_RenderCamera->SetEnabled(false);  // a save may have been among them
  SaveParts();
  m_IsCompleteForVideoLoad = false;
  StartReplay();
}

Routine PaintingWriter::Replay() {
  _isShowingVideo = true;
  if (m_IsNeededCallbackForCompleteVideo) CountCompletion();
  // With 8 colours each part gets 2 / 8 = 0.25 seconds, so 40 recorded parts take 10 seconds, and
  // the last one stays for another 0.25 before the whole picture is shown.
  m_TimeBetweenFramesInVideo = kReplayPace / CurrentPuzzle().defParts.size();

  ShowAllParts(/*white=*/true);
  for (std::size_t step = 0; step < m_Steps.names.size(); ++step) {
    // A name that the picture lacks takes no time.
    const auto part = m_AllPartsByName.find(m_Steps.names[step].partName);
    if (part == m_AllPartsByName.end()) continue;
    co_yield WaitSeconds(m_TimeBetweenFramesInVideo);
    part->second->PaintPart(false);
  }
  co_yield WaitSeconds(m_TimeBetweenFramesInVideo);
  ShowAllParts(/*white=*/false);

  Tintaro::FinishVideoShowing();
  if (std::exchange(m_IsNeededCallbackForCompleteVideo, false)) Tintaro::FirstVideoComplete(m_Puzzle);
}

void PaintingWriter::CountCompletion() {
  // A replay cut short leaves m_IsNeededCallbackForCompleteVideo set, so the next one comes here
  // again, and counted_ keeps it from counting twice. Outside the game scene counted_ stays unset,
  // because the test stops at its first half.
  if (!AppLoader::IsGameScene() || std::exchange(counted_, true)) return;
  const std::string key = fmt::format("CompleteGrade{}", AppLoader::PuzzleGrades(m_Puzzle));
  Preferences::AddToCount(key, 1);
}

void PaintingWriter::ShowAllParts(bool white) {
  for (const auto& [name, part] : m_AllPartsByName) part->PaintPart(white);
}

}  // namespace Tintaro
