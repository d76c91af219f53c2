/*
 * Listens to the hub for a used booster and starts the matching action. The bucket and the lamp
 * work on the groups that SelectedGroups finds and are done within the call. The brush and the
 * bomb only get their nodes switched on; for the brush, a tween on the indicator also limits the
 * time, and OnFrame tidies up when the brush ends before it.
 */
#include "game/boosters/boosters_controller.h"

#include "game/camera/camera_touch_zoom.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/painting/puzzle_controller.h"
#include "platform/motion/tween.h"

namespace Tintaro {
namespace {

/// The groups of the selected colours, as they are now.
std::vector<ColouringPartMassive*> SelectedGroups() {
  const PuzzleController& controller = *PuzzleController::instance();
  // The pointers lead into the current puzzle's own list, so use them at once and do not keep
  // them. The result is empty without a puzzle or a selected colour.
  std::vector<ColouringPartMassive*> groups;
  if (!controller.currentPuzzle || !controller.IsСolorSelect()) return groups;
  for (ColouringPartMassive& group : controller.currentPuzzle->colouringParts) {
    if (ColorEquals::EqualsRGB(*group.colors, *controller.currentColor)) groups.push_back(&group);
  }
  return groups;
}

}  // namespace

void BoostersController::OnActive() { Tintaro::OnUsedBooster() += {this, &BoostersController::UseBooster}; }
void BoostersController::OnInactive() { Tintaro::OnUsedBooster() -= {this, &BoostersController::UseBooster}; }

void BoostersController::UseBooster(Boosters kind) {
  switch (kind) {
    case Boosters::Bucket:
      return BucketBooster();
    case Boosters::Brush:
      return BrushBooster();
    case Boosters::Bomb:
      return BombBooster();
    case Boosters::Lamp:
      return LampBooster();
    case Boosters::None:
      return;
  }
}

void BoostersController::OnFrame() {
  // The brush may have ended before its time, with a stroke or with the picture.
  if (!m_BrushCollider->active_self() && m_IndicatorBrush->node().active_self()) {
    m_IndicatorBrush->node().SetActive(false);
    // Otherwise the old countdown would run on and call BrushTimeIsUp later.
    m_BrushTween.Kill();
  }
}

void BoostersController::BucketBooster() {
  Tintaro::StartUsingBooster();
  // The parts are copied out before the first is painted, so the loop does not depend on the
  // groups staying unchanged while it paints.
  std::vector<Ref<PuzzlePart>> parts;
  for (const ColouringPartMassive* group : SelectedGroups()) {
    parts.insert(parts.end(), group->parts.begin(), group->parts.end());
  }
  for (const Ref<PuzzlePart>& part : parts) {
    if (part) part->Paint();
  }
  AudioController::PlayUnlessPlaying(PuzzleController::instance()->globalSettings().bucketBoosterSoundd);
  Tintaro::StopUsingBooster(Boosters::Bucket);
}

void BoostersController::BrushBooster() {
  m_IndicatorBrush->node().SetActive(true);
  m_BrushCollider->SetActive(true);
  CameraTouchZoom::instance()->cameraControlEnabled = false;
  m_IndicatorBrush->fill_amount = 1;
  // An earlier countdown would drain the same indicator, and its end would cut the new brush
  // short.
  m_BrushTween.Kill();
  m_BrushTween = tween::Fill(*m_IndicatorBrush, 0, m_Duration)
                     .SetEase(Ease::Linear)
                     .OnComplete({this, &BoostersController::BrushTimeIsUp});
}

void BoostersController::BrushTimeIsUp() {
  m_IndicatorBrush->node().SetActive(false);
  // A brush that is already off has ended by itself, and the camera is then not touched from here.
  if (!m_BrushCollider->active_self()) return;
  CameraTouchZoom::instance()->cameraControlEnabled = true;
  m_BrushCollider->SetActive(false);
}

void BoostersController::LampBooster() {
  for (const ColouringPartMassive* group : SelectedGroups()) {
    // Each matching group is pressed by its first part, and a group without parts is passed over.
    if (!group->parts.empty()) Tintaro::TutorialPress(*group->parts.front());
  }
}

}  // namespace Tintaro
