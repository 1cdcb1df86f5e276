#pragma once

#include <string_view>

// One visit to an event's map, as analytics are told of it. On a world's map none of these does anything.
namespace zaffrin::EventVisit {

/// Starts the visit's clock and its count of levels.
void Begin();
void End();
void ReportInterstitial(std::string_view placement);
void ReportRewardedAd(std::string_view placement);

}  // namespace zaffrin::EventVisit
