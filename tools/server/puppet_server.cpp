/*
 * Takes any GET or POST on a free local port, records it and gives the answer that is set at the
 * time. Handlers run on the library's threads, so the requests, the answer and the holding flag
 * are shared under one mutex. Hold makes handlers wait on the condition, and AnswerWith wakes
 * them.
 */
#include "server/puppet_server.h"

#include <httplib.h>

namespace zaffrin {

PuppetServer::PuppetServer() : http_(std::make_unique<httplib::Server>()) {
  const auto answer = [this](Request request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    requests_.push_back(std::move(request));
    // The request is recorded before this, so a test can see one that is held. Waiting gives up
    // the mutex, which AnswerWith needs.
    released_.wait(lock, [this] { return !holding_; });
    response.status = status_;
    response.body = body_;
  };
  http_->Get(".*", [answer](const httplib::Request& request, httplib::Response& response) {
    answer({request.target}, response);
  });
  http_->Post(
      ".*", [answer](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        platform::FormFields form;
        if (request.is_multipart_form_data()) {
          // The first callback opens a field and the second appends to it, as content may come in
          // pieces. Returning true asks for more.
          read([&](const httplib::MultipartFormData& part) { return form.emplace_back(part.name, ""), true; },
               [&](const char* bytes, size_t count) { return form.back().second.append(bytes, count), true; });
        }
        answer({request.target, form}, response);
      });
  http_->set_keep_alive_max_count(1);
  url = fmt::format("http://127.0.0.1:{}", http_->bind_to_any_port("127.0.0.1"));
  listener_ = std::jthread([this] { http_->listen_after_bind(); });
  while (!http_->is_running()) std::this_thread::yield();
}

PuppetServer::~PuppetServer() {
  // Lets held handlers finish, which would otherwise wait for ever and keep the listener from
  // ending.
  AnswerWith("");
  // listener_ is declared last and so is joined first, while the server and the mutex still exist.
  http_->stop();
}

void PuppetServer::AnswerWith(std::string body, int status) {
  const std::scoped_lock lock(mutex_);
  body_ = std::move(body);
  status_ = status;
  holding_ = false;
  released_.notify_all();
}

void PuppetServer::Hold() {
  const std::scoped_lock lock(mutex_);
  holding_ = true;
}

std::vector<PuppetServer::Request> PuppetServer::Requests() {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

}  // namespace zaffrin
