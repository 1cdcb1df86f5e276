/*
 * Cuts the query and the campaign out of the start link as views into its text, and logs all three
 * for debugging.
 */
#include "core/shell/deep_link.h"

#include "platform/device.h"

namespace zaffrin {

ENGINE_DESCRIBE(DeepLink) {}

// The fragment is cut off first, so a "?" behind "#" does not count: "a#b?c" has no query.
std::string_view DeepLink::QueryOf(std::string_view link) {
  link = link.substr(0, link.find('#'));
  const size_t mark = link.find('?');
  return mark == link.npos ? std::string_view() : link.substr(mark + 1);
}

// The first match wins: "x?camp=a&camp=b" gives "a". The result points into `link`, which must
// outlive it.
std::string_view DeepLink::CampaignOf(std::string_view link) {
  constexpr std::string_view kCampaign = "camp=";
  for (std::string_view parameter : engine::Split(QueryOf(link), "&")) {
    if (parameter.starts_with(kCampaign)) return parameter.substr(kCampaign.size());
  }
  return {};
}

void DeepLink::OnStart() {
  const std::string link = platform::Device().TakeDeepLink();
  if (link.empty()) return;
  engine::LogDebug("url : {}", link);
  engine::LogDebug("querystring : {}", QueryOf(link));
  engine::LogDebug("qParameter : {}", CampaignOf(link));
}

}  // namespace zaffrin
