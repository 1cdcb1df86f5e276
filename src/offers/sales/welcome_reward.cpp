/*
 * Decides whether the map greets the player with a world's gift, fills the popup, and pays the
 * gift out once or multiplied. The entry check records the world in the save before it opens the
 * popup, so the same world does not open it twice. Both ways of claiming end in one method, which
 * closes the popup before it grants.
 */
#include "offers/sales/welcome_reward.h"

#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/shell/notices.h"
#include "core/tables/base_data_all.h"
#include "map/hub/menu.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offer_view.h"
#include "services/ads/ads_control.h"

namespace zaffrin {
namespace {

constexpr char kWelcomePlacement[] = "welcome_Reward";
/// The close button holds back, so that nobody gives the gift up by accident.
constexpr double kCloseDelay = 3;

}  // namespace

ENGINE_DESCRIBE_RECORD(WelcomeRome::Gift) {
  FIELD(card);
  FIELD(rewards);
}

ENGINE_DESCRIBE(WelcomeRome) {
  FIELD(gift_);
  FIELD(imgBG);
  FIELD(txtName);
  FIELD(btnX);
  FIELD(cell_);
  FIELD(cells_);
  HANDLER(Claim);
  HANDLER(ClaimX2);
}

bool WelcomeRome::CheckShowWelcomeNewWorld() {
  NewData1_46& worlds = Player().newData1_46;
  const int world = Player().selectworld;
  // The worlds are greeted in order and before a level is unlocked: world 3 needs a recorded 2 and
  // an unlock count of 0.
  if (world < 1 || worlds.welcome != world - 1 || User().levelSave.levelUnlock != 0) return false;
  worlds.welcome = world;
  if (world > 1) worlds.buyWelcomeSale = world - 1;
  Hub().menu->ShowHideBtnMenu();
  Hub().OpenPopup(instance->node());
  return true;
}

const WelcomeRome::Gift& WelcomeRome::WorldsGift() const {
  // World 1 takes the first gift, and a world beyond the list takes the last. The list must not be
  // empty, or the clamp has no valid range.
  return gift_.at(std::clamp<int>(Player().selectworld, 1, gift_.size()) - 1);
}

void WelcomeRome::OnEnable() {
  imgBG->SetSprite(WorldsGift().card);
  txtName->SetKey(Tables().NameCity.at(Player().selectworld));
  ShowRewardCells(WorldsGift().rewards, *cell_, *cells_);
  btnX->SetActive(false);
  CallAfter(kCloseDelay, [this] { btnX->SetActive(true); });
}

void WelcomeRome::ClaimX2() {
  // Blocks the other buttons while the ad runs; the second callback gives them back.
  node().SetInteractive(false);
  AdsControl::instance->WatchAd(kWelcomePlacement, Guard([this] { Claim(2); }), Guard([this] {
                                  node().SetInteractive(true);
                                  NoAdsControl::instance->Init();
                                }));
}

void WelcomeRome::Claim(int index) {
  // The first claim wins, so a repeated tap grants nothing more.
  if (std::exchange(claimed_, true)) return;
  PopupStack::instance->Close(node());
  // Each reward is a copy, so multiplying 50 by 2 grants 100 and leaves the listed amount at 50.
  for (Reward reward : WorldsGift().rewards) {
    reward.amount *= index;
    Grant(reward, {.placement = kWelcomePlacement});
  }
}

}  // namespace zaffrin
