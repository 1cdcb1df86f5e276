/*
 * Builds and takes apart addresses as plain text, using libcurl for percent-encoding.
 * QueryParameter walks the pairs that QueryString cuts out and decodes only the value it finds.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

namespace platform {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string UrlDecode(std::string text) {
  // Plus signs must be replaced before decoding, or a real plus sent as %2B would become a space
  // as well.
  std::ranges::replace(text, '+', ' ');
  int length = 0;
  const CurlText decoded(curl_easy_unescape(nullptr, text.c_str(), 0, &length), curl_free);
  return decoded ? std::string(decoded.get(), length) : std::string();
}

}  // namespace

std::string JoinUrl(std::string_view service, std::string_view path) {
  if (service.ends_with('/')) service.remove_suffix(1);
  return fmt::format("{}{}/{}", service.find("://") == std::string_view::npos ? "https://" : "", service, path);
}

std::string UrlEncode(std::string_view text) {
  const CurlText encoded(curl_easy_escape(nullptr, std::string(text).c_str(), 0), curl_free);
  return encoded ? encoded.get() : "";
}

std::string_view QueryString(std::string_view link) {
  // The fragment goes first, so a "?" behind the "#" does not start a query.
  link = link.substr(0, link.find('#'));
  const size_t mark = link.find('?');
  return mark == std::string_view::npos ? std::string_view() : link.substr(mark + 1);
}

std::string QueryParameter(std::string_view link, std::string_view name) {
  // With the "=" included, "id" does not match "idx=1". Of repeated names the first wins.
  const std::string prefix = std::string(name) + "=";
  for (std::string_view rest = QueryString(link); !rest.empty();) {
    const std::string_view pair = rest.substr(0, rest.find('&'));
    if (pair.starts_with(prefix)) return UrlDecode(std::string(pair.substr(prefix.size())));
    // In "a=1&b=2" the first pair has 3 characters and 4 are removed, leaving "b=2". The last pair
    // has no "&", so the minimum stops at the end.
    rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
  }
  return {};
}

}  // namespace platform
