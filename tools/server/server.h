#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/calendar.h"

namespace server {

struct Options {
  std::string host = "127.0.0.1";
  int port = 0;  ///< 0: any free one.
  std::string salt;
  std::string database;         ///< Empty: nothing is kept after the server stops.
  std::function<Time()> clock;  ///< Called on the server's threads. Empty: the real one.
};

/// A stand-in for the game's web server, which answers on threads of its own for as long as it lives.
class Server {
 public:
  /// Throws std::runtime_error when the database or the port cannot be had.
  explicit Server(Options options = {});
  ~Server();

  /// For the game's setting "server.url".
  std::string Url() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server
