#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Values that change the game without a new version: a JSON object at the address or file that the settings name.
class TuningSource {
 public:
  virtual ~TuningSource() = default;

  /// Reads a fresh copy, and calls `done` inside a later Platform::Poll. With no source set, the copy is empty.
  virtual void Fetch(std::function<void(bool succeeded)> done) = 0;
  /// The key's value in the last good copy, as text; none when the copy does not define it.
  virtual std::optional<std::string> Value(std::string_view key) const = 0;
};

TuningSource& Tuning();

}  // namespace platform
