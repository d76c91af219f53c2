#pragma once

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/sprite.h"

namespace platform {

/// How what is drawn relates to the sprite masks that its camera sees.
enum class MaskInteraction : std::uint8_t { None, VisibleInsideMask };

/// The upright box around a rectangle that has been through `matrix`.
Rect TransformedBounds(const glm::mat4& matrix, const Rect& rect);

/// All that one frame draws, in order, as one stream of triangles in as few batches as will do. Each `Add`
/// takes the matrix from its own space to the world, and drops what cannot be seen. Textures must live until
/// the frame is drawn.
class DrawList {
 public:
  struct Point {
    Vec2 position;
    Vec2 uv;
  };

  /// What the fragments of a batch cost, as bits. The renderer has a program for each combination.
  enum Feature : std::uint8_t { kTextured = 1, kGlyphs = 2, kBlended = 4 };

  struct Vertex {
    /// In the world.
    Vec2 position;
    /// For a glyph, in pixels of the glyph atlas.
    Vec2 uv;
    /// Premultiplied.
    Pixel color;
    /// 1 to multiply by the batch's texture, else 0.
    float textured;
    /// Coverage is the glyph atlas's value * x + y.
    Vec2 edge;
  };

  struct Batch {
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
    const Texture* texture = nullptr;
    std::uint8_t features = 0;
    /// Marks the masked area, and shows nothing.
    bool is_mask = false;
    MaskInteraction masking = MaskInteraction::None;
    /// In the world.
    std::optional<Rect> clip;
  };

  /// One camera's share of the frame, or the overlay's.
  struct Pass {
    /// Null for the screen.
    const RenderTexture* target = nullptr;
    Size pixels{};
    /// The part of the world that fills the target.
    Rect view;
    std::optional<Color> clear;
    std::size_t first_batch = 0;
    std::size_t batch_count = 0;
  };

  /// What `AddMesh` makes of a mesh, kept from frame to frame by what draws it. While the mesh, its matrix
  /// and its colour stay as they were, as those of a picture's parts do while it is panned, adding it again
  /// only copies its vertices.
  class KeptMesh {
   private:
    friend class DrawList;

    std::shared_ptr<const Mesh> mesh_;
    glm::mat4 matrix_{};
    Rect world_;
    Color color_;
    /// Made only once the mesh shows.
    std::vector<Vertex> vertices_;
  };

  /// A glyph's quad, made ahead by `Glyph`, so that a text that stands still can add the same quads again in
  /// later frames.
  struct GlyphQuad {
    /// In the world.
    Rect bounds;
    Color color;
    std::array<Vertex, 4> corners;
  };

  /// Without a texture, a plain rectangle.
  void AddQuad(const glm::mat4& matrix, const Rect& rect, Color color, const Texture* texture = nullptr,
               const Rect& uv = {{0, 0}, {1, 1}});
  /// Three points to a triangle.
  void AddTriangles(const glm::mat4& matrix, std::span<const Point> points, Color color,
                    const Texture* texture = nullptr);
  void AddMesh(const glm::mat4& matrix, const Mesh& mesh, Color color);
  void AddMesh(const glm::mat4& matrix, const std::shared_ptr<const Mesh>& mesh, Color color, KeptMesh& kept);
  /// At its own size, with its pivot at the origin.
  void AddSprite(const glm::mat4& matrix, const Sprite& sprite, Color color);
  void AddSprite(const glm::mat4& matrix, const Sprite& sprite, Color color, KeptMesh& kept);
  /// Repeats a texture's sprite over `rect`, from the lower left corner.
  void AddTiles(const glm::mat4& matrix, const Rect& rect, const Sprite& sprite, Vec2 tile_size, Color color);
  /// For `TextLayout`.
  static GlyphQuad Glyph(const glm::mat4& matrix, const Rect& rect, const Rect& atlas_pixels, Vec2 edge,
                         Color color);
  void AddGlyphs(std::span<const GlyphQuad> glyphs);

  /// Confines what follows to a rectangle of the world, in place of any other.
  void SetClip(const std::optional<Rect>& clip);
  /// Whether anything within this rectangle of the world would show.
  bool Shows(const Rect& world) const { return !hidden_ && visible_.Overlaps(world); }
  /// Pixels of the target to one unit of the world.
  float pixels_per_unit() const { return passes_.back().pixels.y / passes_.back().view.height(); }

  // For the frame loop.
  void Clear();
  void BeginPass(const Pass& pass);
  /// Lifts the clip.
  void SetMasking(MaskInteraction masking);
  /// While this is set, what is added marks the masked area.
  void SetWritingMask(bool writing) { state_.is_mask = writing; }

  // For the renderer.
  std::span<const Vertex> vertices() const { return vertices_; }
  std::span<const std::uint32_t> indices() const { return indices_; }
  std::span<const Pass> passes() const { return passes_; }
  std::span<const Batch> batches() const { return batches_; }

 private:
  /// Finds or starts the batch for `index_count` more indices. False if they would not show.
  bool Admit(const Rect& world, Color color, const Texture* texture, bool glyph, std::size_t index_count);
  bool CanJoinLastBatch(const Texture* texture, std::uint8_t features, float coverage) const;
  void AppendQuad(const glm::mat4& matrix, const Rect& rect, const Rect& uv, Vertex vertex);
  /// For a quad whose corners follow the vertices in the list now.
  void AppendQuadIndices();
  /// The mesh's indices, for vertices that follow those in the list now.
  void AppendIndices(const Mesh& mesh);

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<Pass> passes_;

  Batch state_;
  Rect visible_;
  bool hidden_ = true;
  std::optional<Rect> masked_area_;
  float batch_coverage_ = 0;  // roughly how many views full the last batch paints
};

}  // namespace platform
