/*
 * Plays with the parsed options; help ends in success, and a std::exception becomes one line on
 * stderr.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/player.h"

int main(int argc, char** argv) {
  try {
    if (const auto options = app::ParseOptions(argc, argv)) app::Play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "tintaro: %s\n", failure.what());
    return EXIT_FAILURE;
  }
}
