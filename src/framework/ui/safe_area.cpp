/*
 * Fits rectangles to the safe area by writing it into their anchors as fractions of the screen,
 * and places nodes against the edges of a camera's view. The container compares the safe area in
 * each frame and refits only on a change. The alignment moves its node from one of two callbacks,
 * chosen by `awakeApply`, and does not follow later changes.
 */
#include "framework/ui/safe_area.h"

#include "framework/runtime/next_frame_call.h"
#include "framework/ui/get_screen.h"
#include "platform/ports/window.h"

namespace Klemo::Utility {
namespace {

// Both branches give corners in world units, so the alignment code need not know which box it got.
Rect ReferenceBox(const Camera& camera, bool safe_area) {
  if (!safe_area) return {Vec2(GetScreen::MinWorld(camera)), Vec2(GetScreen::MaxWorld(camera))};
  const Rect pixels = Screen::safe_area();
  return {Vec2(camera.ScreenToWorld(pixels.min)), Vec2(camera.ScreenToWorld(pixels.max))};
}

}  // namespace

Rect SafeAreaContainer::SafeArea() { return Screen::safe_area(); }

Vec3 SafeAreaContainer::MinSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(SafeArea().min); }

Vec3 SafeAreaContainer::MaxSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(SafeArea().max); }

Vec3 SafeAreaContainer::CenterSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(SafeArea().centre()); }

void SafeAreaContainer::Refresh(Ref<RectTransform> rect, bool IgnoreX, bool IgnoreY) {
  if (!rect) return;
  const Vec2 screen = Screen::size();
  // Dividing by a size of zero would spoil the anchors, so the same call is put off to the next
  // frame, as often as it takes.
  if (screen.x < 1 || screen.y < 1)
    return NextFrameCall::Add({kUnowned, [=] { Refresh(rect, IgnoreX, IgnoreY); }});

  // On a screen 2000 pixels high whose safe area runs from 100 to 1900, the vertical anchors
  // become 0.05 and 0.95; with `IgnoreY` they are 0 and 1.
  const Vec2 min = SafeArea().min / screen;
  const Vec2 max = SafeArea().max / screen;
  rect->SetAnchors({IgnoreX ? 0 : min.x, IgnoreY ? 0 : min.y}, {IgnoreX ? 1 : max.x, IgnoreY ? 1 : max.y});
}

void SafeAreaContainer::Refresh() {
  if (std::exchange(last_safe_area_, SafeArea()) != SafeArea()) Refresh(container_, ignoreX, ignoreY);
}

void SafeAreaContainer::OnWake() {
  container_ = node().find_rect();
  if (!container_) return Log::Error("Cannot apply safe area - no RectTransform found on {}", node().name());
  Refresh();
}

Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                          vAlignment vertical, float xOffset, float yOffset,
                                          bool relativeSafeArea) {
  const Rect box = ReferenceBox(mainCamera, relativeSafeArea);
  // An axis set to `none` keeps its coordinate, and so does z. Offsets are added as they are: with
  // the right edge at 5, -1 gives 4 and 1 gives 6, outside the box.
  Vec3 position = current;
  if (horizontal == hAlignment::left) position.x = box.min.x + xOffset;
  if (horizontal == hAlignment::center) position.x = box.centre().x + xOffset;
  if (horizontal == hAlignment::right) position.x = box.max.x + xOffset;
  if (vertical == vAlignment::top) position.y = box.max.y + yOffset;
  if (vertical == vAlignment::center) position.y = box.centre().y + yOffset;
  if (vertical == vAlignment::bottom) position.y = box.min.y + yOffset;
  return position;
}

Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera,
                                                   hAlignment horizontal, vAlignment vertical) {
  // What is left after aligning with zero offsets is the offset itself. An axis set to `none`
  // yields 0.
  return position - CalculatePosition(position, mainCamera, horizontal, vertical, 0, 0, false);
}

void SafeAreaAlignment::SetAlignment() {
  node().SetPosition(CalculatePosition(node().position(), *GetScreen::FindCamera(), hAlign, vAlign, xOffset,
                                       yOffset, relativeSafeArea));
}

void SafeAreaAlignment::OnWake() {
  if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::OnFirstFrame() {
  if (!awakeApply) SetAlignment();
}

}  // namespace Klemo::Utility
