/*
 * Shows three small popups and answers their buttons. `NoAdsControl` and `UpdateControl` open
 * through `Show`, which hands their `Close` to the popup stack where the scene has one. The
 * addresses that the buttons open come from the platform settings.
 */
#include "core/shell/notices.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/service_hooks.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace zaffrin {
namespace {

using platform::Setting;

void OpenLink(Setting address) { platform::Device().OpenLink(platform::Settings().Text(address)); }

template <class Notice>
void Show(Notice& notice) {
  if (PopupStack::instance) PopupStack::instance->Push(notice.node(), notice.Guard([&notice] { notice.Close(); }));
  notice.SetActive(true);
}

}  // namespace

ENGINE_DESCRIBE(NoAdsControl) {
  FIELD(anim);
  HANDLER(Close);
  HANDLER(hidePopup);
}

void NoAdsControl::Init() {
  // If the player closed the ad, there was one, and the notice would be untrue.
  if (Interstitials::current && Interstitials::current->ClosedByPlayer()) return;
  Show(*this);
  node().SetInteractive(true);
  anim->Play("popupselectlevel");
}

// Only starts the hiding animation; `hidePopup` is what deactivates the node. Interaction is
// switched off first, so that the fading popup takes no more taps, and `Init` switches it on
// again.
void NoAdsControl::Close() {
  if (PopupStack::instance) PopupStack::instance->Drop(node());
  node().SetInteractive(false);
  anim->Play("popuphideNoAds");
}

ENGINE_DESCRIBE(UpdateControl) {
  HANDLER(Init);
  HANDLER(UpdateButton);
  HANDLER(Close);
}

void UpdateControl::Init() { Show(*this); }

void UpdateControl::UpdateButton() {
  OpenLink(Setting::StoreUrl);
  Close();
}

ENGINE_DESCRIBE(PopupLoginSuccess) {
  HANDLER(ClickClose);
  HANDLER(ContactUs);
}

void PopupLoginSuccess::ClickClose() {
  AudioController::instance->ClickButton();
  SetActive(false);
}

void PopupLoginSuccess::ContactUs() {
  AudioController::instance->ClickButton();
  const bool hasApp = platform::Device().IsAppInstalled(platform::Settings().Text(Setting::SocialAppPackage));
  OpenLink(hasApp ? Setting::FanPageAppLink : Setting::FanPageUrl);
}

}  // namespace zaffrin
