/*
 * Turns the command line into one CheckOptions, runs the check that the subcommand names, and
 * returns what Report::Print gives as the exit status.
 */
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "check/check.h"

int main(int argc, char** argv) {
  zaffrin::CheckOptions options;
  bool verbose = false;
  CLI::App app("Proves things about the whole game. The last line is a JSON summary.", "zaffrin-check");
  app.add_option("--out", options.out, "Where to write pictures");
  app.add_option("--assets", options.assets, "A folder whose files stand in for the assets' own");
  app.add_option("--world", options.world, "Only this world, counted from 0");
  app.add_option("--inputs", options.inputs, "How many random inputs to make");
  app.add_option("--seed", options.seed, "Seeds the random source");
  app.add_flag("--verbose", verbose, "Show the game's log");
  app.require_subcommand(1);
  for (const auto& [name, check] : zaffrin::Check::All()) {
    // Fallthrough lets the shared options follow the subcommand's name, as in "monkey --seed 5".
    app.add_subcommand(name, check->purpose)
        ->fallthrough()
        ->add_option("only", options.only, "Only cases that start so");
  }
  if (const std::optional<int> status = zaffrin::ParseArguments(app, argc, argv)) return *status;
  zaffrin::StartLog();
  if (!verbose) spdlog::set_level(spdlog::level::off);

  zaffrin::Report report;
  // Exactly one subcommand got through parsing, and its name came from this same map, so neither
  // front() nor at() can miss.
  zaffrin::Check::All().at(app.get_subcommands().front()->get_name())->run(options, report);
  return report.Print();
}
