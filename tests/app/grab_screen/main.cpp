// grab_screen FILE: writes the whole X screen to FILE as a PNG picture.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  Display* display = argc == 2 ? XOpenDisplay(nullptr) : nullptr;
  if (!display) {
    std::fputs("usage: grab_screen FILE, with a display\n", stderr);
    return EXIT_FAILURE;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes screen{};
  XGetWindowAttributes(display, root, &screen);
  XImage* image = XGetImage(display, root, 0, 0, screen.width, screen.height, AllPlanes, ZPixmap);
  if (!image) return EXIT_FAILURE;
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen.width, screen.height);
  auto* rows = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  for (int y = 0; y < screen.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(rows + y * stride);
    for (int x = 0; x < screen.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      row[x] = static_cast<std::uint32_t>(pixel & (image->red_mask | image->green_mask | image->blue_mask));
    }
  }
  cairo_surface_mark_dirty(picture);
  const bool written = cairo_surface_write_to_png(picture, argv[1]) == CAIRO_STATUS_SUCCESS;
  if (!written) std::fprintf(stderr, "grab_screen: cannot write %s\n", argv[1]);
  cairo_surface_destroy(picture);
  XDestroyImage(image);
  XCloseDisplay(display);
  return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
