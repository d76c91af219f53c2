/*
 * Records what a frame shows into one draw list and hands that to the renderer port. `DrawFrame`
 * calls `Record`, which takes the cameras with a target texture first and then the screen: a
 * playing movie alone, or else the remaining cameras and the overlay after them. For a camera, the
 * enrolled drawables are asked for their place, sorted and drawn in that order. The list and its
 * working vectors live in one static `State` and are reused, so a new `Record` overwrites what the
 * last one returned.
 */
#include "platform/graphics/drawing.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/core/roster.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/glyph_atlas.h"
#include "platform/graphics/movie.h"
#include "platform/ports/window.h"

namespace platform::Drawing {
namespace {

/// Where a drawable comes in its camera's pass: by sorting layer, then sorting order, then the farthest
/// first, then the first to arrive. Packed into two words, as a thousand of them are sorted every frame.
class Placed {
 public:
  // The depth is negated so that the farthest sorts first: z of 5 and 2 become -5 and -2. The
  // arrival number keeps two keys from being equal, so the order does not depend on `std::sort`,
  // which is not stable.
  Placed(const DrawOrder& order, std::size_t arrival, Drawable& drawable)
      : first_(std::uint64_t{Ordered(order.sorting_layer)} << 32 | Ordered(order.sorting_order)),
        second_(std::uint64_t{Ordered(-order.z)} << 32 | static_cast<std::uint32_t>(arrival)),
        drawable_(&drawable) {}

  Drawable& drawable() const { return *drawable_; }

  friend bool operator<(const Placed& a, const Placed& b) {
    return a.first_ != b.first_ ? a.first_ < b.first_ : a.second_ < b.second_;
  }

 private:
  // Flipping the top bit makes unsigned comparison follow the signed order: -1 becomes 0x7FFFFFFF
  // and 0 becomes 0x80000000.
  static std::uint32_t Ordered(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }
  /// Compares as the numbers do.
  static std::uint32_t Ordered(float value) {
    // Negating a depth of 0 gives -0, whose bits would otherwise sort apart from those of +0 and
    // overrule the arrival.
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);  // without a sign on zero
    // The bits of negative floats grow as the value falls, so they are inverted; positive ones
    // just move above them.
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
  }

  std::uint64_t first_;
  std::uint64_t second_;
  Drawable* drawable_;
};

struct State {
  Roster<Drawable> drawables;
  Event<DrawList&> on_overlay;
  // Kept from frame to frame for their memory.
  std::vector<Camera*> cameras;
  std::vector<Placed> placed;
  DrawList list;
};

void RecordCamera(State& state, const Camera& camera, std::optional<Color> unless_it_clears) {
  const Rect view = camera.view();
  state.list.BeginPass({.target = camera.target_texture.get(),
                        .pixels = camera.pixel_size(),
                        .view = view,
                        .clear = camera.clears ? camera.background_color : unless_it_clears});

  state.placed.clear();
  state.drawables.ForEach([&](Drawable& drawable) {
    const auto order = drawable.PlaceIn(camera, view);
    // A depth that is not a number has no place from far to near, so its drawable is left out.
    if (order && !std::isnan(order->z)) state.placed.emplace_back(*order, state.placed.size(), drawable);
  });
  std::sort(state.placed.begin(), state.placed.end());
  for (const Placed& entry : state.placed) {
    // Reset before each drawable, so that the masking one has set does not carry over to the next.
    state.list.SetMasking(MaskInteraction::None);
    Guarded("drawing", [&] { entry.drawable().Draw(state.list); });
  }
}

void BeginScreenPass(DrawList& list, std::optional<Color> clear) {
  const Size pixels = glm::max(Screen::size(), 1);
  list.BeginPass({.pixels = pixels, .view = {Vec2(0), Vec2(pixels)}, .clear = clear});
}

void RecordScreen(State& state) {
  if (Movie::playing()) {
    BeginScreenPass(state.list, kBlack);
    return Movie::Draw(state.list);
  }
  // Black goes to the first screen camera, for use if it does not clear by itself; the later ones
  // draw over what is there. With no such camera, the overlay's pass gets the black.
  std::optional<Color> first_clear = kBlack;
  for (const Camera* camera : state.cameras) {
    if (!camera->target_texture) RecordCamera(state, *camera, std::exchange(first_clear, std::nullopt));
  }
  BeginScreenPass(state.list, first_clear);
  Guarded("drawing the overlay", [&] { state.on_overlay(state.list); });
}

}  // namespace

void Enrol(Drawable& drawable) { Static<State>::Get().drawables.Add(drawable); }

void Withdraw(Drawable& drawable) {
  if (State* state = Static<State>::Find()) state->drawables.Remove(drawable);
}

Event<DrawList&>& OnOverlay() { return Static<State>::Get().on_overlay; }

const DrawList& Record(bool with_screen) {
  State& state = Static<State>::Get();
  state.list.Clear();
  state.cameras = Camera::all();
  // This must come before any pass is recorded: emptying the atlas later would leave glyphs
  // already in the list pointing at places that no longer hold them.
  GlyphAtlas::Get().EmptyIfFull();
  // Textures first, so that the screen shows them as they are now.
  for (const Camera* camera : state.cameras) {
    if (camera->target_texture) RecordCamera(state, *camera, std::nullopt);
  }
  if (with_screen) RecordScreen(state);
  return state.list;
}

void DrawFrame() {
  RendererPort* renderer = FindPort<RendererPort>();
  if (!renderer) return;
  Guarded("drawing", [renderer] {
    const DrawList& list = Record(renderer->WantsScreen());
    if (!list.passes().empty()) renderer->Render(list);
  });
}

}  // namespace platform::Drawing
