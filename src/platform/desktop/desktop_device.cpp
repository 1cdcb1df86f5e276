/*
 * Answers the game's questions about the device: language, a lasting id, the network setting,
 * links and installed apps. Locale and id are settled at construction and stay the same for the
 * run. In a simulated run the environment's language is ignored, links are recorded instead of
 * opened, and no app counts as installed.
 */
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/desktop/services.h"
#include "platform/files.h"

namespace platform {
namespace {

std::string Variable(const char* name, const char* fallback = "") {
  // An unset variable and an empty one both give the fallback.
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

std::string ChooseLocale(const Options& options) {
  std::string locale = options.locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable with a value wins, and an explicit option comes before them all.
    if (locale.empty() && !options.simulatedStart) locale = Variable(name);
  }
  // Turns "de_DE.UTF-8" into "de_DE", and "C.UTF-8" into "C", which then becomes "en". The next
  // step turns "pt-BR" into "pt_BR".
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::ranges::replace(locale, '-', '_');
  return locale.empty() || locale == "C" || locale == "POSIX" ? "en" : locale;
}

// The id is not drawn from the game's random source: two players with one seed are still two devices.
std::string ReadOrMakeId() {
  const auto file = DataDir() / "device-id";
  // An id that fails the check is replaced like a missing one.
  if (const auto kept = ReadFile(file); kept && IsSafeId(*kept)) return *kept;
  std::random_device random;
  // Four numbers of eight hex digits make 32 characters; the padding keeps that length when a
  // number is small.
  const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  // If the write fails, the new id still serves for this run.
  if (const auto error = WriteFile(file, id)) spdlog::warn("Cannot keep the device id: {}", *error);
  return id;
}

/// An address begins with its scheme, so the opener can take it for neither an option nor a local file.
bool IsAddress(std::string_view text) {
  const std::string_view scheme = text.substr(0, text.find(':'));
  const auto inScheme = [](unsigned char c) { return std::islower(c) || std::isdigit(c) || c == '+' || c == '-'; };
  // The size test comes first: it refuses text without a colon, such as "--help", and keeps empty
  // text from being indexed. Capitals are refused too, so "HTTPS:" does not pass.
  return scheme.size() < text.size() && std::islower(static_cast<unsigned char>(text[0])) &&
         std::ranges::all_of(scheme, inScheme);
}

class DesktopDevice final : public HostDevice {
 public:
  explicit DesktopDevice(const Options& options)
      : simulated_(options.simulatedStart), locale_(ChooseLocale(options)), deepLink_(options.deepLink) {}

  const std::string& Locale() const override { return locale_; }
  const std::string& UniqueId() const override { return id_; }
  bool NetworkReachable() const override { return !Settings().Flag(Setting::NetworkOffline); }
  const std::vector<std::string>& OpenedLinks() const override { return opened_; }
  std::string TakeDeepLink() override { return std::exchange(deepLink_, {}); }

  bool OpenLink(std::string_view address) override {
    if (!IsAddress(address)) return false;
    if (!simulated_) return Current().launcher.Start({"xdg-open", std::string(address)}) != 0;
    opened_.emplace_back(address);
    return true;
  }

  bool IsAppInstalled(std::string_view appId) const override {
    // A slash in the id would lead the path out of the applications folder.
    if (simulated_ || appId.find('/') != std::string_view::npos) return false;
    // The user's own folder is searched before the system's, as one list split at the colons.
    std::istringstream folders(DefaultDataDir().parent_path().string() + ":" +
                               Variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(folders, folder, ':');) {
      std::error_code ignored;
      // The error code keeps a folder that cannot be read from throwing; the search moves on.
      if (std::filesystem::exists(fmt::format("{}/applications/{}.desktop", folder, appId), ignored)) return true;
    }
    return false;
  }

 private:
  bool simulated_;
  std::string locale_;
  std::string deepLink_;
  std::string id_ = ReadOrMakeId();
  std::vector<std::string> opened_;
};

}  // namespace

std::unique_ptr<HostDevice> MakeDesktopDevice(const Options& options) {
  return std::make_unique<DesktopDevice>(options);
}

}  // namespace platform
