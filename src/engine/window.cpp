/*
 * Opens an SDL window, feeds its events to the runtime and shows the frames it draws. Pump hands
 * on the waiting events, then brings the runtime's size and the text input into line, and returns
 * the state that the events have left. Open settles how frames are shown: with a renderer, each
 * quad becomes a fan of triangles in premultiplied colours; without one, the frame is painted in
 * memory and copied to the window's surface.
 */
#include "engine/window.h"

#include <SDL.h>

#include <utility>

#include "engine/runtime.h"

namespace engine {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kSmallestWidth = 480, kSmallestHeight = 270;

// The surface borrows the bitmap's pixels, so the bitmap must outlive it and must still have them:
// TextureOf gives them up after uploading. An opaque bitmap gets a format without alpha.
OwnedSurface View(Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                             bitmap.width * sizeof(std::uint32_t),
                                             bitmap.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888),
          SDL_FreeSurface};
}

// The source is added whole, since its colour has already been multiplied by its alpha; the usual
// blend would multiply it twice and darken soft edges.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color Premultiplied(Color color) {
  // Adding a half rounds to the nearest level, so 0.5 gives 128. The clamp comes first because a
  // value outside the byte's range has no defined conversion.
  const auto level = [](float share) { return static_cast<Uint8>(std::clamp(share, 0.f, 1.f) * 255 + 0.5f); };
  return {level(color.r * color.a), level(color.g * color.a), level(color.b * color.a), level(color.a)};
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Vec2 size, bool fullscreen, std::string& error) {
  // Left to itself, SDL would fall back on a video driver that shows nothing.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
  // Keeps SDL from putting a renderer of its own behind the surface that PresentPainted copies to.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const auto open = [&](Uint32 extra) {
      return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | extra);
    };
    window = open(SDL_WINDOW_OPENGL);
    // A plain window lacks the OpenGL flag, so no renderer is tried for it below.
    if (!window) window = open(0);
  }
  if (!window) {
    error = fmt::format("cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);

  SDL_Renderer* renderer = nullptr;
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  // Not every renderer supports a custom blend mode. One that refuses it is dropped, and frames
  // are painted in memory instead.
  if (renderer && SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) != 0) {
    SDL_DestroyRenderer(std::exchange(renderer, nullptr));
  }
  if (!renderer) Log("drawing without OpenGL");
  return std::make_unique<Window>(window, renderer);
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

Window::~Window() {
  // The renderer goes before the window it draws to, and the video subsystem goes last.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL makes its own copy of the icon, so both the bitmap and its surface may go when this returns.
void Window::SetIcon(Bitmap icon) { SDL_SetWindowIcon(window_, View(icon).get()); }

Vec2 Window::PixelSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

/// On a dense display, events come in coarser units than pixels.
Vec2 Window::InPixels(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  // In a window 800 units and 1600 pixels wide, an x of 200 becomes 400.
  return Vec2{static_cast<float>(x) / width, static_cast<float>(y) / height} * PixelSize();
}

Window::State Window::Pump(Runtime& runtime, double seconds) {
  SDL_Event event;
  // Only the first call waits, for at most `seconds`; the rest of the queue is then emptied
  // without waiting.
  for (bool any = SDL_WaitEventTimeout(&event, seconds * 1000); any; any = SDL_PollEvent(&event))
    Handle(event, runtime);
  runtime.Resize(PixelSize());
  // SDL is called only when the two disagree, so text input is not restarted on each pass.
  if (runtime.typing() != SDL_IsTextInputActive()) runtime.typing() ? SDL_StartTextInput() : SDL_StopTextInput();
  return state_;
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
  switch (event.type) {
    case SDL_QUIT: state_.closing = true; break;
    case SDL_MOUSEMOTION: runtime.Move(InPixels(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) runtime.Press(InPixels(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) runtime.Release(InPixels(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      // Turning up and turning left both count as positive, so one number serves either axis.
      runtime.Wheel(InPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX);
      break;
    case SDL_TEXTINPUT: runtime.Type(event.text.text); break;
    case SDL_KEYDOWN: HandleKey(event, runtime); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // Minimizing counts as losing the focus, and restoring as gaining it.
        case SDL_WINDOWEVENT_MINIMIZED: state_.in_front = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: state_.in_front = true; break;
        // Resizing at once lets later events of the same batch meet a runtime that knows the new
        // size.
        case SDL_WINDOWEVENT_SIZE_CHANGED: runtime.Resize(PixelSize()); break;
        case SDL_WINDOWEVENT_EXPOSED:
          // A paused runtime is drawn again here, as the uncovered window may have lost its
          // picture.
          if (runtime.paused()) Present(runtime.Draw());
          break;
      }
  }
}

void Window::HandleKey(const SDL_Event& event, Runtime& runtime) {
  const SDL_Keycode key = event.key.keysym.sym;
  // Stands before the repeat check so that holding the key goes on rubbing out; the keys below act
  // once a press.
  if (key == SDLK_BACKSPACE) runtime.Type("\b");
  if (event.key.repeat) return;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) runtime.Type("\n");
  if (key == SDLK_ESCAPE) runtime.Back();
  if (key == SDLK_F11) {
    // SDL's desktop fullscreen flag contains this bit, so the test holds for that mode too.
    const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}

// Uploads a bitmap the first time it is drawn and keeps the texture with it. If no texture can be
// made, the pixels stay, and the next draw tries again.
SDL_Texture* Window::TextureOf(Bitmap& bitmap) {
  if (!bitmap.texture) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * sizeof(std::uint32_t));
    bitmap.texture = std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
    // Assigning a new vector gives the memory back, where clear() would keep it reserved. From
    // here on the picture is in the texture alone.
    bitmap.pixels = std::vector<std::uint32_t>();
  }
  return static_cast<SDL_Texture*>(bitmap.texture.get());
}

void Window::DrawQuad(const Quad& quad) {
  // The fan of a sweep has at most seven corners.
  constexpr int kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
  SDL_Texture* texture = quad.bitmap ? TextureOf(*quad.bitmap) : nullptr;
  // Without its texture the quad would come out as a block of plain colour.
  if (quad.bitmap && !texture) return;
  if (texture)
    SDL_SetTextureBlendMode(texture,
                            quad.bitmap->opaque && quad.color.a >= 1 ? SDL_BLENDMODE_NONE : PremultipliedBlend());
  std::vector<SDL_Vertex> corners;
  for (Vec2 corner : quad.Outline()) {
    const Vec2 at = quad.place(corner);
    // A corner serves twice: placed, it is a point in the window, and as it stands it is the
    // texture coordinate, where 0 to 1 spans the bitmap.
    corners.push_back({{at.x, at.y}, Premultiplied(quad.color), {corner.x, corner.y}});
  }
  const SDL_Rect crop{static_cast<int>(quad.crop.min.x), static_cast<int>(quad.crop.min.y),
                      static_cast<int>(quad.crop.Size().x), static_cast<int>(quad.crop.Size().y)};
  SDL_RenderSetClipRect(renderer_, &crop);
  // A fan of n corners has n - 2 triangles: four corners use the first 6 indices, and seven use
  // all 15.
  SDL_RenderGeometry(renderer_, texture, corners.data(), corners.size(), kFan, 3 * (corners.size() - 2));
}

void Window::Present(const Frame& frame) {
  if (!renderer_) return PresentPainted(frame);
  const SDL_Color surround = Premultiplied(Frame::kSurround);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, surround.r, surround.g, surround.b, surround.a);
  SDL_RenderClear(renderer_);
  for (const Quad& quad : frame.quads) DrawQuad(quad);
  SDL_RenderPresent(renderer_);
}

void Window::PresentPainted(const Frame& frame) {
  Bitmap painted = Paint(frame);
  // The window's surface is asked for each time because resizing the window makes the old one
  // invalid.
  SDL_BlitSurface(View(painted).get(), nullptr, SDL_GetWindowSurface(window_), nullptr);
  SDL_UpdateWindowSurface(window_);
}

}  // namespace engine
