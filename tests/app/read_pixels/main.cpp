// read_pixels X,Y...: prints the colour of the screen at each point, as RRGGBB on a line of its own.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  Display* display = argc >= 2 ? XOpenDisplay(nullptr) : nullptr;
  if (!display) {
    std::fputs("usage: read_pixels X,Y..., with a display\n", stderr);
    return EXIT_FAILURE;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes screen{};
  XGetWindowAttributes(display, root, &screen);
  XImage* image = XGetImage(display, root, 0, 0, screen.width, screen.height, AllPlanes, ZPixmap);
  if (!image) return EXIT_FAILURE;
  for (int i = 1; i < argc; ++i) {
    int x = 0, y = 0;
    if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= screen.width || y >= screen.height) {
      std::fprintf(stderr, "read_pixels: %s is not a point on the screen\n", argv[i]);
      return EXIT_FAILURE;
    }
    const unsigned long pixel = XGetPixel(image, x, y);
    std::printf("%02lx%02lx%02lx\n", (pixel & image->red_mask) >> 16, (pixel & image->green_mask) >> 8,
                pixel & image->blue_mask);
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return EXIT_SUCCESS;
}
