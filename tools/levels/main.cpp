/*
 * Reads the command line, has the levels generated and hands the report's result to the shell as
 * the exit status.
 */
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "levels/generator.h"

int main(int argc, char** argv) {
  zaffrin::CheckOptions options;
  CLI::App app("Writes the levels and prices from assets/tables/curves.xml, calibrated by the bot.", "zaffrin-levels");
  app.add_option("only", options.only,
                 "Only the curves whose names start so, such as World2 or World2/RomeRestaurent1");
  if (const std::optional<int> status = zaffrin::ParseArguments(app, argc, argv)) return *status;
  zaffrin::StartLog();
  // Has to follow StartLog, so that it has the last word on the log's level.
  spdlog::set_level(spdlog::level::off);

  zaffrin::Report report;
  zaffrin::GenerateLevels(options, report);
  return report.Print();
}
