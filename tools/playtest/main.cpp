/*
 * Turns the command line into a `Setup` and one subcommand, then runs that subcommand on a `Phone`
 * built from the setup. Parsing fills the variables that the options are bound to, so they are
 * read only after it. A subcommand reports trouble by throwing, which becomes a message on the
 * standard error and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "app/options.h"
#include "host/desktop/languages.h"
#include "host/storage/folders.h"
#include "playtest/commands.h"
#include "playtest/kills.h"
#include "playtest/monkey.h"

int main(int argc, char** argv) {
  // Declared before the phone and so removed after it, since the phone may use this folder until
  // it is destroyed.
  const host::TemporaryFolder fresh_install;
  playtest::Setup setup{.data_folder = fresh_install.path()};

  CLI::App command("Plays Tintaro without a display, by touch, and says what went wrong.");
  // Exactly one subcommand must be given. Subcommands inherit `fallthrough` as they are added, so
  // it is set before them; it lets `--data` and the like also stand after a subcommand's name.
  command.require_subcommand(1)->fallthrough();
  command.add_option("--data", setup.data_folder, "The game's data folder (default: a new, empty one)")
      ->type_name("DIR");
  const auto read_screen = [&setup](const std::string& text) { setup.screen = app::ParseScreen(text); };
  command.add_option_function<std::string>("--screen", read_screen, "The screen's size (default: 720x1280)")
      ->type_name("WxH");
  const auto read_language = [&setup](const std::string& text) {
    const auto language = host::FindLanguage(text);
    if (!language) throw CLI::ValidationError("--language", fmt::format("does not know \"{}\"", text));
    setup.language = *language;
  };
  command
      .add_option_function<std::string>("--language", read_language,
                                        "The device's language (default: English)")
      ->type_name("NAME");

  std::string shots;
  CLI::App& tour = *command.add_subcommand("tour", "Plays a fresh install through every screen");
  tour.add_option("--shots", shots, "Where the numbered screenshots go")->required()->type_name("DIR");
  CLI::App& paint_all =
      *command.add_subcommand("paint-all", "Opens every picture from the gallery and paints it to the end");
  playtest::MonkeyRun monkey_run;
  CLI::App& monkey = *command.add_subcommand("monkey", "Plays at random, and fails on the first fault");
  monkey.add_option("--seed", monkey_run.seed, "Of the random choices: a seed gives the same run each time");
  monkey.add_option("--events", monkey_run.events, "How many touches, keys and other events to send");
  monkey.add_option("--trace", monkey_run.trace, "Where each event is written, one a line")
      ->type_name("FILE");

  playtest::KillRun kill_run;
  CLI::App& kills = *command.add_subcommand(
      "kills", "Kills a painting game again and again, and checks that what it saved is kept");
  kills.add_option("--seed", kill_run.seed, "Of the moments of the kills");
  kills.add_option("--kills", kill_run.kills, "How many times to kill it");
  // `Kills` starts this program with this subcommand; the empty group keeps it out of the help.
  CLI::App& paint_on = *command.add_subcommand("paint-on", "Paints until it is killed")->group("");

  std::string probe;
  CLI::App& bench = *command.add_subcommand("bench", "Measures speed and memory, and prints them as JSON");
  bench.add_option("--probe", probe)->group("");

  try {
    // On a parse error or a call for help this returns from `main` with CLI11's exit code, before
    // a phone is built.
    CLI11_PARSE(command, argc, argv);
    // An app converts to true once it was parsed. The count tells a size that was asked for from
    // the default, even if both are equal, and the size must be settled before the phone takes the
    // setup.
    if (bench && command.count("--screen") == 0) setup.screen = playtest::kBenchScreen;
    playtest::Phone phone(setup);
    if (tour) playtest::Tour(phone, shots);
    if (paint_all) playtest::PaintAll(phone);
    if (monkey) playtest::Monkey(phone, monkey_run);
    // The painter is spawned from this path without a search of PATH.
    if (kills) playtest::Kills(setup, argv[0], kill_run);
    if (paint_on) playtest::PaintOn(phone);
    if (bench && probe.empty()) playtest::Bench(phone, setup, argv[0]);
    if (bench && !probe.empty()) playtest::RunProbe(phone, probe);
    phone.Quit();
    phone.CheckLog();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return EXIT_FAILURE;
  }
  // The benchmark's figures stay the last line.
  if (!bench) fmt::print("playtest: all went well\n");
  return EXIT_SUCCESS;
}
