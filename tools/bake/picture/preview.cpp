/*
 * Draws the meshes of an artwork with cairo on a white bitmap, the shapes only when painted and
 * the outline in both cases. Paper needs no drawing, as the background is white already.
 */
#include "bake/picture/preview.h"

#include <cmath>

namespace bake {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

void SetColour(cairo_t* pen, uint32_t colour) {
  cairo_set_source_rgb(pen, (colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0,
                       (colour & 0xFF) / 255.0);
}

void Fill(cairo_t* pen, const Mesh& mesh, uint32_t colour) {
  // All triangles go into one path: filled one by one, they would show seams.
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const Point corner = mesh.OnSheet(mesh.indices[i]);
    (i % 3 == 0 ? cairo_move_to : cairo_line_to)(pen, corner.x, corner.y);
  }
  SetColour(pen, colour);
  // Filling also clears the path, so the next mesh starts afresh.
  cairo_fill(pen);
}

}  // namespace

Bitmap DrawPreview(const Artwork& artwork, Paint paint, double scale) {
  Bitmap bitmap(std::lround(kSheetSize.x * scale), std::lround(kSheetSize.y * scale));
  cairo_t* pen = bitmap.pen();
  SetColour(pen, kWhite);
  cairo_paint(pen);
  cairo_scale(pen, scale, scale);
  if (paint == Paint::kPainted) {
    for (const Artwork::Region& region : artwork.regions) {
      for (const Artwork::Shape& shape : region.shapes) Fill(pen, shape.mesh, shape.colour);
    }
  }
  // Comes last because ink is not cut out of the shapes and must cover them.
  Fill(pen, artwork.outline, kInk);
  return bitmap;
}

}  // namespace bake
