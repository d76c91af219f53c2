#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace bake {

/// Pixels that cairo can draw on, transparent at first.
class Bitmap {
 public:
  Bitmap(int width, int height);

  static Bitmap FromPng(const std::string& png);
  /// Renders an SVG document so that it fills the bitmap.
  static Bitmap FromSvg(const std::string& svg, int width, int height);

  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }
  cairo_t* pen() { return pen_.get(); }

  /// 0xAARRGGBB, with the colour premultiplied by alpha.
  uint32_t Pixel(int x, int y) const;
  std::string ToPng() const;

 private:
  explicit Bitmap(cairo_surface_t* surface);

  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

}  // namespace bake
