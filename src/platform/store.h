#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The player's local store of integers, floats and texts by key. Changes are held in memory until Flush writes them
/// all or none. Reading a key that is absent, or that holds another type, gives the fallback.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  /// False when the disk refused: the error is logged, and the changes wait for the next flush.
  virtual bool Flush() = 0;
};

KeyValueStore& Store();

}  // namespace platform
