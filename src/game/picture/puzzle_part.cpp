/*
 * Paints, highlights and labels the parts of a picture. A part passes each change on to its
 * shapes, and a shape passes a request to paint back to its part. The three ways to paint build on
 * each other: `Paint` checks the selected colour and adds the sound, `PaintPart` tells the hub,
 * and `LoadPaint` changes the state and the look.
 */
#include "game/picture/puzzle_part.h"

#include "game/camera/camera_touch_zoom.h"
#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/painting/puzzle_controller.h"
#include "game/picture/layers.h"

namespace Tintaro {
namespace {

/// How far below the home zoom the camera must be for any number to show.
constexpr float kLabelZoomMargin = 0.1f;

void PlayPaintSound() {
  const GlobalSettings& settings = AppLoader::globalSettings();
  // The sound is skipped only while both sounds are playing; one of them alone does not hold it
  // back.
  const bool crowded = AudioController::IsSoundPlaying(settings.paintPartSound) &&
                       AudioController::IsSoundPlaying(settings.brushBoosterSound);
  if (!crowded) AudioController::PlaySound(settings.paintPartSound);
}

}  // namespace

void SublayerPart::Paint(bool isInColor) {
  spriteRenderer->color = isInColor ? colorOfSublayer : kWhite;
  if (isInColor) SetHighlighted(false);
}

void SublayerPart::OutLineController(bool isEnable) {
  // Switching off a shape that is not highlighted does nothing, so its sorting layer stays as it
  // is.
  if (isEnable || spriteMask->enabled()) SetHighlighted(isEnable);
}

void SublayerPart::PartPaint() { puzzlePart->Paint(); }
void SublayerPart::PartPaintPart() { puzzlePart->PaintPart(); }

void SublayerPart::OnFirstFrame() {
  MaskInteraction& interaction = spriteRenderer->mask_interaction;
  if (interaction == MaskInteraction::VisibleInsideMask) interaction = MaskInteraction::None;
}

void SublayerPart::SetHighlighted(bool highlighted) {
  spriteMask->SetEnabled(highlighted);
  spriteRenderer->SetSortingLayerName(highlighted ? kHighlightedShapes : kPlainShapes);
}

void PuzzlePart::Init(int ID, SharedColors colors) {
  colorsOfPart = std::move(colors);
  text->text = std::to_string(ID);
  // Without a camera `m_MaxOrt` keeps its 0, and no positive zoom can then bring out the number.
  if (const auto camera = CameraTouchZoom::instance()) m_MaxOrt = camera->maxOrtho;
}

void PuzzlePart::Paint() {
  if (isColoured || !PuzzleController::instance()->IsSelected(*colorsOfPart)) return;
  PaintPart();
  PlayPaintSound();
}

void PuzzlePart::PaintPart() {
  if (isColoured) return;
  // The hub is called while `isColoured` is still false; `LoadPaint` sets it afterwards.
  Tintaro::Paint(*this);
  LoadPaint();
}

void PuzzlePart::LoadPaint() {
  // From here on `OnZoom` leaves the hidden label alone, and a further `PaintPart` returns at
  // once.
  isColoured = true;
  text->node().SetActive(false);
  ResetPosition();
  PaintPart(false);
}

void PuzzlePart::PaintPart(bool isInDefault) {
  // The flag is inverted on the way: false here means the shapes take their colours.
  for (const Ref<SublayerPart>& shape : sublayerParts) shape->Paint(!isInDefault);
}

void PuzzlePart::Outline(bool isEnable) {
  if (isColoured || !PuzzleController::instance()->currentColor) return;
  for (const Ref<SublayerPart>& shape : sublayerParts) shape->OutLineController(isEnable);
  if (!isEnable) ResetPosition();
}

void PuzzlePart::OnWake() {
  text->node().SetActive(false);
  m_SizeOfText = text->font_size;
  // `ResetPosition` returns the part to this place, so it must be recorded before the part is
  // painted or its highlight is switched off.
  m_DefPos = node().position();
}

void PuzzlePart::OnActive() { Tintaro::OnZoom() += {this, &PuzzlePart::OnZoom}; }
void PuzzlePart::OnInactive() { Tintaro::OnZoom() -= {this, &PuzzlePart::OnZoom}; }

void PuzzlePart::OnZoom(float ort) {
  // Both limits must hold. With a home zoom of 12, a label of size 14 shows from 11.9 down, and
  // one of size 6 only from 6 down.
  if (!isColoured) text->node().SetActive(ort <= m_SizeOfText && ort <= m_MaxOrt - kLabelZoomMargin);
}

}  // namespace Tintaro
