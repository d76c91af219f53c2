#include "platform/ui/canvas_walk.h"

#include <tuple>

#include "platform/core/log.h"
#include "platform/core/roster.h"
#include "platform/core/static.h"

namespace platform {
namespace {

/// A canvas with its place among all that is on the screen; a greater one is drawn later.
struct Ranked {
  std::tuple<bool, float, int, int, float, std::size_t> rank;
  Canvas* canvas;
};

struct Canvases {
  Roster<Canvas> active;
  // Kept from frame to frame for their memory.
  std::vector<Ranked> overlays;
  std::vector<Ranked> touched;
};

Canvases& TheCanvases() { return Static<Canvases>::Get(); }

/// Fills `ranked` with the canvases that sort themselves and pass `test`, from the bottom up.
template <class Test>
void Rank(std::vector<Ranked>& ranked, Test test) {
  ranked.clear();
  TheCanvases().active.ForEach([&](Canvas& canvas) {
    if (!canvas.sorts_itself() || !test(canvas)) return;
    const DrawOrder order = canvas.order();
    const Ref<Camera> camera = canvas.camera();
    ranked.push_back({camera ? std::tuple(false, camera->depth, order.sorting_layer, order.sorting_order,
                                          -order.z, ranked.size())
                             : std::tuple(true, 0.0f, 0, order.sorting_order, 0.0f, ranked.size()),
                      &canvas});
  });
  std::ranges::sort(ranked, {}, &Ranked::rank);
}

/// What the nodes from the root down to `node` hand on.
CanvasState StateBelow(const Ref<Node>& node) {
  if (!node) return {};
  CanvasState state = StateBelow(node->parent());
  node->ForEach<CanvasElement>([&](CanvasElement& element) {
    if (element.active()) element.Affect(state);
  });
  return state;
}

/// Calls `visit(element, state)` for each element of `start` from `node` down, in the order of drawing, but
/// not below where `enter(state)` is false.
template <class Enter, class Visit>
void Walk(const Canvas& start, const Node& node, CanvasState state, Enter& enter, Visit& visit) {
  bool cut_off = false;
  CanvasElement* last = nullptr;
  int count = 0;
  node.ForEach<CanvasElement>([&](CanvasElement& element) {
    if (typeid(element) == typeid(Canvas) && &element != &start) {
      cut_off |= !element.active() || static_cast<Canvas&>(element).override_sorting;
    }
    if (!element.active()) return;
    element.Affect(state);
    last = &element;
    ++count;
  });
  if (cut_off || !enter(state)) return;

  if (count == 1) {
    visit(*last, state);  // most nodes, which are spared a second search
  } else if (count > 1) {
    node.ForEach<CanvasElement>([&](CanvasElement& element) {
      if (element.active()) visit(element, state);
    });
  }
  for (const Node& child : node.children()) {
    if (child.active_self()) Walk(start, child, state, enter, visit);
  }
}

template <class Enter, class Visit>
void Walk(const Canvas& canvas, Enter enter, Visit visit) {
  CanvasState inherited = StateBelow(canvas.node().parent());
  inherited.clip.reset();  // what is lifted out of the order is lifted out of the masks too
  Walk(canvas, canvas.node(), inherited, enter, visit);
}

bool HasRaycaster(Ref<Node> node) {
  for (; node; node = node->parent()) {
    const auto* raycaster = node->Implementing<GraphicRaycaster>();
    if (raycaster && raycaster->active()) return true;
  }
  return false;
}

bool TakesTouches(Canvas& canvas) {
  const Ref<Camera> camera = canvas.camera();
  const bool on_screen = canvas.is_overlay() || (camera && camera->active() && !camera->target_texture);
  return on_screen && HasRaycaster(canvas.node());
}

}  // namespace

void EnrolCanvas(Canvas& canvas) { TheCanvases().active.Add(canvas); }
void WithdrawCanvas(Canvas& canvas) { TheCanvases().active.Remove(canvas); }

void FitCanvases() {
  TheCanvases().active.ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void DrawCanvas(Canvas& canvas, DrawList& list) {
  std::optional<Rect> clip;
  const Rect view = list.passes().back().view;
  const auto shows = [&view](const CanvasState& state) {
    return state.alpha > 0 && !state.clipped_away && (!state.bounds || view.Overlaps(*state.bounds));
  };
  Walk(canvas, shows, [&](CanvasElement& element, const CanvasState& state) {
    if (std::exchange(clip, state.clip) != state.clip) list.SetClip(clip);
    Guarded("the drawing of a canvas", [&] { element.DrawInCanvas(list, state); });
  });
  list.SetClip(std::nullopt);
}

void DrawOverlayCanvases(DrawList& list) {
  std::vector<Ranked>& overlays = TheCanvases().overlays;
  Rank(overlays, [](Canvas& canvas) { return canvas.is_overlay(); });
  for (const Ranked& overlay : overlays) DrawCanvas(*overlay.canvas, list);
}

std::vector<Ref<Node>> RaycastCanvases(Vec2 screen_point) {
  std::vector<Ranked>& canvases = TheCanvases().touched;
  Rank(canvases, TakesTouches);
  std::vector<Ref<Node>> hits;
  for (const Ranked& ranked : canvases) {
    const Vec2 world = ranked.canvas->ScreenToWorld(screen_point);
    const auto reaches = [world](const CanvasState& state) {
      return !state.clipped_away && (!state.bounds || state.bounds->Contains(world)) &&
             (!state.clip || state.clip->Contains(world));
    };
    Walk(*ranked.canvas, reaches, [&](CanvasElement& element, const CanvasState&) {
      if (element.Catches(world)) hits.emplace_back(element.node());
    });
  }
  std::ranges::reverse(hits);
  return hits;
}

}  // namespace platform
