#pragma once

#include <optional>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/maths.h"
#include "platform/graphics/draw_list.h"

/// Controls for testers that are declared anew in every frame, and drawn above everything else. They need
/// neither nodes nor an event system. Call them only from a handler of `OnGui`. A finger that lands on a
/// control that was shown in the last frame is theirs alone, and they hear no other.
namespace platform::Gui {

/// In screen pixels from the upper left corner: here alone, y grows downwards.
struct Area {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

struct Style {
  float font_size = 16;
  /// A button without a face.
  bool transparent = false;
};

/// Raised once in each frame, after the late frames.
Event<>& OnGui();

/// The oldest finger that the controls hold, measured as an `Area` is. It stays where that was last seen.
Vec2 pointer_position();
bool pointer_pressed();
bool pointer_held();
float LineHeight(const Style& style);

/// Wrapped rich text, from the upper left corner.
void Label(const Area& area, std::string_view text, const Style& style = {});
/// True in the frame in which it is tapped. A finger that drags does not tap.
bool Button(const Area& area, std::string_view text, const Style& style = {});
/// A button that flips `on`, and returns it.
bool Toggle(const Area& area, bool on, std::string_view text, const Style& style = {});
/// Returns `value`, or what a finger has slid it to.
float HorizontalSlider(const Area& area, float value, float min, float max);

/// Until `EndScrollView`, areas are measured as `content` is, and clipped to `view`. Returns `scroll`, moved
/// by a dragging finger and kept within the content.
Vec2 BeginScrollView(const Area& view, Vec2 scroll, const Area& content);
void EndScrollView();

/// Where a label or button that reads `text` was drawn in the last frame, in screen pixels with y up as
/// `Input` measures them; none if nothing reads so. For a tester who looks at the screen.
std::optional<Rect> Showing(std::string_view text);

// For the frame loop. `ClaimTouches` comes before anything else hears the touches of the frame.
void ClaimTouches();
void Run();
void Draw(DrawList& list);

}  // namespace platform::Gui
