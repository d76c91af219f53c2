#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/boosters/boosters.h"
#include "game/painting/json_part_data.h"
#include "game/picture/puzzle_part.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/camera.h"

namespace Tintaro {

/// Keeps a painting: it records each part as it is painted, saves the record with a thumbnail, restores it
/// when the picture is opened again, and replays a finished one as a time-lapse.
class PaintingWriter final : public Component {
 public:
  /// Marks the camera that draws the thumbnail.
  static constexpr char kCaptureCameraTag[] = "CaptureCamera";

  std::string puzzleName;

  /// Saves with a new thumbnail at the end of this frame, and calls back a frame later. Once a replay has
  /// begun the picture on the screen is no longer the painting, and this does nothing.
  void SaveProgress(Action<> callback = nullptr);
  void InitCamera();
  /// What the capture camera drew last.
  Bitmap ReadTexture() const;

 private:
  void OnActive() override;
  void OnFirstFrame() override { InitCamera(); }
  void OnInactive() override;
  void OnApplicationPause(bool) override { SaveParts(); }
  void OnApplicationQuit() override { SaveParts(); }

  // Restoring.
  void Loading(int id);
  void JsonLoad(int id);
  void RestoreParts();
  void LoadPart(PuzzlePart& part);
  Routine AnnounceFinished();

  // Saving.
  void PaintedPart(PuzzlePart& part);
  void JsonSave(PuzzlePart&);
  void StartBooster() { _canSaveProgress = false; }
  void StopBooster(Boosters) { ResumeSaving(); }
  void StopBoosterOnLeaving();
  void ResumeSaving(Action<> callback = nullptr);
  Routine SaveOnceShown();
  Routine Save(Action<> callback);
  /// Writes the parts that are not yet saved, with the thumbnail as it was.
  void SaveParts();
  void Write();
  void ClearData();

  // Replaying.
  void VideoPlaying(int);
  void VideoRestart();
  void StartReplay() { StartRoutine(Replay()); }
  Routine Replay();
  void CountCompletion();
  void ShowAllParts(bool white);

  JsonPartData m_Steps;
  RecordWriter writer_;
  float m_TimeBetweenFramesInVideo = 0.02f;
  std::map<std::string, Ref<PuzzlePart>> m_AllPartsByName;
  int m_Puzzle = 0;
  Ref<Camera> m_RenderCamera;
  bool m_IsCompleteForVideoLoad = false;
  bool m_IsNeededCallbackForCompleteVideo = true;
  bool _canSaveProgress = true;
  bool _initialized = false;
  bool _isJsonLoaded = false;
  bool _isShowingVideo = false;

  /// Where the record is written; nowhere before it is loaded and after a restart.
  std::optional<std::string> key_;
  bool has_unsaved_parts_ = false;
  bool counted_ = false;
};

}  // namespace Tintaro
