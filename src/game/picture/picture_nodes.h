#pragma once

#include <string>

#include "game/picture/puzzle.h"
#include "platform/application.h"

/// The nodes that a picture is made of. The builder places them from a description, and a picture's template
/// puts them back where the builder left them.
namespace Tintaro::PictureNodes {

/// Adds a picture's sorting layers, and the template of its numbers.
void Install(Application& app);

/// One node of the artwork: a white shape, or the outline.
Node& AddSprite(Node& holder, std::string name, std::shared_ptr<const Mesh> mesh, Color color = kWhite);
void SetUpContour(Node& contour, Vec2 local_position);
/// Puts what the artwork leaves uncovered, a child of the outline, just below the outline.
void SetUpPaper(Node& paper, Vec2 local_position);

PuzzlePart& AddPart(Node& holder, const std::string& name);
/// Makes the node of a sprite a shape of `part`, below a mask of its own. It keeps its place in the world.
void AddShape(PuzzlePart& part, Node& sprite, Color color, int sorting_order);
Node& AddLabel(PuzzlePart& part, int font_size);

}  // namespace Tintaro::PictureNodes
