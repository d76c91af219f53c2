/*
 * Opens an SDL window with an OpenGL ES context and turns its events into the touches, keys and
 * text of a phone. Each poll empties SDL's queue, sorts the events by kind, measures the window
 * again and then moves the simulated pinch on by one frame. Mouse, pinch and touch screen use
 * separate finger ids, and positions are in pixels counted from the bottom left. When the window
 * loses focus or is minimised, whatever is held down is let go before the application is told.
 */
#include "host/desktop/sdl_window.h"

#include <SDL.h>

#include "host/graphics/context_attributes.h"
#include "platform/application.h"
#include "platform/core/time.h"
#include "platform/ports/device.h"
#include "platform/ports/input.h"

namespace host {

using namespace platform;

namespace {

constexpr int kMouseFinger = 0;
// The pinch takes this id and the next, 1 and 2, so real fingers start at 3.
constexpr int kFirstPinchFinger = 1;
constexpr int kFirstRealFinger = 3;
// A power of two, so that one less is a mask: it keeps the low 20 bits of SDL's 64-bit id, which
// then fit an int.
constexpr SDL_FingerID kRealFingerIds = 1 << 20;

constexpr float kPortraitAspect = 9.0f / 16;
constexpr float kShareOfDesktopHeight = 0.9f;
constexpr Size kFallbackSize{540, 960};
constexpr int kMinSide = 100;
/// The window counts as a phone of this size, however many pixels it has.
constexpr float kDiagonalInches = 6;
constexpr int kBackgroundWaitMs = 200;

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL's video, for as long as it exists.
struct Video {
  Video() {
    // Left to itself, SDL would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Otherwise a touch would arrive twice, as a finger and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds the screen saver off by default.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

Size FitDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackSize;
  // On a desktop of 1920 by 1080 the height is the smaller of 972 and 3413, which gives a window
  // of 546 by 972. The second bound matters only on desktops narrower than the window would be.
  const float height = std::min(desktop.h * kShareOfDesktopHeight, desktop.w / kPortraitAspect);
  return Size(height * kPortraitAspect, height);
}

KeyCode KeyOf(SDL_Keycode key) {
  if (key == SDLK_AC_BACK) return KeyCode::Escape;
  if (key == SDLK_KP_ENTER) return KeyCode::Return;
  if (key == SDLK_HOME || key == SDLK_AC_HOME) return KeyCode::Home;
  // Up to Delete, 127, SDL's codes are the characters themselves and are taken over as they are.
  // Arrows, function keys and the like lie far above, which is why Home and the keypad's Enter are
  // picked out first.
  return key <= SDLK_DELETE ? static_cast<KeyCode>(key) : KeyCode::None;
}

}  // namespace

class SdlWindow::Surface {
 public:
  Surface(const std::string& title, std::optional<Size> wanted_size) {
    // SDL reads the context's attributes when it creates the window, so they have to be set
    // before.
    AskForRendererContext();
    const Size size = wanted_size ? *wanted_size : FitDesktop();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail("The window cannot be opened");
    SDL_SetWindowMinimumSize(window_.get(), kMinSide, kMinSide);
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("The display has no OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
  }

  Size PixelSize() const {
    Size size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    // At least 1 each way, so that no one divides by a side of zero.
    return glm::max(size, 1);
  }

  /// From the mouse's coordinates, which start at the top and may be coarser than pixels.
  Vec2 ToScreen(int x, int y) const {
    Size points{};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    // Aims at the middle of the point and turns the y axis over. In a window of 540 by 960 points
    // with 1080 by 1920 pixels, the top left point (0, 0) becomes (0.5, 959.5) and then (1, 1919).
    return Vec2(x + 0.5f, points.y - y - 0.5f) * Vec2(PixelSize()) / Vec2(points);
  }

  void Swap() { SDL_GL_SwapWindow(window_.get()); }

 private:
  // Declared first, so SDL starts before the window is made and quits after the context and the
  // window are gone.
  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, &SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, &SDL_GL_DeleteContext};
};

SdlWindow::SdlWindow(const std::string& title, std::optional<Size> size)
    : surface_(std::make_unique<Surface>(title, size)),
      size_(surface_->PixelSize()),
      pinch_(kFirstPinchFinger) {}

SdlWindow::~SdlWindow() = default;

// 1080 by 1920 pixels have a diagonal of about 2203, which makes 367 dots per inch. Enlarging the
// window raises the density, not the phone's size.
float SdlWindow::dpi() const { return glm::length(Vec2(size_)) / kDiagonalInches; }

void SdlWindow::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  size_ = surface_->PixelSize();
  // Runs after the events, so that notches rolled just now count in this frame, and also without
  // any, since the pinch lifts only after a rest.
  pinch_.Advance(Time::unscaled_delta(), static_cast<float>(size_.x));
}

void SdlWindow::Present() { surface_->Swap(); }

void SdlWindow::AwaitEvents() {
  // Given no event to fill, SDL leaves what it finds in the queue for the poll below. The time
  // limit brings control back even if nothing happens.
  SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
  Poll();
}

void SdlWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::current().RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return HandleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats of a held key are dropped here; typed characters come separately, as text.
      if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::None && !event.key.repeat) {
        Input::FeedKey(key, event.type == SDL_KEYDOWN);
      }
      return;
    case SDL_TEXTINPUT:
      return Input::FeedText(event.text.text);
  }
}

void SdlWindow::HandleWindow(const SDL_Event& event) {
  Application& application = Application::current();
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      LetGo();
      return application.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return application.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      LetGo();  // the release would go to another window
      return application.SetFocused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return application.SetFocused(true);
  }
}

void SdlWindow::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) {
    const Vec2 pointer = surface_->ToScreen(event.wheel.mouseX, event.wheel.mouseY);
    // Where the facts claim a mouse the wheel stays a wheel; otherwise it pinches, but not while
    // the left button holds a finger down.
    if (Device::facts().has_mouse()) return Input::FeedWheel(event.wheel.preciseY, pointer);
    if (!mouse_down_) pinch_.Roll(event.wheel.preciseY, pointer);
  } else if (event.type == SDL_MOUSEMOTION) {
    // Without the button there is no finger, so mere hovering feeds nothing.
    if (mouse_down_)
      Input::FeedTouch(kMouseFinger, TouchPhase::Moved, surface_->ToScreen(event.motion.x, event.motion.y));
  } else if (event.button.button == SDL_BUTTON_RIGHT) {
    Input::FeedKey(KeyCode::SecondaryButton, event.type == SDL_MOUSEBUTTONDOWN);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    // Ends a pinch under way, so that its two fingers do not mix with the mouse's.
    pinch_.Lift();
    mouse_down_ = event.type == SDL_MOUSEBUTTONDOWN;
    Input::FeedTouch(kMouseFinger, mouse_down_ ? TouchPhase::Began : TouchPhase::Ended,
                     surface_->ToScreen(event.button.x, event.button.y));
  }
}

void SdlWindow::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad is a mouse
  TouchPhase phase = TouchPhase::Moved;
  if (event.type == SDL_FINGERDOWN) phase = TouchPhase::Began;
  if (event.type == SDL_FINGERUP) phase = TouchPhase::Ended;
  const int id = kFirstRealFinger + static_cast<int>(finger.fingerId & (kRealFingerIds - 1));
  // SDL gives shares of the window from the top: (0.25, 0.25) in 1080 by 1920 pixels becomes (270,
  // 1440).
  Input::FeedTouch(id, phase, Vec2(finger.x, 1 - finger.y) * Vec2(size_));
}

void SdlWindow::LetGo() {
  pinch_.Lift();
  // Further motion is then ignored until the button is pressed anew.
  mouse_down_ = false;
  Input::FeedCancel();
}

}  // namespace host
