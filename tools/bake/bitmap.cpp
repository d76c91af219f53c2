/*
 * Wraps a cairo surface and its drawing context, fills them from PNG or SVG data and hands back
 * pixels or PNG bytes. Both loaders end in the private constructor, which checks the surface.
 * Failures of cairo and librsvg come out as Error.
 */
#include "bake/bitmap.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <string_view>

#include "bake/error.h"

namespace bake {
namespace {

[[noreturn]] void Throw(GError* failure) {
  // The message is copied before the GError that holds it is freed. A null failure gets a general
  // message.
  const std::string message = failure ? failure->message : "cannot be rendered";
  g_clear_error(&failure);
  throw Error("{}", message);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : Bitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Bitmap::Bitmap(cairo_surface_t* surface)
    : surface_(surface, cairo_surface_destroy), pen_(cairo_create(surface), cairo_destroy) {
  // Takes ownership of the surface. Cairo reports failure through a surface with an error status
  // and not through null, so this one check covers both creation and PNG reading. The members
  // already exist, so they are released when it throws.
  const cairo_status_t status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw Error("{}", cairo_status_to_string(status));
}

Bitmap Bitmap::FromPng(const std::string& png) {
  const auto read = [](void* source, unsigned char* data, unsigned length) {
    auto& rest = *static_cast<std::string_view*>(source);
    // Cairo asks for an exact number of bytes, so a shorter rest means that the data is cut off.
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, rest.data(), length);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string_view rest = png;
  return Bitmap(cairo_image_surface_create_from_png_stream(read, &rest));
}

Bitmap Bitmap::FromSvg(const std::string& svg, int width, int height) {
  GError* failure = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure),
      g_object_unref);
  if (!document) Throw(failure);

  Bitmap bitmap(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(document.get(), bitmap.pen(), &viewport, &failure)) Throw(failure);
  // Pixel reads the memory directly, so cairo must first finish any drawing that is pending.
  cairo_surface_flush(bitmap.surface_.get());
  return bitmap;
}

uint32_t Bitmap::Pixel(int x, int y) const {
  const unsigned char* row =
      cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
  uint32_t pixel;
  std::memcpy(&pixel, row + x * sizeof pixel, sizeof pixel);
  return pixel;
}

std::string Bitmap::ToPng() const {
  const auto write = [](void* png, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface_.get(), write, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw Error("{}", cairo_status_to_string(status));
  return png;
}

}  // namespace bake
