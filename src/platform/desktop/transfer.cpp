/*
 * Prepares a libcurl handle for one request, gathers the answer and turns the result into an
 * HttpResponse. The constructor either sets a refusal or configures the handle, so whoever runs it
 * must look at Refusal first. While the transfer runs, libcurl passes the body to Receive, and
 * Finish is called once at the end.
 */
#include "platform/desktop/transfer.h"

#include <arpa/inet.h>
#include <fmt/format.h>

namespace platform {
namespace {

constexpr long kMostRedirects = 5;

std::string UrlPart(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  // Either failure gives empty text, so an address that cannot be parsed has no scheme and is
  // refused by the constructor.
  if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
  return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace

Transfer::Transfer(HttpRequest request) : request_(std::move(request)) {
  const std::string scheme = UrlPart(request_.url, CURLUPART_SCHEME);
  const bool loopback = IsLoopback(UrlPart(request_.url, CURLUPART_HOST));
  if (scheme != "https" && !(scheme == "http" && loopback)) {
    refusal_ = "the address must be https, or http to this machine";
    return;
  }
  CURL* easy = Easy();
  curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // An empty proxy also overrides proxies from the environment, which could not reach this
  // machine's own loopback address.
  if (loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name look-up.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeLimit.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  // libcurl keeps this pointer, so the object must stay where it is; the deleted copy constructor
  // rules out moving as well.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (request_.method == HttpRequest::Method::Post) {
    AttachForm();
    return;
  }
  // Only downloads follow redirects: a form goes to the host that the settings name and to no other.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  // Even a download that starts with http on this machine may be redirected only to https.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
}

void Transfer::AttachForm() {
  if (request_.form.empty()) {
    // The empty text makes libcurl send a POST with no body instead of reading one from its
    // default input.
    curl_easy_setopt(Easy(), CURLOPT_POSTFIELDS, "");
    return;
  }
  // The handle will point to this form. `easy_` is declared after `form_`, so it is destroyed
  // before it.
  form_.reset(curl_mime_init(Easy()));
  for (const auto& [name, value] : request_.form) {
    curl_mimepart* part = curl_mime_addpart(form_.get());
    curl_mime_name(part, name.c_str());
    // The explicit size lets a value contain zero bytes.
    curl_mime_data(part, value.data(), value.size());
  }
  curl_easy_setopt(Easy(), CURLOPT_MIMEPOST, form_.get());
}

size_t Transfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
  Transfer& self = *static_cast<Transfer*>(transfer);
  // The check comes before the append, so the body stays within the limit. The returned error ends
  // the transfer with CURLE_WRITE_ERROR, which Finish words as too large.
  if (self.body_.size() + count > self.request_.sizeLimit) return CURL_WRITEFUNC_ERROR;
  self.body_.append(bytes, count);
  return count;
}

HttpResponse Transfer::Finish(CURLcode result) {
  if (result == CURLE_WRITE_ERROR) return {.error = "the answer is too large"};
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
  const bool success = status / 100 == 2;
  // The body is moved out, so a second call would find it gone. A 404 keeps its body but also
  // carries "HTTP status 404", so Ok is false.
  return {static_cast<int>(status), std::move(body_), success ? "" : fmt::format("HTTP status {}", status)};
}

}  // namespace platform
