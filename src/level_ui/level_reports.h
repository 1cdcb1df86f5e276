#pragma once

#include <string_view>

#include "services/analytics/events.h"

// What analytics hear of the level being played.
namespace zaffrin {

/// A rescue or candy has been used. An event's level reports it for its event too, as `boost`.
void ReportItemUsed(int slot, Analytics::Feature_EVENTS::BOOST_NAME boost, std::string_view placement,
                    Analytics::Text placement_level);
/// A rewarded ad or an interstitial has been seen. Only an event's level reports it.
void ReportAdInEvent(Analytics::Feature_EVENTS::ACTION_NAME kind, std::string_view placement);

/// Comes after the level's record has moved up a tier.
void ReportLevelWon();
/// Comes before the loss is added to the level's record.
void ReportLevelLost(bool ruleBroken);
void ReportLevelBreak();

}  // namespace zaffrin
