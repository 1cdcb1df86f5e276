/*
 * Passes events and user properties to the platform's analytics. The static Tracker calls do
 * nothing while no TrackerController exists, and forward to its Instance otherwise. OnCreate
 * claims that Instance and OnStart then asks whether the service is available.
 */
#include "services/analytics/tracker.h"

#include "core/singleton.h"
#include "platform/device.h"

namespace zaffrin::Analytics {

ENGINE_DESCRIBE(TrackerController) {}

void TrackerController::OnCreate() {
  // A component that is not kept for the run stops here and leaves the user id alone.
  if (!KeepForRun(Instance, this)) return;
  platform::Analytics().SetUserId(platform::Device().UniqueId());
}

void TrackerController::OnStart() { metricsIsReady = platform::Analytics().Available(); }

void TrackerController::LogEvent(std::string_view eventName, std::string_view fieldNames,
                                 std::initializer_list<Text> values) {
  if (!metricsIsReady) return;
  parameters_.clear();
  for (int field = 0; const Text& value : values) {
    if (value.get() && value.get() != "NONE") parameters_.push_back({NthName(fieldNames, field), *value.get()});
    // The position moves on for skipped values too. If the second of three is absent, the third
    // still gets the third name.
    ++field;
  }
  platform::Analytics().LogEvent(eventName, parameters_);
}

void TrackerController::SetUserProperties(const USER_PROPERTIES& property) {
  if (!metricsIsReady || !property.value.get()) return;
  platform::Analytics().SetUserProperty(NameOf(property.user_properties), *property.value.get());
}

void TrackerController::LogEventML(std::string_view eventName) { platform::Analytics().LogEvent(eventName); }

void Tracker::SetUserProperties(const USER_PROPERTIES& property) {
  if (TrackerController::Instance) TrackerController::Instance->SetUserProperties(property);
}

void Tracker::LogEventML(ML_EVENT_TYPE eventName) {
  if (TrackerController::Instance) TrackerController::Instance->LogEventML(NameOf(eventName));
}

}  // namespace zaffrin::Analytics
