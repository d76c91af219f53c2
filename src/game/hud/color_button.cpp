/*
 * Runs a palette button from its setup to its removal. `Init` counts the group's parts and builds
 * the face, then each painted part of the same colours raises the count, shakes the button and
 * refills the progress image. A change of selection reaches the button as an event, which sets its
 * focus and scale. `Destroy` ends it, at once when out of view or after a flight. Particles are
 * borrowed from two pools and must be given back when their animation ends.
 */
#include "game/hud/color_button.h"

#include "game/core/hub.h"
#include "game/core/scene_sounds.h"
#include "game/painting/puzzle_controller.h"
#include "game/util/ui_util.h"
#include "platform/core/log.h"
#include "platform/motion/tween.h"

namespace Tintaro {
namespace {

/// The share of the face that all the stripes together cover.
constexpr float kStripesHeight = 0.5f;
// The heights to which a finished button hops, and then falls.
constexpr float kHopY = 32;
constexpr float kFallY = -400;

// Neither pointer is checked, so a controller with a current puzzle must exist before a button is
// set up or hears of a selection.
Puzzle& CurrentPuzzle() { return *PuzzleController::instance()->currentPuzzle; }

Action<> GivingBack(ParticlesPool& pool, Ref<ParticleSystem> particle) {
  return {&pool, [&pool, particle] {
            // The particle may have been destroyed while the animation ran, and then there is
            // nothing to return.
            if (particle) pool.ReturnToPool(*particle);
          }};
}

}  // namespace

void ColorButton::Init(ParticlesPool& painting, ParticlesPool& destroy) {
  _paintingParticlesPool = painting;
  _destroyParticlesPool = destroy;
  if (!ColouringPart) return;

  const ColorList& colours = *ColouringPart->colors;
  _countOfElements = CurrentPuzzle().CalculateColorDef(colours);
  // What is painted is the total less what is left: 10 parts with 4 left give 6, and the progress
  // shows 0.6. This lets a half-painted picture start with the right fill.
  _paintedElementsCount = _countOfElements - CurrentPuzzle().CalculateColor(colours);
  ShowProgress();
  _baseImage->color = colours.front();
  AddStripes(colours);
}

void ColorButton::Destroy() {
  // Nobody would see the flight, so the node goes at once and no particle is borrowed.
  if (!IsInView()) return platform::Destroy(node());
  _shakeTween.Kill(/*complete=*/true);  // which gives its particle back
  FlyAway();
}

void ColorButton::OnActive() {
  Tintaro::OnPainted() += {this, &ColorButton::Painted};
  Tintaro::OnChangeColouringPart() += {this, &ColorButton::ChangeColor};
}

void ColorButton::OnInactive() {
  Tintaro::OnPainted() -= {this, &ColorButton::Painted};
  Tintaro::OnChangeColouringPart() -= {this, &ColorButton::ChangeColor};
}

void ColorButton::Painted(PuzzlePart& part) {
  // Parts are matched by colour, and a button without a group matches none.
  if (!IsMine(*part.colorsOfPart)) return;
  ++_paintedElementsCount;
  Shake();
  ShowProgress();
}

void ColorButton::ChangeColor(ColouringPartMassive& group) {
  // Only the newly selected button and the one selected before react; the others keep their scale
  // and start no tween.
  if (CurrentPuzzle().IndexOf(group) != ColorButtonId && !_isCurrentColor) return;
  _isCurrentColor = IsMine(*group.colors);
  SetFocusActive(_isCurrentColor);
  // A quick second selection would otherwise leave two tweens pulling the scale towards different
  // sizes.
  _scaleTween.Kill();
  _scaleTween = tween::Scale(*_buttonColorRoot, _isCurrentColor ? IsCurrentColorScale : NoCurrentColorScale,
                             ChangeColorDuration);
}

void ColorButton::AddStripes(const ColorList& colours) {
  const int stripes = static_cast<int>(colours.size()) - 1;
  // The tallest stripe comes first, so the shorter ones added later leave a band of each colour in
  // sight. With three further colours the fills are 0.5, 0.33 and 0.17. A single colour gives no
  // stripes, and the division by zero is never reached.
  for (int i = stripes; i >= 1; --i) {
    Image& stripe = _colorsHolder->AddChild(fmt::format("Color {0} of {1}", i, stripes)).Add<Image>();
    stripe.raycast_target = false;
    stripe.sprite = _baseImage->sprite;
    stripe.color = colours[i];
    stripe.type = Image::Type::Filled;
    stripe.fill_method = Image::FillMethod::Vertical;
    stripe.fill_amount = i * kStripesHeight / stripes;
    stripe.rect().SetSize(_baseImage->rect().size());
    stripe.node().SetPosition(_baseImage->node().position());
  }
}

void ColorButton::ShowProgress() {
  _progressImage->fill_amount = InverseLerp(0, _countOfElements, _paintedElementsCount);
}

void ColorButton::Shake() {
  // While one shake runs, further painted parts only raise the count, so a button holds at most
  // one painting particle.
  if (!IsInView() || _shakeTween) return;
  ParticleSystem& splash = TakeParticle(*_paintingParticlesPool);
  _paintingParticlesPool->GetParticleRenderer(splash)->color = ColouringPart->colors->front();
  splash.Play();
  _shakeTween = tween::ShakeScale(*_buttonColorRoot, ShakeDuration)
                    .OnComplete(GivingBack(*_paintingParticlesPool, splash));
}

void ColorButton::FlyAway() {
  ParticleSystem& burst = TakeParticle(*_destroyParticlesPool);
  SetFocusActive(false);
  burst.Play();

  Node& root = *_buttonColorRoot;
  // The steps take 0.18 s for the hop, 0.4 s for the fall with the scaling joined to its start,
  // and 0.26 s for closing the gap, about 0.84 s in all. The node is destroyed last, since the
  // burst was taken for it and its layout element is still being narrowed.
  tween::NewSequence(*this)
      .Append(tween::LocalMoveY(root, kHopY, DestroyShakeDuration).SetEase(Ease::Linear))
      .Append(tween::Scale(root, IsCurrentColorScale, DestroyShakeDuration).SetEase(Ease::Linear))
      .Join(tween::LocalMoveY(root, kFallY, HideOnDestroyDuration).SetEase(Ease::Linear))
      .Append(CloseGap(ShakeDuration))
      .AppendCallback(GivingBack(*_destroyParticlesPool, burst))
      .OnComplete({this, [this] { platform::Destroy(node()); }});
}

tween::Tween ColorButton::CloseGap(float seconds) {
  LayoutElement& place = node().GetOrAdd<LayoutElement>();
  // Minimum and preferred width shrink together from the present width to 0, so the strip closes
  // up gradually instead of jumping when the node goes.
  return tween::Value(place, node().rect().size().x, 0, seconds,
                      {&place, [&place](float width) { place.min_width = place.preferred_width = width; }});
}

ParticleSystem& ColorButton::TakeParticle(ParticlesPool& pool) {
  ParticleSystem& particle = pool.GetFromPool(node(), /*reset=*/true);
  particle.node().SetLocalScale(ParticlesSize);
  return particle;
}

bool ColorButton::IsMine(const ColorList& colours) const {
  return ColouringPart && ColorEquals::EqualsRGB(colours, *ColouringPart->colors);
}

bool ColorButton::IsInView() const { return UIUtil::IsButtonInVisibleAreaByX(node().position().x); }

void ButtonHandler::Click(const PointerEventData&) {
  const Ref<ColouringPartMassive> group = _colorButton->ColouringPart;
  // A button that is flying away would select a colour with nothing left to paint.
  if (!group || group->isCompleteColor) return;
  SoundsUtil::PlayChangeColorSound();
  // The button does not mark itself: the event reaches the old and the new selection alike, and
  // each updates in `ChangeColor`.
  Tintaro::ChangeColouringPart(*group);
}

}  // namespace Tintaro
