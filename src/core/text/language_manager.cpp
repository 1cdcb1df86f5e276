/*
 * Applies the save's language index when the component is created. On the first run, told by a
 * flag in the local store, the device's language is written into the save beforehand.
 */
#include "core/text/language_manager.h"

#include "core/save/user_data.h"
#include "core/text/custom_localization.h"
#include "core/text/languages.h"
#include "platform/device.h"
#include "platform/store.h"

namespace zaffrin {
namespace {

constexpr char kChosenOnce[] = "ChooseLanguage";

int DeviceLanguage() {
  const auto match = std::ranges::find(kLanguages, platform::Device().Language(), &GameLanguage::code);
  // The position in kLanguages is the index that the save holds: "de" gives 7, and a code that is
  // not listed gives 0, English.
  return match == kLanguages.end() ? 0 : static_cast<int>(match - kLanguages.begin());
}

}  // namespace

ENGINE_DESCRIBE(Languagemanager) {}

void Languagemanager::OnCreate() {
  if (!platform::Store().HasKey(kChosenOnce)) {
    platform::Store().SetInt(kChosenOnce, 1);
    Player().currentLanguage = DeviceLanguage();
  }
  FollowSave();
}

void Languagemanager::FollowSave() {
  CustomLocalization::SetLanguage(Player().currentLanguage);
  // A saved index that names no language leaves the choice to the local store.
  CustomLocalization::language();
}

}  // namespace zaffrin
