/*
 * Runs the server from the command line until SIGINT or SIGTERM arrives. The options are read
 * first, then the signals are blocked, and only then is the server built, which starts its own
 * threads. The main thread just waits for a signal; leaving the block after that destroys the
 * server and so shuts it down.
 */
#include <fmt/format.h>
#include <signal.h>

#include <CLI/CLI.hpp>

#include "platform/clock.h"
#include "server/server.h"

namespace {

/// A clock that starts at `start`, and then runs as the real one does.
std::function<server::Time()> ClockFrom(platform::UtcTime start) {
  using std::chrono::steady_clock;
  // Elapsed time comes from the steady clock, so a change of the system's time does not move this
  // one.
  return [start, began = steady_clock::now()] {
    return std::chrono::floor<std::chrono::seconds>(start + (steady_clock::now() - began));
  };
}

}  // namespace

int main(int argc, char** argv) {
  server::Options options{.port = 8137};
  std::string now;
  CLI::App app("A stand-in for Zaffrin's web server: cloud saves, leaderboards and tournaments.");
  app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
  app.add_option("--port", options.port, "Port, or 0 for any free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--salt", options.salt, "The secret of the game's setting server.salt")->envname("ZAFFRIN_SALT");
  app.add_option("--database", options.database, "SQLite file; without one, nothing is kept");
  app.add_option("--now", now, "Start the server's clock here, as in 2031-03-04T15:20:07Z");
  CLI11_PARSE(app, argc, argv);

  // Blocked before the server's threads exist, so that only sigwait sees them.
  sigset_t quit;
  sigemptyset(&quit);
  sigaddset(&quit, SIGINT);
  sigaddset(&quit, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quit, nullptr);

  try {
    // Compared with the default of Options, so the salt may be left out only as long as the host
    // is that one.
    if (options.salt.empty() && options.host != server::Options().host) throw std::runtime_error("--host needs --salt");
    if (!now.empty()) {
      const auto start = platform::ParseUtc(now);
      if (!start) throw std::runtime_error("--now takes a time such as 2031-03-04T15:20:07Z");
      options.clock = ClockFrom(*start);
    }
    const server::Server server(options);
    fmt::print("Listening on {}\n", server.Url());
    // Without this the line could sit in the buffer for as long as the server runs when the output
    // is a pipe. With port 0, it is where a caller learns the port.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&quit, &signal);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "zaffrin-server: {}\n", failure.what());
    return 1;
  }
}
