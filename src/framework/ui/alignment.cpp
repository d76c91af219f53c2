#include "framework/ui/alignment.h"

#include "framework/ui/get_screen.h"
#include "platform/scene/node.h"

namespace Klemo {
namespace {

Rect CameraView() {
  const Camera& camera = *GetScreen::FindCamera();
  return {Vec2(GetScreen::MinWorld(camera)), Vec2(GetScreen::MaxWorld(camera))};
}

float AlignedX(Alignment::hAlignment alignment, const Rect& view, float offset, float current) {
  using enum Alignment::hAlignment;
  if (alignment == left) return view.min.x + offset;
  if (alignment == center) return view.centre().x + offset;
  if (alignment == right) return view.max.x + offset;
  if (alignment == centerRelative) return view.centre().x + view.width() / 2 * offset;
  return current;
}

float AlignedY(Alignment::vAlignment alignment, const Rect& view, float offset, float current) {
  using enum Alignment::vAlignment;
  if (alignment == top) return view.max.y + offset;
  if (alignment == center) return view.centre().y + offset;
  if (alignment == bottom) return view.min.y + offset;
  if (alignment == centerRelative) return view.centre().y + view.height() / 2 * offset;
  return current;
}

float FractionOfHalf(float distance, float length) { return length == 0 ? 0 : 2 * distance / length; }

}  // namespace

void Alignment::SetAlignment() {
  const Rect view = CameraView();
  const Vec3 current = node().position();
  node().SetPosition(
      Vec2(AlignedX(relative ? hAlignment::centerRelative : hAlign, view, xOffset, current.x),
           AlignedY(relative ? vAlignment::centerRelative : vAlign, view, yOffset, current.y)));
}

void Alignment::GetRelativePosition() {
  const Rect view = CameraView();
  const Vec2 from_centre = Vec2(node().position()) - view.centre();
  xOffset = FractionOfHalf(from_centre.x, view.width());
  yOffset = FractionOfHalf(from_centre.y, view.height());
  hAlign = hAlignment::centerRelative;
  vAlign = vAlignment::centerRelative;
}

void Alignment::OnWake() {
  if (awakeApply) SetAlignment();
}

void Alignment::OnFirstFrame() {
  if (!awakeApply) SetAlignment();
}

}  // namespace Klemo
