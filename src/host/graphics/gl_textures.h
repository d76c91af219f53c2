#pragma once

#include <unordered_map>

#include "host/graphics/gl_target.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/texture.h"

namespace host {

/// GL's copies of the game's textures and of the glyph atlas. A copy is made when it is first needed, and
/// goes when its original does or, for an image, once it has not been drawn for a while.
class GlTextures {
 public:
  /// At the start of each frame.
  void Refresh();

  /// Has the images that `list` shows for the first time read all at once, each on a thread of its own.
  void ReadAhead(const platform::DrawList& list);
  void Bind(const platform::Texture& texture);
  GlTarget& TargetFor(const platform::RenderTexture& texture, int samples);
  /// Null for one that was never drawn into.
  GlTarget* FindTarget(const platform::RenderTexture& texture);

 private:
  struct Copy {
    platform::Lifeline original;
    std::optional<GlTexture> image;
    std::optional<GlTarget> target;
    /// When it was last drawn, in unscaled time.
    double drawn = 0;
  };

  Copy& CopyOf(const platform::Texture& texture);
  void RefreshGlyphs();

  std::unordered_map<const platform::Texture*, Copy> copies_;
  GlTexture glyphs_;
  platform::Lifeline glyph_atlas_;
  int glyph_version_ = 0;
  double now_ = 0;
};

}  // namespace host
