/*
 * Runs a game from the command line until it quits or the input ends. The options fill a
 * DriverOptions for Launch, and then each line that is not blank goes to RunCommand. A failed
 * launch ends the program, while a failed command is just another answer.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "driver/commands.h"
#include "driver/driver.h"

namespace {

void AddPairsOption(CLI::App& app, const std::string& name, std::vector<std::pair<std::string, std::string>>& pairs,
                    const std::string& help) {
  // Called during parsing, after this function has returned, so `name` is copied and `pairs` must
  // live until then.
  const auto read = [&pairs, name](const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
      // The first "=" splits the entry: "a=b=c" gives the key "a" and the value "b=c".
      const std::size_t equals = entry.find('=');
      if (equals == entry.npos) throw CLI::ValidationError(name, "write it as KEY=VALUE");
      pairs.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    }
  };
  // Each use of the option takes one entry; otherwise it would also swallow the arguments after
  // it.
  app.add_option_function<std::vector<std::string>>(name, read, help)->type_name("KEY=VALUE")->allow_extra_args(false);
}

void AddFileTextOption(CLI::App& app, const std::string& name, std::string& text, const std::string& help) {
  const auto read = [&text, name](const std::string& path) {
    std::ifstream file(path);
    // Reading up to a zero byte takes in a whole text file, line breaks included.
    if (!std::getline(file, text, '\0')) throw CLI::ValidationError(name, path + " is empty or cannot be read");
  };
  app.add_option_function<std::string>(name, read, help)->type_name("FILE");
}

}  // namespace

int main(int argc, char** argv) {
  zaffrin::DriverOptions options;
  CLI::App app("Plays Zaffrin without a window: one command a line in, one line of JSON out.", "zaffrin-drive");
  app.add_option("--data-dir", options.dataDir, "The player's data folder (default: a temporary one)");
  app.add_option("--now", options.now, "The time at launch")->capture_default_str();
  app.add_option("--seed", options.seed, "Seeds the random source")->capture_default_str();
  app.add_option("--locale", options.locale, "The device's locale, such as de_DE");
  zaffrin::AddSizeOption(app, options.size, "The screen's size");
  app.add_option("--progress", options.progress, "A player in world W, from 0, who has won its first N levels")
      ->type_name("W:N");
  AddFileTextOption(app, "--save", options.save, "A JSON merge patch over that player, or over a new one");
  AddPairsOption(app, "--store", options.store, "A raw entry of the local store; digits make an integer");
  AddPairsOption(app, "--set", options.settings, "A setting");
  app.add_option("--assets", options.extraAssets, "A further folder of assets");
  if (const std::optional<int> status = zaffrin::ParseArguments(app, argc, argv)) return *status;
  zaffrin::StartLog();

  zaffrin::Driver driver;
  if (const zaffrin::Outcome launched = driver.Launch(options); !launched) {
    std::cerr << launched.error << '\n';
    return EXIT_FAILURE;
  }
  // `running` is tested before reading, so a quit ends the loop without waiting for another line.
  for (std::string line; driver.running() && std::getline(std::cin, line);) {
    // `endl` flushes, so a program that waits for each answer before sending more is not left
    // hanging.
    if (!engine::Trim(line).empty()) std::cout << zaffrin::RunCommand(driver, line) << std::endl;
  }
  // When the input ends first, the game still quits normally; after a quit this does nothing.
  driver.Quit();
}
