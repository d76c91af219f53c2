#include <CLI/CLI.hpp>

#include "app/options.h"
#include "host/storage/folders.h"
#include "playtest/phone.h"

int main(int argc, char** argv) {
  const host::TemporaryFolder fresh_install;
  playtest::Setup setup{.data_folder = fresh_install.path()};

  CLI::App command("Plays Tintaro without a display, by touch, and says what went wrong.");
  command.require_subcommand(1)->fallthrough();
  command.add_option("--data", setup.data_folder, "The game's data folder (default: a new, empty one)")
      ->type_name("DIR");
  const auto read_screen = [&setup](const std::string& text) { setup.screen = app::ParseScreen(text); };
  command.add_option_function<std::string>("--screen", read_screen, "The screen's size (default: 720x1280)")
      ->type_name("WxH");

  try {
    CLI11_PARSE(command, argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
