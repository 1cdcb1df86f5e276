/*
 * Runs a restaurant gate on the map from building site to upgrade scene. Init picks one of three
 * looks from the keys and the opened stages, and a gate that is ready scrolls into view and taps
 * itself. ClickThis then leads to the upgrades, to a popup about the keys, or by way of an
 * interstitial to Open. The stage is opened before the reward popup, and the new look follows in
 * that popup's callback.
 */
#include "map/gates/upgrade_slm.h"

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/text/custom_localization.h"
#include "map/gates/rewarded_open_slm.h"
#include "map/gates/stage_progress.h"
#include "map/info/restaurant_slm.h"
#include "map/lessons/hint.h"
#include "map/world/map_controller.h"
#include "services/ads/ads_control.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

constexpr double kRestaurantSelfTapSeconds = 0.5;
constexpr float kWallsUp = 0.4f;
constexpr int kFirstLevelWithOpeningAd = 18;

}  // namespace

ENGINE_DESCRIBE(UpgradeSLM) {
  INHERIT(CountKeySLM);
  FIELD(res);
  FIELD(upgrade);
  FIELD(max);
  FIELD(open);
  FIELD(imgContruct);
  FIELD(animPhao);
  FIELD(sprContructions);
  HANDLER(tutOpenRes);
}

void UpgradeSLM::Init(int _index) {
  CountKeySLM::Init(_index);
  if (index >= User().levelSave.indexLimit && !HasKeys()) return Show(Look::kBuilding);
  if (IsOpen()) return Show(Look::kOpened);
  Show(Look::kReady);
  MapController::instance->MoveScroll(WorldPosition().x);
  TapItselfAfter(kRestaurantSelfTapSeconds);
}

void UpgradeSLM::Show(Look look) {
  const bool upgradable = look == Look::kOpened && engine::HasScene(UpgradeScene());
  // indexScenes counts restaurants from 1, while this list starts at 0.
  const bool full = User().dataUpgrade.dataUpgrades.at(Stage().indexScenes - 1).isFull;
  ShowCounter(look == Look::kBuilding);
  imgContruct->SetActive(look == Look::kBuilding);
  imgContruct->SetSprite(sprContructions.at(Built() < kWallsUp ? 0 : 1));
  res->SetActive(look != Look::kBuilding);
  open->SetActive(look == Look::kReady);
  animPhao->SetActive(look == Look::kReady);
  upgrade->SetActive(upgradable && !full);
  max->SetActive(upgradable && full);
}

float UpgradeSLM::Built() const {
  const int before = User().World().StageAt(index - 1).countTickit;
  // Progress counts from the total of the stage before: with totals of 10 and 30, 15 keys give 5 /
  // 20 = 0.25 and the first site picture, 20 keys give 0.5 and the second. The floor of 1 keeps
  // two equal totals from dividing by zero.
  return static_cast<float>(User().levelSave.curKey - before) / std::max(Stage().countTickit - before, 1);
}

std::string UpgradeSLM::UpgradeScene() const { return User().World().UpgradeScene(Stage().indexScenes); }

void UpgradeSLM::ClickThis() {
  // A self tap still pending is dropped, or it would follow the player's own tap.
  CancelSelfTap();
  if (IsOpen()) {
    EndOpening();
    return GoToUpgrades();
  }
  if (!HasKeys()) {
    EndOpening();
    return RestaurantSLM::instance->Init(User().levelSave.curKey, Stage().countTickit, LevelsHoldingKeys(),
                                         res->sprite());
  }
  AdsControl::instance->ShowAdsInter(Guard([this] { Open(); }), "open_restaurant",
                                     Player().levelMax < kFirstLevelWithOpeningAd);
}

void UpgradeSLM::GoToUpgrades() {
  if (!engine::HasScene(UpgradeScene())) return;
  const int number = Stage().indexScenes;
  MetricsControl& metrics = *MetricsControl::instance;
  metrics.LogEventMap(MetricsControl::MAP::ACTION_NAME::_click_box, {}, fmt::format("Restaurant{}", number),
                      WorldLabel());
  LoadingControl::instance->Loading(UpgradeScene());
  metrics.LogEventUpgradeStart("WorldMap", fmt::format("restaurant{}_{}", number, WorldLabel()), "World");
  AudioController::instance->ClickButton();
}

void UpgradeSLM::Open() {
  // The stage may already be open by the time the ad's callback runs, and must not be opened
  // twice.
  if (IsOpen()) return EndOpening();
  OpenStage();
  RewardedOpenSLM::instance->Init(res->sprite(), Guard([this] {
                                    RevealStage(node());
                                    Show(Look::kOpened);
                                    // Has to come after Show, which lights the fireworks for the
                                    // ready look only and has just put them out.
                                    animPhao->SetActive(true);
                                  }));
}

void UpgradeSLM::tutOpenRes() {
  ShowHint({.action = Guard([this] { ClickThis(); }),
            .txt = CustomLocalization::Get("tut_open_res2"),
            .spot = Spotlight::On(res->node(), 3),
            .posChar = {0.5f, 1.5f},
            .isHand = true});
}

}  // namespace zaffrin
