/*
 * Starts helper programs directly from argument lists and remembers their process ids. Interrupt
 * signals only ids that are still remembered, and Collect must run regularly to reap ended
 * children and forget them.
 */
#include "platform/desktop/launcher.h"

#include <signal.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform {

Descriptor::~Descriptor() {
  if (IsOpen()) close(number_);
}

pid_t Launcher::Start(std::vector<std::string> arguments, const Descriptor& output) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // The pointers lead into `arguments`, which outlives the call, and the list must end with a
  // null.
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output.IsOpen()) posix_spawn_file_actions_adddup2(&actions, output.Number(), STDOUT_FILENO);
  pid_t process = 0;
  // The error is the return value, not errno.
  const int failure = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) {
    spdlog::warn("Cannot start {}: {}", arguments[0], std::strerror(failure));
    return 0;
  }
  running_.push_back(process);
  return process;
}

void Launcher::Interrupt(pid_t process) {
  // Once a process is collected its id may belong to a stranger.
  if (std::ranges::count(running_, process) > 0) kill(process, SIGINT);
}

void Launcher::Collect() {
  // Zero means still running. Both an ended child and an error, such as a child that is already
  // collected, drop the id.
  std::erase_if(running_, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

}  // namespace platform
