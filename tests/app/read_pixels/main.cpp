// read_pixels X,Y...: prints the colour of the screen at each point, as RRGGBB on a line of its own.

#include <cstdlib>

#include "../screen_image.h"

int main(int argc, char** argv) {
  const auto [display, image, width, height] = GrabScreen(argc >= 2, "read_pixels X,Y...");
  if (!image) return EXIT_FAILURE;
  for (int i = 1; i < argc; ++i) {
    int x = 0, y = 0;
    if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= width || y >= height) {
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
