/*
 * Builds flat triangle meshes from arrays or from the bytes of a file. `Parse` unpacks and scales
 * the arrays, then hands them to `Create`, so both ways pass the same checks.
 */
#include "platform/graphics/mesh.h"

#include <bit>
#include <cstring>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "mesh files are read as they lie");

constexpr std::string_view kSignature = "TMSH";

/// Takes `count` values off the front of `bytes`, if there are that many.
template <class T>
bool Take(std::string_view& bytes, std::size_t count, std::vector<T>& values) {
  // Dividing the size, rather than multiplying the count, cannot overflow, and a damaged count is
  // refused before any memory is asked for.
  if (count > bytes.size() / sizeof(T)) return false;
  values.resize(count);
  if (count > 0) std::memcpy(values.data(), bytes.data(), count * sizeof(T));
  bytes.remove_prefix(count * sizeof(T));
  return true;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Create(std::vector<Vec2> vertices, std::vector<std::uint32_t> indices) {
  const auto finite = [](Vec2 vertex) { return std::isfinite(vertex.x) && std::isfinite(vertex.y); };
  const auto known = [&](std::uint32_t index) { return index < vertices.size(); };
  if (indices.size() % 3 != 0 || !std::ranges::all_of(vertices, finite) ||
      !std::ranges::all_of(indices, known))
    return nullptr;

  // Starts from a vertex, as starting from an empty rectangle at the origin would stretch the
  // bounds of a shape that lies elsewhere.
  Rect bounds = vertices.empty() ? Rect{} : Rect{vertices[0], vertices[0]};
  for (const Vec2 vertex : vertices) bounds = bounds.Including(vertex);
  return std::make_shared<Mesh>(Mesh{std::move(vertices), std::move(indices), bounds});
}

std::shared_ptr<const Mesh> Mesh::Parse(std::string_view bytes, float scale) {
  if (!bytes.starts_with(kSignature)) return nullptr;
  bytes.remove_prefix(kSignature.size());

  std::vector<std::uint32_t> counts;
  std::vector<Vec2> vertices;
  std::vector<std::uint32_t> indices;
  // The order is that of the file, and `&&` keeps `counts` from being read before it is filled.
  const bool whole =
      Take(bytes, 2, counts) && Take(bytes, counts[0], vertices) && Take(bytes, counts[1], indices);
  if (!whole || !bytes.empty()) return nullptr;

  // Scaled before the checks, so a coordinate that overflows to infinity is refused too.
  for (Vec2& vertex : vertices) vertex *= scale;
  return Create(std::move(vertices), std::move(indices));
}

}  // namespace platform
