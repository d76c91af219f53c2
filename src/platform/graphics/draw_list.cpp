/*
 * Turns shapes into world-space vertices and indices, grouped into batches within passes. Each
 * shape first goes through `Admit`, which drops it if it can't be seen and otherwise counts its
 * indices into the last batch or a new one; the caller must then append just that many.
 * `BeginPass` has to come before anything can show, and sets the view against which clips and
 * coverage are measured. Mask, masking and clip settings gather in `state_`, which is copied into
 * each new batch.
 */
#include "platform/graphics/draw_list.h"

namespace platform {
namespace {

/// A batch that paints more of the view than this is worth a draw call to keep on its cheaper program.
constexpr float kLargeCoverage = 0.25f;
constexpr float kMaxTiles = 16384;
constexpr Vec2 kFullCoverage{0, 1};

// Takes the point as lying at z = 0, and drops the resulting depth.
Vec2 Apply(const glm::mat4& matrix, Vec2 point) {
  return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
}

// For rectangles that don't meet, the result has a negative width or height, which `SetClip` looks
// for.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
float Area(const Rect& rect) { return rect.width() * rect.height(); }

DrawList::Vertex Painted(Color color, const Texture* texture) {
  // Colour is multiplied by alpha, and alpha itself is then put back: white at alpha 0.5 is stored
  // as 128 in all four bytes. `textured` and the full-coverage `edge` let plain shapes share a
  // batch with textures and glyphs, as each vertex says which of them it uses.
  return {.color = Pixel::From((color * Clamp01(color.a)).WithAlpha(color.a)),
          .textured = texture ? 1.0f : 0.0f,
          .edge = kFullCoverage};
}

/// The four corners of a quad, from the lower left to the upper right, row by row.
void Corners(const glm::mat4& matrix, const Rect& rect, const Rect& uv, DrawList::Vertex vertex,
             DrawList::Vertex* corner) {
  for (const bool top : {false, true}) {
    for (const bool right : {false, true}) {
      vertex.position = Apply(matrix, {right ? rect.max.x : rect.min.x, top ? rect.max.y : rect.min.y});
      vertex.uv = {right ? uv.max.x : uv.min.x, top ? uv.max.y : uv.min.y};
      *corner++ = vertex;
    }
  }
}

}  // namespace

Rect TransformedBounds(const glm::mat4& matrix, const Rect& rect) {
  // The absolute values add up how far each side reaches along each axis: a 2 by 1 rectangle
  // turned by 90 degrees gives 1 by 2.
  const Vec2 size = glm::abs(Vec2(matrix[0]) * rect.width()) + glm::abs(Vec2(matrix[1]) * rect.height());
  return Rect::Around(Apply(matrix, rect.centre()), size);
}

void DrawList::AddQuad(const glm::mat4& matrix, const Rect& rect, Color color, const Texture* texture,
                       const Rect& uv) {
  if (Admit(TransformedBounds(matrix, rect), color, texture, false, 6))
    AppendQuad(matrix, rect, uv, Painted(color, texture));
}

void DrawList::AddTriangles(const glm::mat4& matrix, std::span<const Point> points, Color color,
                            const Texture* texture) {
  // Points that don't fill a triangle are left out: of 8, 6 are used.
  points = points.first(points.size() / 3 * 3);
  if (points.empty()) return;
  Rect bounds{points[0].position, points[0].position};
  for (const Point& point : points) bounds = bounds.Including(point.position);
  if (!Admit(TransformedBounds(matrix, bounds), color, texture, false, points.size())) return;

  Vertex vertex = Painted(color, texture);
  for (const Point& point : points) {
    vertex.position = Apply(matrix, point.position);
    vertex.uv = point.uv;
    indices_.push_back(vertices_.size());
    vertices_.push_back(vertex);
  }
}

void DrawList::AddMesh(const glm::mat4& matrix, const Mesh& mesh, Color color) {
  if (!Admit(TransformedBounds(matrix, mesh.bounds), color, nullptr, false, mesh.indices.size())) return;
  // Has to run before the vertices are added, since it takes their present count as the base.
  AppendIndices(mesh);
  const std::size_t first = vertices_.size();
  vertices_.resize(first + mesh.vertices.size(), Painted(color, nullptr));
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    vertices_[first + i].position = Apply(matrix, mesh.vertices[i]);
}

void DrawList::AddMesh(const glm::mat4& matrix, const std::shared_ptr<const Mesh>& mesh, Color color,
                       KeptMesh& kept) {
  // Compares the mesh by pointer, not by content. A change empties the kept vertices, so that the
  // size test below rebuilds them, but only once the mesh is admitted.
  if (kept.mesh_ != mesh || kept.matrix_ != matrix) {
    kept.mesh_ = mesh;
    kept.matrix_ = matrix;
    kept.world_ = TransformedBounds(matrix, mesh->bounds);
    kept.vertices_.clear();
  }
  if (!Admit(kept.world_, color, nullptr, false, mesh->indices.size())) return;
  if (kept.vertices_.size() != mesh->vertices.size() || kept.color_ != color) {
    kept.color_ = color;
    kept.vertices_.assign(mesh->vertices.size(), Painted(color, nullptr));
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
      kept.vertices_[i].position = Apply(matrix, mesh->vertices[i]);
  }
  AppendIndices(*mesh);
  vertices_.insert(vertices_.end(), kept.vertices_.begin(), kept.vertices_.end());
}

void DrawList::AddSprite(const glm::mat4& matrix, const Sprite& sprite, Color color) {
  if (sprite.mesh) {
    AddMesh(matrix, *sprite.mesh, color);
  } else {
    AddQuad(matrix, sprite.bounds, color, sprite.texture.get(), sprite.uv);
  }
}

void DrawList::AddSprite(const glm::mat4& matrix, const Sprite& sprite, Color color, KeptMesh& kept) {
  if (sprite.mesh) {
    AddMesh(matrix, sprite.mesh, color, kept);
  } else {
    AddQuad(matrix, sprite.bounds, color, sprite.texture.get(), sprite.uv);
  }
}

void DrawList::AddTiles(const glm::mat4& matrix, const Rect& rect, const Sprite& sprite, Vec2 tile_size,
                        Color color) {
  const Vec2 counts = glm::ceil(rect.size() / tile_size);
  // Written as a negation so that NaN counts are turned away too.
  if (!(counts.x > 0 && counts.y > 0)) return;
  // Doubling the tile quarters the count: 200 by 200 tiles become 100 by 100, which is under the
  // limit.
  if (counts.x * counts.y > kMaxTiles) return AddTiles(matrix, rect, sprite, tile_size * 2.0f, color);

  // Half a pixel in, so that no seam shows where a tile's edge is filtered with what lies beside it.
  const Vec2 inset = sprite.texture ? 0.5f / Vec2(sprite.texture->size()) : Vec2(0);
  const Rect uv{sprite.uv.min + inset, sprite.uv.max - inset};
  for (int row = 0; row < counts.y; ++row) {
    for (int column = 0; column < counts.x; ++column) {
      const Rect tile{rect.min + tile_size * Vec2(column, row),
                      glm::min(rect.min + tile_size * Vec2(column + 1, row + 1), rect.max)};
      // A tile cut short by the edge of `rect` shows only that share of the sprite. With tiles 1
      // wide over a width of 2.5, the third is 0.5 wide and takes the left half of the uv.
      AddQuad(matrix, tile, color, sprite.texture.get(), {uv.min, uv.At(tile.size() / tile_size)});
    }
  }
}

DrawList::GlyphQuad DrawList::Glyph(const glm::mat4& matrix, const Rect& rect, const Rect& atlas_pixels,
                                    Vec2 edge, Color color) {
  GlyphQuad glyph{.bounds = TransformedBounds(matrix, rect), .color = color};
  Vertex vertex = Painted(color, nullptr);
  vertex.edge = edge;
  Corners(matrix, rect, atlas_pixels, vertex, glyph.corners.data());
  return glyph;
}

void DrawList::AddGlyphs(std::span<const GlyphQuad> glyphs) {
  for (const GlyphQuad& glyph : glyphs) {
    // Glyphs are admitted one by one, so those outside the view or clip cost nothing further.
    // Their indices are made here, because they depend on where the vertices land.
    if (!Admit(glyph.bounds, glyph.color, nullptr, true, 6)) continue;
    AppendQuadIndices();
    vertices_.insert(vertices_.end(), glyph.corners.begin(), glyph.corners.end());
  }
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
  const Rect& view = passes_.back().view;
  visible_ = clip ? Intersection(view, *clip) : view;
  hidden_ = !(visible_.width() > 0 && visible_.height() > 0);
  // A clip that leaves the whole view visible is stored as none, so that it doesn't split batches.
  state_.clip = visible_ == view ? std::nullopt : std::optional(visible_);
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  passes_.clear();
  // With no pass left, this makes `Admit` return before it reaches for the last one.
  hidden_ = true;
}

void DrawList::BeginPass(const Pass& pass) {
  passes_.push_back(pass);
  passes_.back().first_batch = batches_.size();
  state_ = {};
  masked_area_.reset();
  // Reads the view of the last pass, so the new one must be in the list already.
  SetClip(std::nullopt);
}

void DrawList::SetMasking(MaskInteraction masking) {
  state_.masking = masking;
  if (masking != MaskInteraction::VisibleInsideMask) return SetClip(std::nullopt);
  // The rasteriser need not even test what lies beyond all masks.
  const Vec2 margin(2 / pixels_per_unit());
  // The margin is two target pixels, or 0.02 units at 100 pixels to the unit. The masks must have
  // been added earlier in the same pass; if none was, the empty rectangle hides everything that
  // follows.
  SetClip(masked_area_ ? Rect{masked_area_->min - margin, masked_area_->max + margin} : Rect{});
}

bool DrawList::Admit(const Rect& world, Color color, const Texture* texture, bool glyph,
                     std::size_t index_count) {
  if (!(color.a > 0) || !Shows(world)) return false;
  // Grows the box around all masks of this pass that passed the test above.
  if (state_.is_mask) masked_area_ = masked_area_.value_or(world).Including(world.min).Including(world.max);

  const std::uint8_t features =
      (texture ? kTextured : 0) | (glyph ? kGlyphs : 0) | (texture || glyph || color.a < 1 ? kBlended : 0);
  const float coverage = Area(Intersection(world, visible_)) / Area(passes_.back().view);
  if (!CanJoinLastBatch(texture, features, coverage)) {
    // The copied state has no indices yet, and this batch starts where the caller is about to
    // append.
    batches_.push_back(state_);
    batches_.back().first_index = indices_.size();
    ++passes_.back().batch_count;
    batch_coverage_ = 0;
  }
  Batch& batch = batches_.back();
  batch.index_count += index_count;
  // The batch needs a program that can do what any of its shapes asks for.
  batch.features |= features;
  if (texture) batch.texture = texture;
  batch_coverage_ += coverage;
  return true;
}

bool DrawList::CanJoinLastBatch(const Texture* texture, std::uint8_t features, float coverage) const {
  // The last batch in the list may belong to an earlier pass.
  if (passes_.back().batch_count == 0) return false;
  const Batch& batch = batches_.back();
  if (batch.is_mask != state_.is_mask || batch.masking != state_.masking || batch.clip != state_.clip)
    return false;
  // Two different textures can't share a batch, but a shape without one fits in with either.
  if (texture && batch.texture && texture != batch.texture) return false;

  const std::uint8_t joined = batch.features | features;
  // An opaque batch that has painted 0.6 of the view won't take in a small blended shape, as all
  // of it would then be blended; one that has painted 0.1 will. The next line asks the same on
  // behalf of the newcomer.
  const bool slows_batch = joined != batch.features && batch_coverage_ > kLargeCoverage;
  const bool slows_newcomer = joined != features && coverage > kLargeCoverage;
  return !slows_batch && !slows_newcomer;
}

void DrawList::AppendIndices(const Mesh& mesh) {
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  const std::size_t first = indices_.size();
  indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
  // Mesh indices count from 0: with 10 vertices in the list, 0, 1, 2 become 10, 11, 12.
  for (auto index = indices_.begin() + first; index != indices_.end(); ++index) *index += base;
}

void DrawList::AppendQuad(const glm::mat4& matrix, const Rect& rect, const Rect& uv, Vertex vertex) {
  AppendQuadIndices();
  vertices_.resize(vertices_.size() + 4);
  Corners(matrix, rect, uv, vertex, &vertices_[vertices_.size() - 4]);
}

void DrawList::AppendQuadIndices() {
  const std::uint32_t base = vertices_.size();
  // Relies on the row by row order of `Corners`: lower left, lower right, upper left, then upper
  // left, lower right, upper right. Both triangles wind the same way.
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
}

}  // namespace platform
