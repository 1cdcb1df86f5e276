#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  enum class Method { Get, Post };

  std::string url;  ///< https, or plain http to this machine.
  Method method = Method::Get;
  FormFields form;  ///< A POST's multipart form, in order. With none, its body is empty.
  std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
  size_t sizeLimit = 4 << 20;  ///< Of the answer's body, in bytes.
};

struct HttpResponse {
  int status = 0;
  std::string body;
  std::string error;  ///< A network or HTTP error, fit for the log: it never holds the address.

  bool Ok() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// What the main thread knows of one request.
struct HttpExchange {
  bool done = false;
  HttpResponse response;
  HttpCallback callback;
};

/// A request in flight, or its answer. Dropping the last copy cancels the request, and its callback does not run.
class HttpCall {
 public:
  HttpCall() = default;
  explicit HttpCall(std::shared_ptr<const HttpExchange> exchange) : exchange_(std::move(exchange)) {}

  bool InFlight() const { return exchange_ && !exchange_->done; }
  /// Only for a call that was sent and is no longer in flight.
  const HttpResponse& Response() const { return exchange_->response; }

 private:
  std::shared_ptr<const HttpExchange> exchange_;
};

/// Makes requests off the main thread. Each ends inside a later Platform::Poll, never inside Send.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  [[nodiscard]] virtual HttpCall Send(HttpRequest request, HttpCallback callback = {}) = 0;
  /// Blocks until the call has ended or the time is up. It is for quitting, when no step follows.
  virtual void Await(const HttpCall& call, std::chrono::milliseconds limit) = 0;
};

HttpClient& Http();

/// A service's address from the settings, which may be a bare host, and a path below it.
std::string JoinUrl(std::string_view service, std::string_view path);
/// Percent-encodes a value for a query string.
std::string UrlEncode(std::string_view text);
/// The decoded value of one parameter in a link's query string; empty when it has none.
std::string QueryParameter(std::string_view link, std::string_view name);
/// The raw text between a link's "?" and "#".
std::string_view QueryString(std::string_view link);

}  // namespace platform
