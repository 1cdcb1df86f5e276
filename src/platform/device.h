#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The machine that the game runs on, and its other programs.
class HostDevice {
 public:
  virtual ~HostDevice() = default;

  /// As "de_DE" or "en".
  virtual const std::string& Locale() const = 0;
  /// The locale's language alone, as "de".
  std::string Language() const { return Locale().substr(0, Locale().find('_')); }
  /// 32 hexadecimal digits, made at random once for each data folder.
  virtual const std::string& UniqueId() const = 0;
  virtual bool NetworkReachable() const = 0;

  /// Opens a web, store or app address. False, with nothing opened, when it is empty or no address.
  virtual bool OpenLink(std::string_view address) = 0;
  /// What a simulated device would have opened, oldest first.
  virtual const std::vector<std::string>& OpenedLinks() const = 0;
  /// The link that the game was started with, once; after that, or with none, the empty text.
  virtual std::string TakeDeepLink() = 0;
  virtual bool IsAppInstalled(std::string_view appId) const = 0;
};

HostDevice& Device();

}  // namespace platform
