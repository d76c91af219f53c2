#include "platform/graphics/glyph_atlas.h"

#include <array>
#include <bit>
#include <limits>

namespace platform {
namespace {

constexpr int kSide = 2048;
constexpr int kOversampling = FontPort::kImagePixelsPerEm / GlyphAtlas::kPixelsPerEm;
constexpr int kReach = GlyphAtlas::kSpread * kOversampling;
static_assert(kOversampling % 2 == 1, "a field's pixel is centred on one of the image's");

/// Measures how far the pixels of a glyph's image are from its edge.
class EdgeFinder {
 public:
  /// Notes where the coverage crosses a half between neighbours, which places the edge finer than a pixel.
  explicit EdgeFinder(const GlyphImage& image) : image_(image) {
    for (int y = -1; y < image.size.y; ++y) {
      for (int x = -1; x < image.size.x; ++x) {
        const float here = Coverage({x, y});
        for (const Size step : {Size(1, 0), Size(0, 1)}) {
          const float there = Coverage(Size(x, y) + step);
          if ((here < 0.5f) != (there < 0.5f))
            edge_.push_back(Vec2(x, y) + Vec2(step) * (0.5f - here) / (there - here));
        }
      }
    }
  }

  /// For every `kOversampling`th pixel from `first` on, its distance up to `kReach`; positive inside.
  std::vector<float> Distances(Size first, Size counts) const {
    std::vector<float> distances(counts.x * counts.y, kReach * kReach);
    // The squares of the distances across, from one point of the edge to the columns that it reaches; each
    // row adds the square of its own distance up. Where the field has room, a row of a round number of
    // columns is filled, which goes faster; the two beyond the reach are as far as can be, and keep theirs.
    constexpr int kReachedColumns = 2 * GlyphAtlas::kSpread + 2;
    constexpr int kRoundColumns = kReachedColumns + 2;
    std::array<float, kRoundColumns> across_squared;
    across_squared.fill(std::numeric_limits<float>::infinity());
    for (const Vec2 point : edge_) {
      const Size nearest = (Size(point) - first) / kOversampling;
      const Size from = glm::max(nearest - GlyphAtlas::kSpread, 0);
      const Size to = glm::min(nearest + GlyphAtlas::kSpread + 2, counts);
      const int columns = to.x - from.x;
      if (columns <= 0) continue;
      for (int x = 0; x < columns; ++x) {
        const float across = first.x + (from.x + x) * kOversampling - point.x;
        across_squared[x] = across * across;
      }
      const bool round = columns == kReachedColumns && from.x + kRoundColumns <= counts.x;
      for (int y = from.y; y < to.y; ++y) {
        const float up = first.y + y * kOversampling - point.y;
        const float up_squared = up * up;
        float* const row = &distances[y * counts.x + from.x];
        if (round) {
          for (int x = 0; x < kRoundColumns; ++x) row[x] = std::min(row[x], across_squared[x] + up_squared);
        } else {
          for (int x = 0; x < columns; ++x) row[x] = std::min(row[x], across_squared[x] + up_squared);
        }
      }
    }
    for (int i = 0; float& distance : distances) {
      const Size pixel = first + Size(i % counts.x, i / counts.x) * kOversampling;
      distance = Signed(std::sqrt(distance), Coverage(pixel));
      ++i;
    }
    return distances;
  }

 private:
  /// On the edge itself, the coverage tells the distance better than the nearest crossing does.
  static float Signed(float distance, float coverage) {
    if (coverage > 0 && coverage < 1 && distance < 1) return coverage - 0.5f;
    return coverage < 0.5f ? -distance : distance;
  }

  float Coverage(Size pixel) const {
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= image_.size.x || pixel.y >= image_.size.y) return 0;
    return image_.coverage[pixel.y * image_.size.x + pixel.x] / 255.0f;
  }

  const GlyphImage& image_;
  std::vector<Vec2> edge_;
};

}  // namespace

const GlyphAtlas::Entry* GlyphAtlas::Find(GlyphId glyph) {
  const auto [known, is_new] = entries_.try_emplace(std::uint64_t{glyph.face} << 32 | glyph.index);
  std::optional<Entry>& entry = known->second;
  if (!is_new) return entry ? &*entry : nullptr;

  const GlyphImage image = GetPort<FontPort>().Rasterise(glyph);
  if (image.coverage.empty()) return nullptr;
  const Size cell = (image.size + kOversampling - 1) / kOversampling + 2 * kSpread;
  const auto corner = Reserve(cell);
  if (!corner) return nullptr;

  const std::vector<float> distances = EdgeFinder(image).Distances(Size(kOversampling / 2 - kReach), cell);
  for (int y = 0; y < cell.y; ++y) {
    for (int x = 0; x < cell.x; ++x) {
      const float value = InverseLerp(-kReach, kReach, distances[y * cell.x + x]);
      pixels_[(corner->y + y) * kSide + corner->x + x] = static_cast<std::uint8_t>(value * 255 + 0.5f);
    }
  }
  ++version_;
  const Vec2 from_pen = Vec2(image.origin - kReach) / static_cast<float>(kOversampling);
  entry = Entry{{Vec2(*corner), Vec2(*corner + cell)}, {from_pen, from_pen + Vec2(cell)}};
  return &*entry;
}

void GlyphAtlas::EmptyIfFull() {
  if (!std::exchange(full_, false)) return;
  entries_.clear();
  pixels_.clear();
  cursor_ = {};
  shelf_height_ = 0;
  era_ = NextEra();
}

std::uint64_t GlyphAtlas::NextEra() {
  static std::uint64_t eras = 0;
  return ++eras;
}

Size GlyphAtlas::size() const { return {kSide, static_cast<int>(pixels_.size()) / kSide}; }

std::optional<Size> GlyphAtlas::Reserve(Size cell) {
  if (cursor_.x + cell.x > kSide) cursor_ = {0, cursor_.y + std::exchange(shelf_height_, 0)};
  const Size end = cursor_ + cell;
  if (end.x > kSide || end.y > kSide) {
    full_ = true;
    return std::nullopt;
  }
  if (end.y > size().y) pixels_.resize(std::bit_ceil<unsigned>(end.y) * kSide);
  shelf_height_ = std::max(shelf_height_, cell.y);
  return std::exchange(cursor_, Size(end.x, cursor_.y));
}

}  // namespace platform
