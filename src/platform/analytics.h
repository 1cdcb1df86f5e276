#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

struct AnalyticsParameter {
  std::string_view name;
  std::variant<std::string, double> value;
};

/// Takes the game's events and user properties. On a desktop they are lines of JSON in "analytics.jsonl" in the data
/// folder, which is bounded in size; nothing leaves the machine.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  /// False when the settings turn analytics off; everything is then dropped.
  virtual bool Available() const = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) = 0;
};

AnalyticsSink& Analytics();

}  // namespace platform
