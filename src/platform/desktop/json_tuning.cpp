/*
 * Reads tuning values from one JSON object, fetched over HTTP or read from a file, and keeps them
 * as text for Value. Fetch reports the result in a later Poll, and a failed fetch leaves the
 * earlier values in place.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "platform/desktop/services.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr size_t kLargestCopy = 64 << 10;

class JsonTuning final : public TuningSource {
 public:
  void Fetch(std::function<void(bool)> done) override {
    const std::string& source = Settings().Text(Setting::TuningSource);
    if (source.find("://") != std::string::npos) {
      // The call must be kept, since dropping it cancels the request. A second download replaces
      // it, and the first one's callback then does not run.
      call_ = Http().Send({.url = source, .sizeLimit = kLargestCopy},
                          [this, done](const HttpResponse& answer) { done(answer.Ok() && Activate(answer.body)); });
    } else {
      // No source counts as an empty object, which succeeds and clears the values. An unreadable
      // file gives empty text, which does not parse and so reports false.
      Post([this, done, source] { done(Activate(source.empty() ? "{}" : ReadFile(source).value_or(""))); });
    }
  }

  std::optional<std::string> Value(std::string_view key) const override {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }

 private:
  bool Activate(const std::string& text) {
    const auto copy = nlohmann::json::parse(text, nullptr, false);
    if (!copy.is_object()) return false;
    values_.clear();
    for (const auto& [key, value] : copy.items()) {
      if (value.is_string()) values_[key] = value;
      // The text is the JSON spelling, such as "5" or "true". Nulls, lists and nested objects are
      // skipped.
      if (value.is_number() || value.is_boolean()) values_[key] = value.dump();
    }
    return true;
  }

  std::map<std::string, std::string, std::less<>> values_;
  HttpCall call_;
};

}  // namespace

std::unique_ptr<TuningSource> MakeJsonTuning() { return std::make_unique<JsonTuning>(); }

}  // namespace platform
