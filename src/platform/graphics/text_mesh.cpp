/*
 * Sets the text and its frame when the bounds are asked for, and `Draw` then uses that layout.
 */
#include "platform/graphics/text_mesh.h"

#include "platform/scene/node.h"

namespace platform {

Rect TextMesh::LocalBounds() {
  layout_.SetText(text);
  layout_.Arrange({.font_size = em(), .alignment = anchor});
  return layout_.bounds();
}

void TextMesh::Draw(DrawList& list) {
  layout_.Draw(list, node().matrix(), {color, outline_color, outline_width * em()});
}

}  // namespace platform
