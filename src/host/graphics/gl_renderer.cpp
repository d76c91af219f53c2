/*
 * Turns a recorded draw list into GL calls and leaves the picture in the window. GlRenderer hands
 * its calls to Pipeline, whose Render refreshes the texture copies, uploads vertices and indices,
 * and draws the passes in order, each into the target that TargetOf picks. A pass into a texture
 * is resolved as it ends, so that a later pass can show it; the screen is presented after the last
 * pass. Warm-up draws share the stream buffers and the code that draws one batch, so they wait
 * until the frame is out.
 */
#include "host/graphics/gl_renderer.h"

#include <array>
#include <bit>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "host/graphics/gl_program.h"
#include "host/graphics/gl_textures.h"
#include "platform/graphics/glyph_atlas.h"
#include "platform/graphics/quality.h"

namespace host {

using namespace platform;

namespace {

using Batch = DrawList::Batch;
using Pass = DrawList::Pass;
using Vertex = DrawList::Vertex;

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0. The
// vertex array remembers the array buffer bound at this call, so BindStream has to come first.
void DescribeAttribute(GlProgram::Attribute attribute, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

/// Asking for the same size as last time lets the driver reuse memory that it has finished with.
void Refill(GLenum buffer, std::span<const std::byte> bytes) {
  if (bytes.empty()) return;
  // Rounding up to a power of two makes sizes that vary a little ask for the same: 5000 and 7000
  // bytes both ask for 8192.
  glBufferData(buffer, std::bit_ceil(bytes.size()), nullptr, GL_STREAM_DRAW);
  glBufferSubData(buffer, 0, bytes.size(), bytes.data());
}

/// Plain white, as a stand-in for one kind of texture.
class BlankTexture final : public Texture {
 public:
  BlankTexture(Size size, bool mipmapped) : Texture(size, mipmapped) {}

  Bitmap ReadPixels() const override { return Bitmap(size(), kWhite); }
};

/// A software driver makes code of its own for each combination of program, blending, stencil, target
/// format, samples and kind of texture, at the first draw that needs it, which holds up that frame: the one
/// that first shows a picture, say, or the banner over it. So each kind of batch that the game draws is drawn
/// once beforehand, a frame at a time, into a target of a few pixels of the same format and samples.
struct WarmUpList {
  inline static const Size kPixels{6, 6};
  inline static const Pass kPass{.pixels = kPixels, .view = {{0, 0}, {1, 1}}};
  static constexpr std::uint32_t kQuadIndices = 6;

  // The members below are initialised before this body runs, so their addresses can be taken here.
  WarmUpList(int samples, bool window_has_alpha)
      : screen(kPixels, samples, window_has_alpha), texture(kPixels, samples, true) {
    constexpr std::uint8_t kImage = DrawList::kTextured | DrawList::kBlended;
    constexpr std::uint8_t kImageAndText = kImage | DrawList::kGlyphs;
    const auto onto_screen = [this](Batch batch) {
      batch.index_count = kQuadIndices;
      kinds.emplace_back(batch, &screen);
    };
    onto_screen({});
    onto_screen({.features = DrawList::kBlended});
    onto_screen({.is_mask = true});
    onto_screen({.masking = MaskInteraction::VisibleInsideMask});
    onto_screen({.features = DrawList::kGlyphs | DrawList::kBlended});
    for (const Texture* kind : {&page, &small_art, &image})
      onto_screen({.texture = kind, .features = kImage});
    for (const Texture* kind : {&page, &small_art}) onto_screen({.texture = kind, .features = kImageAndText});
    // This target has alpha whatever the window has, so its format can differ from the screen's.
    kinds.emplace_back(Batch{.index_count = kQuadIndices}, &texture);
  }

  GlTarget screen;
  GlTarget texture;
  // The kinds of texture, as the driver tells them apart: with smaller levels or without, and with sides
  // that are powers of two or not.
  BlankTexture page{{6, 6}, true};
  BlankTexture small_art{{4, 4}, true};
  BlankTexture image{{6, 6}, false};
  // Points at members of this same object, so the list has to stay where it was built.
  std::vector<std::pair<Batch, GlTarget*>> kinds;
  std::size_t drawn = 0;
};

bool UsesStencil(const Batch& batch) { return batch.is_mask || batch.masking != MaskInteraction::None; }

// Clears the stencil only for a pass that has a mask or a masked batch, so that its masks start
// from zeros. A pass without a clear colour keeps what its target held.
void ClearFor(const Pass& pass, std::span<const Batch> batches) {
  GLbitfield buffers = std::ranges::any_of(batches, UsesStencil) ? GL_STENCIL_BUFFER_BIT : 0;
  if (pass.clear) {
    // A texture keeps its alpha and takes the colour premultiplied: red 1 at alpha 0.5 clears to
    // (0.5, 0, 0, 0.5). The screen is cleared opaque.
    const float alpha = pass.target ? pass.clear->a : 1;
    glClearColor(pass.clear->r * alpha, pass.clear->g * alpha, pass.clear->b * alpha, alpha);
    buffers |= GL_COLOR_BUFFER_BIT;
  }
  // A scissor left from the last batch would limit the clear to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  if (buffers) glClear(buffers);
}

// Turns a clip in view units into pixels. For a view 100 wide from x = 10 on 200 pixels, the scale
// is 2, and a clip from 20 to 45 becomes pixels 20 to 70. Both edges are rounded, rather than the
// width, so clips that share an edge leave no gap and do not overlap.
void SetScissor(const Pass& pass, const std::optional<Rect>& clip) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const Vec2 scale = Vec2(pass.pixels) / pass.view.size();
  const Size from = glm::round((clip->min - pass.view.min) * scale);
  const Size to = glm::round((clip->max - pass.view.min) * scale);
  glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

// A mask writes 1 to the stencil and no colour; a batch with a mask interaction then paints only
// where it finds 1. A default batch puts back the plain state, with the stencil test off and
// colour on.
void SetStencil(const Batch& batch) {
  Switch(GL_STENCIL_TEST, UsesStencil(batch));
  const bool paints = !batch.is_mask;
  glColorMask(paints, paints, paints, paints);
  if (!UsesStencil(batch)) return;
  glStencilFunc(batch.is_mask ? GL_ALWAYS : GL_EQUAL, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, batch.is_mask ? GL_REPLACE : GL_KEEP);
}

}  // namespace

class GlRenderer::Pipeline {
 public:
  Pipeline() {
    // The answer is for the bound framebuffer, so it is asked before this class binds a target.
    GLint alpha_bits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alpha_bits);
    window_has_alpha_ = alpha_bits > 0;

    BindStream();
    DescribeAttribute(GlProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(GlProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(GlProgram::kTextured, 1, GL_FLOAT, offsetof(Vertex, textured));
    DescribeAttribute(GlProgram::kEdge, 2, GL_FLOAT, offsetof(Vertex, edge));
    // Adds the source colour whole, so it has to be premultiplied: (0.5, 0, 0, 0.5) over white
    // gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
  }

  void Render(const DrawList& list) {
    // Refresh goes first because it drops the copies of unseen images, and ReadAhead asks for
    // those that have no copy.
    textures.Refresh();
    textures.ReadAhead(list);
    BindStream();
    Refill(GL_ARRAY_BUFFER, std::as_bytes(list.vertices()));
    Refill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(list.indices()));

    for (const Pass& pass : list.passes())
      Draw(pass, list.batches().subspan(pass.first_batch, pass.batch_count));
    // A last pass without a target went to the screen, so TargetOf has made it by now. An empty
    // list, or one that ends in a texture, leaves the window alone.
    if (!list.passes().empty() && !list.passes().back().target) screen->Present();
    // Taken before the warm-up, whose draw is not counted.
    statistics = {static_cast<int>(list.batches().size()), static_cast<int>(list.indices().size() / 3)};
    // The first frame waits for nothing more.
    if (!std::exchange(first_frame_, false)) WarmUpNext();
  }

  /// At the samples of the first frame. False once there is nothing left to draw.
  bool WarmUpNext() {
    if (!warm_up_) warm_up_.emplace(Quality::samples(), window_has_alpha_);
    // The finished list is kept, so later calls stop here instead of starting over.
    if (warm_up_->drawn == warm_up_->kinds.size()) return false;
    const auto& [batch, target] = warm_up_->kinds[warm_up_->drawn++];
    constexpr Pixel kWhitePixel{255, 255, 255, 255};
    const std::array<Vertex, 4> corners{Vertex{.position = {0, 0}, .color = kWhitePixel, .textured = 1},
                                        Vertex{.position = {1, 0}, .color = kWhitePixel, .textured = 1},
                                        Vertex{.position = {0, 1}, .color = kWhitePixel, .textured = 1},
                                        Vertex{.position = {1, 1}, .color = kWhitePixel, .textured = 1}};
    // Two triangles that share the side from corner 1 to corner 2 and together fill the view of
    // kPass.
    constexpr std::array<std::uint32_t, WarmUpList::kQuadIndices> kQuad{0, 1, 2, 2, 1, 3};
    BindStream();
    Refill(GL_ARRAY_BUFFER, std::as_bytes(std::span(corners)));
    Refill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(kQuad)));
    target->Bind();
    // The overload for one batch draws into the target bound above; the one for a pass would
    // choose its own through TargetOf.
    Draw(WarmUpList::kPass, batch);
    SetStencil({});
    if (target == &warm_up_->texture) target->Resolve();
    return true;
  }

  GlTextures textures;
  std::optional<GlTarget> screen;
  DrawStatistics statistics;

 private:
  void BindStream() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  }

  // Makes the screen anew when its size or the quality's samples change, which drops the old
  // picture.
  GlTarget& TargetOf(const Pass& pass) {
    const int samples = Quality::samples();
    if (pass.target) return textures.TargetFor(*pass.target, samples);
    if (!screen || !screen->Matches(pass.pixels, samples))
      screen.emplace(pass.pixels, samples, window_has_alpha_);
    return *screen;
  }

  void Draw(const Pass& pass, std::span<const Batch> batches) {
    GlTarget& target = TargetOf(pass);
    target.Bind();
    ClearFor(pass, batches);
    for (const Batch& batch : batches) Draw(pass, batch);
    // After a last batch that is a mask, colour writes would stay off and the next clear would
    // change no colour.
    SetStencil({});
    if (pass.target) target.Resolve();
  }

  // Sets all the state that varies between batches, so no batch depends on the one before. A
  // program is compiled at the first batch of its kind and kept.
  void Draw(const Pass& pass, const Batch& batch) {
    const GlProgram::Kind kind{.textured = (batch.features & DrawList::kTextured) != 0,
                               .glyphs = (batch.features & DrawList::kGlyphs) != 0,
                               .cut_out = batch.is_mask && batch.texture};
    if (batch.texture) textures.Bind(*batch.texture);
    // The lower bound of 1 keeps Use from dividing by zero while the atlas is empty.
    programs_.try_emplace(kind, kind).first->second.Use(pass.view, glm::max(GlyphAtlas::Get().size(), 1));
    Switch(GL_BLEND, batch.features & DrawList::kBlended);
    SetScissor(pass, batch.clip);
    SetStencil(batch);
    // GL wants the start in bytes: first_index 6 is offset 24.
    glDrawElements(GL_TRIANGLES, batch.index_count, GL_UNSIGNED_INT,
                   BufferOffset(batch.first_index * sizeof(std::uint32_t)));
  }

  GlVertexArray layout_;
  GlBuffer vertices_;
  GlBuffer indices_;
  std::map<GlProgram::Kind, GlProgram> programs_;
  bool window_has_alpha_ = false;
  bool first_frame_ = true;
  std::optional<WarmUpList> warm_up_;
};

GlRenderer::GlRenderer() : pipeline_(std::make_unique<Pipeline>()) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(const DrawList& list) { pipeline_->Render(list); }

void GlRenderer::WarmUp() {
  while (pipeline_->WarmUpNext()) {
  }
}

// Needs no resolve, as a pass into a texture ends with one.
std::optional<Bitmap> GlRenderer::ReadBack(const RenderTexture& texture) {
  GlTarget* target = pipeline_->textures.FindTarget(texture);
  return target ? std::optional(target->Read()) : std::nullopt;
}

Bitmap GlRenderer::ReadScreen() {
  GlTarget& screen = pipeline_->screen.value();
  // Present may have merged the samples straight into the window, leaving the texture that Read
  // takes from absent or out of date.
  screen.Resolve();
  return screen.Read();
}

DrawStatistics GlRenderer::statistics() const { return pipeline_->statistics; }

}  // namespace host
