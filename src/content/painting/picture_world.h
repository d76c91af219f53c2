#pragma once

#include "content/painting/painting_scene.h"

namespace content {

/// The main camera, which the player zooms and pans.
Camera& AddPictureCamera(Scene& scene);
/// All that this camera shows: the table, the sheet that receives the picture, and the highlight. Also the
/// camera that takes the thumbnail.
void AddEasel(const PaintingScene& stage);
/// Returns the node of the probe that finds the shapes under a tap.
Node& AddProbe(Scene& scene);

}  // namespace content
