#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

#include "bake/picture/picture_step.h"

int main(int argc, char** argv) {
  CLI::App app("Turns Tintaro's drawings, interface art and scores into what the game loads.");
  app.require_subcommand(1);
  std::string source;
  std::string out;
  double scale = bake::kPreviewScale;

  CLI::App* picture = app.add_subcommand("picture", "Bake one drawing, to see what becomes of it");
  picture->add_option("FILE", source, "The drawing, an SVG file")->required();
  picture->add_option("--out", out, "The folder to write into")->required();
  picture->add_option("--scale", scale, "Pixels of blank.png and painted.png to a pixel of the sheet")
      ->check(CLI::Range(0.1, 8.0))
      ->capture_default_str();

  CLI11_PARSE(app, argc, argv);
  try {
    const bake::BakedPicture baked = bake::BakePicture(source, scale);
    bake::WritePicture(baked, out);
    fmt::print("{}: {}", source, bake::Report(baked.artwork));
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
