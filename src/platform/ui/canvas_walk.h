#pragma once

#include <vector>

#include "platform/ui/canvas.h"

// The list of active canvases, and the walks through them that draw and that find what a finger touches.
namespace platform {

void EnrolCanvas(Canvas& canvas);
void WithdrawCanvas(Canvas& canvas);

void FitCanvases();

/// Draws a canvas and the canvases within it that do not sort themselves.
void DrawCanvas(Canvas& canvas, DrawList& list);
void DrawOverlayCanvases(DrawList& list);

/// The nodes that catch a touch at a point of the screen, the topmost first.
std::vector<Ref<Node>> RaycastCanvases(Vec2 screen_point);

}  // namespace platform
