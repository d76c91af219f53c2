/*
 * Keeps one shared state: the pieces to draw and the areas that take touches, both rebuilt by
 * `Run`. `ClaimTouches` tests new fingers against the areas that the previous `Run` left, so it
 * has to come before the `Run` that clears them. `Run` follows the pointer first, and then the
 * handlers' calls add targets and pieces, which an open scroll view shifts and clips. `Draw`
 * paints the pieces in the order in which they were added, so later ones lie on top.
 */
#include "platform/ui/gui.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/graphics/text_layout.h"
#include "platform/ports/input.h"
#include "platform/ports/window.h"
#include "platform/ui/event_system.h"

namespace platform::Gui {
namespace {

constexpr Color kFaceColor{0.1f, 0.1f, 0.14f, 0.7f};
constexpr Color kHeldFaceColor{0.3f, 0.3f, 0.38f, 0.85f};
constexpr Color kKnobColor{0.9f, 0.9f, 0.95f, 1};
constexpr float kOutlineEms = 0.1f;
constexpr float kSliderTrackShare = 0.3f;

/// A box with a text on it, either of which may be absent. Its rectangles are in screen pixels, y up.
struct Piece {
  Rect box;
  std::optional<Rect> clip;
  Color face;
  float font_size = 0;
  TextLayout text;
};

struct State {
  Event<> on_gui;
  /// Kept from frame to frame, so that a text that stays the same is not shaped again.
  std::deque<Piece> pieces;
  // Pieces from this index on are left over from fuller frames and must not be drawn or searched.
  // Slots are reused in order of declaration, so a control finds its old text again while the
  // controls before it stay the same.
  std::size_t piece_count = 0;

  /// Where the controls that take touches are on the screen. Until they are declared again, those of the
  /// last frame.
  std::vector<Area> targets;
  std::vector<Touch> landed;

  // These are measured as an unshifted `Area` is, from the upper left corner of the screen, even
  // inside a scroll view.
  Vec2 pointer{};
  Vec2 press{};
  Vec2 moved{};
  Vec2 last_pointer{};
  bool dragged = false;

  // Set between `BeginScrollView` and `EndScrollView`. `origin` is what `OnScreen` adds to a
  // declared area, and is zero outside a view.
  std::optional<Area> view;
  Vec2 origin{};
};

State& TheState() { return Static<State>::Get(); }

const Touch* HeldFinger() {
  const auto fingers = Input::claimed_touches();
  return fingers.empty() ? nullptr : &fingers.front();
}

Area OnScreen(const Area& area) {
  return {area.x + TheState().origin.x, area.y + TheState().origin.y, area.width, area.height};
}

// Turns y around: on a screen 1000 high, an area at y 100 with height 50 spans 850 to 900.
Rect Upright(const Area& area) {
  const float top = Screen::height() - area.y;
  return {{area.x, top - area.height}, {area.x + area.width, top}};
}

/// Of the part of the area that is not clipped away.
void AddTarget(const Area& area) {
  State& state = TheState();
  Area target = OnScreen(area);
  if (state.view) {
    const float left = std::max(target.x, state.view->x);
    const float top = std::max(target.y, state.view->y);
    const float right = std::min(target.x + target.width, state.view->x + state.view->width);
    const float bottom = std::min(target.y + target.height, state.view->y + state.view->height);
    target = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
  }
  state.targets.push_back(target);
}

/// Whether the finger that the controls hold is down, or has just lifted, after landing on this area. It
/// takes touches from now on.
bool Grips(const Area& area) {
  AddTarget(area);
  const State& state = TheState();
  // The place of the press decides, not where the finger is now, so a slider keeps following a
  // finger that has left it. The view is tested too, because a control may reach beyond the part
  // that shows.
  return HeldFinger() && OnScreen(area).Contains(state.press) &&
         (!state.view || state.view->Contains(state.press));
}

Piece& AddPiece(const Area& area, Color face) {
  State& state = TheState();
  if (state.piece_count == state.pieces.size()) state.pieces.emplace_back();
  Piece& piece = state.pieces[state.piece_count++];
  piece.box = Upright(OnScreen(area));
  piece.clip = state.view ? std::optional(Upright(*state.view)) : std::nullopt;
  piece.face = face;
  // Zero means that there is no text. The slot may still hold one from an earlier frame, which
  // `Draw` and `Showing` then pass over.
  piece.font_size = 0;
  return piece;
}

void FollowPointer(State& state) {
  const Vec2 pointer = pointer_position();
  if (pointer_pressed()) {
    // Resetting `last_pointer` makes the first step zero. Otherwise the jump from where the
    // previous finger was would scroll a view.
    state.press = state.last_pointer = pointer;
    state.dragged = false;
  }
  state.moved = pointer - std::exchange(state.last_pointer, pointer);
  // Once set, this lasts until the next press, so a finger that drags away and comes back still
  // does not tap.
  state.dragged |= glm::distance(pointer, state.press) >= EventSystem::drag_threshold();
}

}  // namespace

Event<>& OnGui() { return TheState().on_gui; }

Vec2 pointer_position() {
  State& state = TheState();
  if (const Touch* finger = HeldFinger())
    state.pointer = {finger->position.x, Screen::height() - finger->position.y};
  return state.pointer;
}

bool pointer_pressed() { return HeldFinger() && HeldFinger()->phase == TouchPhase::Began; }

bool pointer_held() { return HeldFinger() && !HeldFinger()->lifted(); }

float LineHeight(const Style& style) { return style.font_size * TextLayout::kLineHeight; }

void Label(const Area& area, std::string_view text, const Style& style) {
  Piece& piece = AddPiece(area, kClear);
  piece.font_size = style.font_size;
  piece.text.SetText(text);
  piece.text.Arrange({piece.box, piece.font_size, {0, 1}, true});
}

bool Button(const Area& area, std::string_view text, const Style& style) {
  // A drag ends the hold for good, which takes away both the held face and the tap. This lets a
  // finger scroll a view by starting on a button.
  const bool held = Grips(area) && !TheState().dragged;
  Piece& piece = AddPiece(area, style.transparent ? kClear : held ? kHeldFaceColor : kFaceColor);
  piece.text.SetText(text);
  piece.font_size = piece.text.BestFit(piece.box.size(), style.font_size / 2, style.font_size, false);
  piece.text.Arrange({piece.box, piece.font_size});
  // `held` implies that there is a finger, so the pointer is not null here.
  return held && HeldFinger()->lifted();
}

bool Toggle(const Area& area, bool on, std::string_view text, const Style& style) {
  // A tap makes `Button` true, and comparing that with `on` flips it: true against true gives
  // false.
  return Button(area, text, style) != on;
}

float HorizontalSlider(const Area& area, float value, float min, float max) {
  // The knob's centre travels, not its edge. In an area 200 wide and 40 high the knob is 20 wide
  // and its centre runs from 10 to 190, so a finger at 100 gives the middle of the range.
  const float knob = std::min(area.height, area.width) / 2;
  const float travel = area.width - knob;
  if (Grips(area)) {
    const float start = OnScreen(area).x + knob / 2;
    value = Lerp(min, max, InverseLerp(start, start + travel, pointer_position().x));
  }
  const float track = area.height * kSliderTrackShare;
  AddPiece({area.x, area.centre().y - track / 2, area.width, track}, kFaceColor);
  AddPiece({area.x + travel * InverseLerp(min, max, value), area.y, knob, area.height}, kKnobColor);
  return value;
}

Vec2 BeginScrollView(const Area& view, Vec2 scroll, const Area& content) {
  State& state = TheState();
  // The content follows the finger: moving up by 5 makes `moved.y` -5 and raises `scroll.y` by 5.
  // This comes before `view` and `origin` are set, or the view's own area would be shifted by its
  // content.
  if (Grips(view)) scroll -= state.moved;
  const Vec2 hidden(content.width - view.width, content.height - view.height);
  // Content 300 high in a view 200 high scrolls from 0 to 100. Content smaller than the view stays
  // at 0.
  scroll = glm::clamp(scroll, Vec2(0), glm::max(hidden, 0.0f));

  AddPiece(view, kFaceColor);
  state.view = view;
  // Puts the content's corner on the view's, less the scroll. With the view at y 20, content at 0
  // and a scroll of 30, the origin is -10, so an area at y 30 appears at the view's top.
  state.origin = Vec2(view.x - content.x, view.y - content.y) - scroll;
  return scroll;
}

void EndScrollView() {
  TheState().view.reset();
  TheState().origin = {};
}

std::optional<Rect> Showing(std::string_view text) {
  const State& state = TheState();
  for (std::size_t i = 0; i < state.piece_count; ++i) {
    const Piece& piece = state.pieces[i];
    if (piece.font_size > 0 && piece.text.text() == text) return piece.box;
  }
  return std::nullopt;
}

void ClaimTouches() {
  State& state = TheState();
  // A claim takes the finger out of the list.
  state.landed.assign(Input::touches().begin(), Input::touches().end());
  for (const Touch& touch : state.landed) {
    const Vec2 at(touch.position.x, Screen::height() - touch.position.y);
    const auto lands = [at](const Area& target) { return target.Contains(at); };
    // A finger that landed elsewhere and slides onto a control later is not claimed.
    if (touch.phase == TouchPhase::Began && std::ranges::any_of(state.targets, lands)) {
      Input::Claim(touch.finger_id);
    }
  }
}

void Run() {
  State& state = TheState();
  // Cleared before the early return, so that once the last handler is gone nothing is drawn and no
  // touch is claimed.
  state.piece_count = 0;
  state.targets.clear();
  if (state.on_gui.empty()) return;
  FollowPointer(state);
  Guarded("the immediate controls", state.on_gui);
  // Closes a view that a handler left open, which would otherwise shift and clip the controls of
  // the next frame.
  EndScrollView();
}

void Draw(DrawList& list) {
  State& state = TheState();
  const glm::mat4 identity(1);
  for (std::size_t i = 0; i < state.piece_count; ++i) {
    Piece& piece = state.pieces[i];
    list.SetClip(piece.clip);
    list.AddQuad(identity, piece.box, piece.face);
    if (piece.font_size > 0) piece.text.Draw(list, identity, {kWhite, kBlack, piece.font_size * kOutlineEms});
  }
  // What is added to the list after this must not inherit the clip of the last piece.
  list.SetClip(std::nullopt);
}

}  // namespace platform::Gui
