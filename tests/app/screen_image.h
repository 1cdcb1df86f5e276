#pragma once

// The whole X screen as one image, for the window tests' small tools.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

struct ScreenImage {
  Display* display = nullptr;
  XImage* image = nullptr;
  int width = 0;
  int height = 0;
};

/// Null `image` when there is no display, or `usage` when the arguments are wrong; either is said on stderr.
inline ScreenImage GrabScreen(bool arguments_fit, const char* usage) {
  Display* display = arguments_fit ? XOpenDisplay(nullptr) : nullptr;
  if (!display) {
    std::fprintf(stderr, "usage: %s, with a display\n", usage);
    return {};
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes screen{};
  XGetWindowAttributes(display, root, &screen);
  return {display, XGetImage(display, root, 0, 0, screen.width, screen.height, AllPlanes, ZPixmap), screen.width,
          screen.height};
}
