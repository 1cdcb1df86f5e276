#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http.h"

namespace httplib {
class Server;
}

namespace zaffrin {

/// A real HTTP server that answers whatever the test tells it to, when it tells it to.
class PuppetServer {
 public:
  struct Request {
    std::string target;
    platform::FormFields form;
  };

  PuppetServer();
  ~PuppetServer();

  /// From now on, and for the requests that are being held.
  void AnswerWith(std::string body, int status = 200);
  /// Leaves requests unanswered until the next AnswerWith.
  void Hold();
  std::vector<Request> Requests();

  std::string url;

 private:
  std::unique_ptr<httplib::Server> http_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool holding_ = false;
  std::string body_;
  int status_ = 200;
  std::vector<Request> requests_;
  std::jthread listener_;
};

}  // namespace zaffrin
