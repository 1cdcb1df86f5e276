/*
 * Creates the platform, runs its main-thread work and gives the rest of the game access to its
 * services. Create reads the settings, locks the data folder and opens the store before it
 * publishes the services through `current`, which the accessors at the end use. From then on Poll
 * must be called regularly, as posted completions and HTTP answers are delivered there.
 */
#include "platform/platform.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/desktop/services.h"
#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Not an owner: Platform owns the services, and its destructor clears this. At most one platform
// exists in a process.
Services* current = nullptr;

fs::path GameFolder(const char* variable, const char* underHome) {
  const char* base = std::getenv(variable);
  // A relative path in the variable is ignored, and the folder under HOME is used.
  if (base && fs::path(base).is_absolute()) return fs::path(base) / "zaffrin";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / underHome / "zaffrin";
}

std::optional<std::string> ReadSettings(const Options& options, SettingValues& settings) {
  if (!options.settingsFile.empty()) {
    if (auto error = settings.Load(options.settingsFile)) return error;
  }
  // These are applied after the file, so that single options can override what it says.
  for (const auto& [key, value] : options.settings) {
    if (auto error = settings.Set(key, value)) return error;
  }
  return std::nullopt;
}

// The lock is on the folder itself, so a refused game leaves no trace there, and a killed one no stale lock.
std::optional<std::string> ClaimFolder(const fs::path& folder, Descriptor& lock) {
  const auto unusable = [&](const std::string& reason) {
    return fmt::format("cannot write to the data folder {}: {}", folder.string(), reason);
  };
  std::error_code failure;
  fs::create_directories(folder, failure);
  if (failure) return unusable(failure.message());
  if (access(folder.c_str(), W_OK | X_OK) != 0) return unusable(std::strerror(errno));
  // The lock lasts as long as this descriptor is open, so it is kept in Services. O_CLOEXEC keeps
  // helper programs from inheriting it and holding the folder after the game has ended.
  lock = Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!lock.IsOpen()) return unusable(std::strerror(errno));
  // Only a lock held elsewhere refuses the start. Other failures, as on a file system without such
  // locks, let the game run unlocked.
  if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return fmt::format("the data folder {} is in use by another copy of the game", folder.string());
  }
  return std::nullopt;
}

}  // namespace

fs::path DefaultDataDir() { return GameFolder("XDG_DATA_HOME", ".local/share"); }

fs::path DefaultSettingsFile() {
  const fs::path file = GameFolder("XDG_CONFIG_HOME", ".config") / "settings.toml";
  std::error_code ignored;
  // ReadSettings takes an empty path to mean that there is no file to load.
  return fs::exists(file, ignored) ? file : fs::path();
}

std::unique_ptr<Platform> Platform::Create(const Options& options, std::string& error) {
  auto services = std::make_unique<Services>();
  auto problem = ReadSettings(options, services->settings);
  if (!problem) problem = ClaimFolder(options.dataDir, services->dataDirLock);
  // A second platform on the same folder already fails at the lock; this catches one on a
  // different folder.
  if (!problem && current) problem = "the game is already running in this process";
  if (problem) {
    error = *problem;
    return nullptr;
  }
  // With a simulated clock the store is opened as not durable, which turns off SQLite's waiting
  // for the disk.
  services->store = OpenSqliteStore(options.dataDir / "store.sqlite", !options.simulatedStart, error);
  if (!services->store) return nullptr;

  // This must come before the services are made, so that they can already use Current. The failing
  // returns all come earlier, so a refused Create leaves no dangling pointer.
  current = services.get();
  services->dataDir = options.dataDir;
  services->simulatedStart = options.simulatedStart;
  // A given seed makes the random sequence repeatable.
  services->random.seed(options.seed ? *options.seed : std::random_device()());
  services->device = MakeDesktopDevice(options);
  services->http = MakeCurlHttp();
  services->ads = MakeHouseAds();
  services->purchases = MakeFreeCheckout();
  services->tuning = MakeJsonTuning();
  services->analytics = MakeAnalyticsFile();
  services->reminders = MakeDesktopReminders(options);

  return std::make_unique<Platform>(std::move(services));
}

Platform::Platform(std::unique_ptr<Services> services) : services_(std::move(services)) {}

Platform::~Platform() {
  // The services go while `current` is still set, so their destructors can still reach Current.
  services_.reset();
  current = nullptr;
}

void Platform::Poll() {
  // The queue is swapped out before it runs. A completion that posts another adds to the new
  // queue, which waits for the next Poll and does not disturb this loop.
  for (const auto& completion : std::exchange(services_->posted, {})) completion();
  services_->http->Deliver();
  services_->reminders->ShowDue();
  services_->launcher.Collect();
}

bool Platform::Busy() const { return services_->http->Busy(); }

Services& Current() {
  if (!current) {
    spdlog::critical("A platform service was used while no platform exists");
    std::abort();
  }
  return *current;
}

void Post(std::function<void()> completion) { Current().posted.push_back(std::move(completion)); }

const fs::path& DataDir() { return Current().dataDir; }
SettingValues& Settings() { return Current().settings; }
KeyValueStore& Store() { return *Current().store; }
HostDevice& Device() { return *Current().device; }
HttpClient& Http() { return *Current().http; }
AdNetwork& Ads() { return *Current().ads; }
Checkout& Purchases() { return *Current().purchases; }
TuningSource& Tuning() { return *Current().tuning; }
AnalyticsSink& Analytics() { return *Current().analytics; }
ReminderService& Reminders() { return *Current().reminders; }

}  // namespace platform
