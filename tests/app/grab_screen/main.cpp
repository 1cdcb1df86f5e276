// grab_screen FILE: writes the whole X screen to FILE as a PNG picture.

#include <cairo.h>

#include <cstdint>
#include <cstdlib>

#include "../screen_image.h"

int main(int argc, char** argv) {
  const auto [display, image, width, height] = GrabScreen(argc == 2, "grab_screen FILE");
  if (!image) return EXIT_FAILURE;
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  auto* rows = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes and can be more than width * 4, so a row is found by it and not by
    // the width.
    auto* row = reinterpret_cast<std::uint32_t*>(rows + y * stride);
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // The masks drop any bits outside the colours. RGB24 holds red, green and blue in the low 24
      // bits of a word, so a screen with that layout needs no shifting.
      row[x] = static_cast<std::uint32_t>(pixel & (image->red_mask | image->green_mask | image->blue_mask));
    }
  }
  // Cairo has to be told that its pixels were written directly, or it may go on using what it knew
  // before.
  cairo_surface_mark_dirty(picture);
  const bool written = cairo_surface_write_to_png(picture, argv[1]) == CAIRO_STATUS_SUCCESS;
  if (!written) std::fprintf(stderr, "grab_screen: cannot write %s\n", argv[1]);
  cairo_surface_destroy(picture);
  XDestroyImage(image);
  XCloseDisplay(display);
  return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
