/*
 * Writes each analytics call as one line of JSON, with the time added, to a file in the data
 * folder. All three kinds of call build their object and pass it to one append step, which drops
 * it when the setting is off and otherwise sees to the file's size and opening.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/desktop/services.h"
#include "platform/files.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::streamoff kLargestFile = 1 << 20;

/// Appends to one file; a full one takes the place of the one before it.
class AnalyticsFile final : public AnalyticsSink {
 public:
  bool Available() const override { return Settings().Flag(Setting::AnalyticsEnabled); }

  void SetUserId(std::string_view id) override { Append({{"user_id", id}}); }

  void SetUserProperty(std::string_view name, std::string_view value) override {
    Append({{"property", name}, {"value", value}});
  }

  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
    // Starts as an object, so an event without parameters gets {} and not null.
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
      std::visit([&](const auto& value) { values[std::string(parameter.name)] = value; }, parameter.value);
    }
    Append({{"event", name}, {"parameters", std::move(values)}});
  }

 private:
  void Append(Json line) {
    if (!Available()) return;
    // Checked before the write, so a line may carry the file past the limit and the next one moves
    // it away.
    if (stream_.is_open() && stream_.tellp() > kLargestFile) {
      stream_.close();
      std::error_code ignored;
      // Replaces the older file, so at most one earlier file is kept.
      std::filesystem::rename(file_, DataDir() / "analytics.old.jsonl", ignored);
    }
    if (!stream_.is_open()) stream_.open(file_, std::ios::app);
    line["time"] = UtcNow().time_since_epoch().count();
    // Text that is not valid UTF-8 gets replacement characters, where the default would throw. The
    // flush puts each line in the file at once.
    stream_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }

  std::filesystem::path file_ = DataDir() / "analytics.jsonl";
  std::ofstream stream_;
};

}  // namespace

std::unique_ptr<AnalyticsSink> MakeAnalyticsFile() { return std::make_unique<AnalyticsFile>(); }

}  // namespace platform
