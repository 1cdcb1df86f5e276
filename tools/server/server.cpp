/*
 * Puts the ledger behind an HTTP server that takes posts to /index.php. A request first passes
 * RefuseUnbounded, then Answer turns its parts into a Submission, lets the ledger take it and
 * sends back the JSON. The constructor binds the port and returns once the listener thread is
 * running; the destructor stops that thread and waits for it.
 */
#include "server/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "server/ledger.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

constexpr size_t kLargestRequest = 256 << 10;
/// The game drops the first character of every answer.
constexpr char kThrowAway = ' ';

/// Only a plain body of a stated length can be held to the size limit.
Handled RefuseUnbounded(const Request& request, Response& response) {
  const bool plain = !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
  if (plain && request.has_header("Content-Length")) return Handled::Unhandled;
  // 411 is HTTP's "Length Required". This runs before routing, so it applies to every path and
  // method.
  response.status = 411;
  return Handled::Handled;
}

Time RealTime() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

}  // namespace

struct Server::State {
  void Answer(const Request& request, Response& response) {
    try {
      Submission::Fields fields;
      for (const auto& [name, part] : request.files) fields[name] = part.content;
      const Submission form(fields, options.salt);
      // The library answers on several threads, but the ledger has one connection, where
      // transactions must not interleave. The form is checked before the lock, so a refused one
      // holds nobody up.
      const std::scoped_lock lock(mutex);
      const Json answer = ledger.Take(form, options.clock ? options.clock() : RealTime());
      // Bytes that are not valid UTF-8 are replaced; by default dump would throw, and the player
      // would get no answer.
      response.set_content(kThrowAway + answer.dump(-1, ' ', false, Json::error_handler_t::replace),
                           "application/json");
    } catch (const Refusal& refusal) {
      response.status = refusal.status;
      response.set_content(refusal.what(), "text/plain");
    } catch (const std::exception& failure) {
      // The client sees only the status, and the details go to stderr. A Refusal, in contrast, is
      // sent with its own text.
      response.status = 500;
      fmt::print(stderr, "{}\n", failure.what());
    }
  }

  Options options;
  // Built from `options`, which therefore has to be declared before it.
  Ledger ledger{options.database};
  std::mutex mutex;
  httplib::Server http;
  std::jthread listener;
};

Server::Server(Options options) : state_(std::make_unique<State>(std::move(options))) {
  httplib::Server& http = state_->http;
  http.set_payload_max_length(kLargestRequest);
  http.set_keep_alive_max_count(1);
  http.set_pre_routing_handler(RefuseUnbounded);
  // The library's own choice would let two servers share one port.
  http.set_socket_options([](int socket) {
    const int on = 1;
    // Still allows a restart to bind while old connections linger in TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  http.Post(R"(/index\.php)",
            [this](const Request& request, Response& response) { state_->Answer(request, response); });

  const std::string& host = state_->options.host;
  int& port = state_->options.port;
  // `port` refers to the stored options, so the port that the system picks for 0 is the one Url
  // gives.
  const bool bound = port == 0 ? (port = http.bind_to_any_port(host)) > 0 : http.bind_to_port(host, port);
  if (!bound) throw std::runtime_error("cannot listen on " + Url());
  // Binding is done by now, on the caller's thread, so a port that is taken throws from the
  // constructor. The reference stays good because State lives on the heap until the listener is
  // joined.
  state_->listener = std::jthread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

Server::~Server() {
  state_->http.stop();
  state_->listener.join();
}

std::string Server::Url() const { return fmt::format("http://{}:{}", state_->options.host, state_->options.port); }

}  // namespace server
