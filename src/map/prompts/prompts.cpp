/*
 * Asks the player for ratings, fan-page visits, feedback and sign-ins, and opens outside links.
 * OpenPopupRate opens one named prompt and OpenLoopRate the first that is still unanswered; the
 * answers are flags in the save, which the button handlers set. The two fan-page prompts share
 * VisitFanPage, which opens the page, pays once and leaves the closing of the popup to the Thank
 * routine.
 */
#include "map/prompts/prompts.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/service_hooks.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/link/load_data_server.h"

namespace zaffrin {
namespace {

using platform::Setting;

constexpr int kLastBeginnerLevel = 5;
constexpr int kFanPageGems = 5;
constexpr int kFeedbackGems = 15;
constexpr double kThankSeconds = 0.5;

const std::string& Address(Setting setting) { return platform::Settings().Text(setting); }

void OpenLink(const std::string& address, std::string_view what) {
  if (!platform::Device().OpenLink(address)) engine::Log("Nothing opens for {}: \"{}\" is no address", what, address);
}

}  // namespace

void OpenAddress(Setting setting, std::string_view what) { OpenLink(Address(setting), what); }

ENGINE_DESCRIBE(MapPrompts) {
  FIELD(popupRate);
  FIELD(popupLikeFace);
  FIELD(popupFeedBack);
  FIELD(popupLoginFB);
  HANDLER(Rate5sao);
  HANDLER(Rate4sao);
  HANDLER(LikeFanPage);
  HANDLER(Feedback);
  HANDLER(LoginFB);
}

void MapPrompts::OpenPopupRate(int index) {
  const PublicData& player = Player();
  // Levels up to and including 5 count as a beginner's, so the first prompt can come at a levelMax
  // of 6.
  if (player.levelMax <= kLastBeginnerLevel) return;
  if (index == kRate && !player.rateInGame) PopupStack::instance->Open(*popupRate);
  if (index == kFanPage && !player.likeFanPage) PopupStack::instance->Open(*popupLikeFace);
  if (index == kFeedback && !player.feedbackFB) PopupStack::instance->Open(*popupFeedBack);
}

void MapPrompts::OpenLoopRate() {
  const PublicData& player = Player();
  // The order is the order of asking, and each call opens at most one prompt. A player who has
  // rated but not visited the fan page gets the fan page, whatever the later entries say.
  const std::pair<bool, engine::Ref<engine::Node>> chain[] = {{player.rateInGame, popupRate},
                                                              {player.likeFanPage, popupLikeFace},
                                                              {!player.userID.empty(), popupLoginFB},
                                                              {player.feedbackFB, popupFeedBack}};
  for (const auto& [answered, popup] : chain) {
    if (!answered) return PopupStack::instance->Open(*popup);
  }
  // With nothing left to ask, an interstitial takes the turn, and nothing follows it.
  AfterInterstitial([] {}, "open_box", false);
}

void MapPrompts::Rate5sao() {
  Player().rateInGame = true;
  PopupStack::instance->Close(*popupRate);
  OpenAddress(Setting::StoreUrl, "the store page");
}

void MapPrompts::Rate4sao() {
  // A low rating counts as an answer too, so the rating prompt is not opened again.
  Player().rateInGame = true;
  PopupStack::instance->Close(*popupRate);
  // Goes through the usual checks, so a player who has already left feedback sees no further
  // popup.
  OpenPopupRate(kFeedback);
}

void MapPrompts::LikeFanPage() { VisitFanPage(Player().likeFanPage, kFanPageGems, "like_fanpage", *popupLikeFace); }

void MapPrompts::Feedback() { VisitFanPage(Player().feedbackFB, kFeedbackGems, "feedback_fanpage", *popupFeedBack); }

void MapPrompts::VisitFanPage(bool& rewarded, int gems, std::string_view placement, engine::Node& popup) {
  AudioController::instance->ClickButton();
  const bool hasApp = platform::Device().IsAppInstalled(Address(Setting::SocialAppPackage));
  OpenAddress(hasApp ? Setting::FanPageAppLink : Setting::FanPageUrl, "the fan page");
  // The flag is a reference into the save. Repeat visits still open the page, but stop here,
  // before the gems.
  if (std::exchange(rewarded, true)) return;
  // Credited before the thanks begin, so the gems do not depend on the routine running to its end.
  Credit({StringData::ItemGem, gems}, placement);
  StartRoutine(Thank(&popup));
}

// Takes the reference by value: the routine goes on after VisitFanPage has returned, so it needs
// its own copy. The icons fly after half a second, and the popup closes half a second later.
engine::Routine MapPrompts::Thank(engine::Ref<engine::Node> popup) {
  // Keeps the popup from taking further taps during the second that it remains on screen.
  popup->SetInteractive(false);
  co_await engine::Seconds(kThankSeconds);
  FlyIcons({StringData::ItemGem}, {.from = popup->WorldPosition()});
  co_await engine::Seconds(kThankSeconds);
  PopupStack::instance->Close(*popup);
}

void MapPrompts::LoginFB() {
  PopupStack::instance->CloseTop();
  LoadDataServer::instance->ChooseLogin();
  LoadDataServer::instance->data_load = kLoadUser;
}

void MapPrompts::OpenMoreGame(std::string packageName) {
  const std::string& store = Address(Setting::MoreGamesUrl);
  std::string referrer;
  // Percent-encodes everything but letters, digits and the underscore, so that the text stays a
  // single query value: "a-b c" becomes "a%2Db%20c". The loop variable is unsigned because
  // std::isalnum is undefined for negative values other than EOF.
  for (const unsigned char c : Address(Setting::MoreGamesReferrer)) {
    referrer += std::isalnum(c) || c == '_' ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  // Without a store address the link is passed on empty, so that it is logged as missing; the
  // package name alone would otherwise be taken for an address.
  OpenLink(store.empty() ? "" : fmt::format("{}{}&referrer={}", store, packageName, referrer), "another game");
}

}  // namespace zaffrin
