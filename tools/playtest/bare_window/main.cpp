// A window and nothing else, for the benchmark to measure the game against: the windowing and GL libraries
// that the game draws with, a window of the same size, driver and context as the game's, cleared frame after
// frame. Nothing of the game is linked in.
//
//   bare_window WIDTHxHEIGHT [FRAME_SECONDS]
//
// clears the window once, or every FRAME_SECONDS until its standard input closes, and then prints
// `probe {"first_frame_at": ..., "peak_mb": ...}`: when the first frame's pixels were there, on the machine's
// monotonic clock, and the process's peak resident size.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "host/graphics/context_attributes.h"

namespace {

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

int Fail(const char* what) {
  std::fprintf(stderr, "bare_window: %s: %s\n", what, SDL_GetError());
  return EXIT_FAILURE;
}

void Clear() {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
}

/// Waits until `deadline`, on the monotonic clock, and says whether the standard input ended first.
bool InputEndsBefore(double deadline) {
  for (double now = MonotonicSeconds(); now < deadline; now = MonotonicSeconds()) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    if (poll(&input, 1, static_cast<int>((deadline - now) * 1000) + 1) > 0) {
      char ignored[256];
      if (read(STDIN_FILENO, ignored, sizeof ignored) <= 0) return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 0;
  int height = 0;
  if (argc < 2 || argc > 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: bare_window WIDTHxHEIGHT [FRAME_SECONDS]\n");
    return EXIT_FAILURE;
  }
  const double frame_seconds = argc == 3 ? std::atof(argv[2]) : 0;

  // As the game's offscreen drawing opens its window.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("No video");
  host::AskForRendererContext();
  SDL_GL_LoadLibrary(nullptr);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return Fail("No window");
  const SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return Fail("No context");

  Clear();
  const double first_frame_at = MonotonicSeconds();
  for (double next = first_frame_at + frame_seconds; frame_seconds > 0; next += frame_seconds) {
    if (InputEndsBefore(next)) break;
    Clear();
  }
  std::printf("probe {\"first_frame_at\": %.9f, \"peak_mb\": %.3f}\n", first_frame_at, PeakMegabytes());

  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
