#pragma once

#include <initializer_list>
#include <vector>

#include "engine/engine.h"
#include "platform/analytics.h"
#include "services/analytics/events.h"

namespace zaffrin::Analytics {

/// Turns records into the analytics service's events and user properties. Nothing is queued: what arrives before its
/// start step, or with analytics off, is dropped.
class TrackerController : public engine::Component {
  ENGINE_COMPONENT(TrackerController);

  static inline engine::Ref<TrackerController> Instance;

  /// Pairs the values with the list of field names, and leaves out those that are absent or "NONE".
  void LogEvent(std::string_view eventName, std::string_view fieldNames, std::initializer_list<Text> values);
  void SetUserProperties(const USER_PROPERTIES& property);
  void LogEventML(std::string_view eventName);

 private:
  void OnCreate() override;
  void OnStart() override;

  bool metricsIsReady = false;
  std::vector<platform::AnalyticsParameter> parameters_;  // reused by every event
};

/// The tracker for callers that need not know whether there is one.
class Tracker {
 public:
  template <class Record>
  static void LogEvent(const Record& record) {
    if (!TrackerController::Instance) return;
    record.VisitFields([](const auto&... fields) {
      TrackerController::Instance->LogEvent(Record::eventName, Record::kFieldNames, {TextOf(fields)...});
    });
  }
  static void SetUserProperties(const USER_PROPERTIES& property);
  static void LogEventML(ML_EVENT_TYPE eventName);

 private:
  static const Text& TextOf(const Text& text) { return text; }
  template <class Enum>
  requires std::is_enum_v<Enum>
  static Text TextOf(Enum member) { return NameOf(member); }
};

}  // namespace zaffrin::Analytics
