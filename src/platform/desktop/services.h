#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/desktop/launcher.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/purchases.h"
#include "platform/reminders.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/tuning.h"

namespace platform {

/// An HTTP client as the platform sees it: the answers that have arrived wait for Deliver.
class PolledHttp : public HttpClient {
 public:
  virtual void Deliver() = 0;
  virtual bool Busy() const = 0;
};

/// The reminders as the platform sees them.
class PolledReminders : public ReminderService {
 public:
  virtual void ShowDue() = 0;
};

/// Everything that a Platform owns. Later members may use earlier ones.
struct Services {
  std::filesystem::path dataDir;
  Descriptor dataDirLock;
  SettingValues settings;
  std::optional<UtcTime> simulatedStart;
  double simulatedSeconds = 0;
  std::mt19937_64 random;
  std::vector<std::function<void()>> posted;
  Launcher launcher;

  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<HostDevice> device;
  std::unique_ptr<PolledHttp> http;
  std::unique_ptr<AdNetwork> ads;
  std::unique_ptr<Checkout> purchases;
  std::unique_ptr<TuningSource> tuning;
  std::unique_ptr<AnalyticsSink> analytics;
  std::unique_ptr<PolledReminders> reminders;
};

/// The services of the platform that exists now.
Services& Current();
/// Runs `completion` inside the next Poll. Main thread only.
void Post(std::function<void()> completion);

std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::filesystem::path& file, bool durable, std::string& error);
std::unique_ptr<HostDevice> MakeDesktopDevice(const Options& options);
std::unique_ptr<PolledHttp> MakeCurlHttp();
std::unique_ptr<AdNetwork> MakeHouseAds();
std::unique_ptr<Checkout> MakeFreeCheckout();
std::unique_ptr<TuningSource> MakeJsonTuning();
std::unique_ptr<AnalyticsSink> MakeAnalyticsFile();
std::unique_ptr<PolledReminders> MakeDesktopReminders(const Options& options);

}  // namespace platform
