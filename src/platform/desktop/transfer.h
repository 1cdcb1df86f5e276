#pragma once

#include <curl/curl.h>

#include "platform/http.h"

namespace platform {

/// One request set up for libcurl, with the game's limits on where it may go and how much it may take.
class Transfer {
 public:
  explicit Transfer(HttpRequest request);
  Transfer(const Transfer&) = delete;

  /// Why the request must not be made; empty when it may.
  const std::string& Refusal() const { return refusal_; }
  CURL* Easy() const { return easy_.get(); }
  HttpResponse Finish(CURLcode result);

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer);
  void AttachForm();

  HttpRequest request_;
  std::string body_;
  std::string refusal_;
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form_{nullptr, curl_mime_free};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace platform
