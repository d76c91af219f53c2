/*
 * Offers two subcommands: one bakes a single drawing, the other a whole assets folder. The options
 * fill variables in main, which then calls RunPicture or RunAssets. An exception from either ends
 * up as one line on stderr and a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

#include "bake/data/assets.h"
#include "bake/picture/picture_step.h"

namespace {

void RunPicture(const std::string& drawing, const std::string& out, double scale) {
  // The picture is baked completely before WritePicture is called, so a drawing that throws is
  // never passed on for writing.
  const bake::BakedPicture picture = bake::BakePicture(drawing, scale);
  bake::WritePicture(picture, out);
  fmt::print("{}: {}", drawing, bake::Report(picture.artwork));
}

void RunAssets(const std::string& assets, const std::string& out) {
  const std::vector<std::string> baked = bake::BakeAssets(assets, out);
  // Prints nothing when everything was up to date.
  if (!baked.empty()) fmt::print("Baked {}\n", fmt::join(baked, ", "));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Turns Tintaro's drawings, interface art and scores into what the game loads.");
  // Exactly one subcommand must be given, which is why both can share `source` and `out`.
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

  CLI::App* assets = app.add_subcommand("assets", "Bake whatever has changed, as the build does");
  assets->add_option("FOLDER", source, "The assets folder")->required();
  assets->add_option("--out", out, "The game's data folder")->required();

  // Returns from main by itself on bad arguments, and also after printing the help.
  CLI11_PARSE(app, argc, argv);
  try {
    if (picture->parsed()) RunPicture(source, out, scale);
    if (assets->parsed()) RunAssets(source, out);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
