/*
 * Draws the level's display and chooses the panel that ends the level. Init sets up the goal,
 * limit, rule and flower badge, and the level then reports changes through the Show and Bump
 * methods, which turn them into texts, fills and animations. Two signs mark the end, the curtain
 * that ShowWin raises and the flag that LeaveFor sets; IsEnding joins them, and ShowWin and
 * OfferRescue do nothing once it is true.
 */
#include "level_ui/hud/ui_control.h"

#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/save/user_data.h"
#include "core/scenes/loading_control.h"
#include "core/tables/base_data_all.h"
#include "core/text/custom_localization.h"
#include "events/calendar/event_manager.h"
#include "level_ui/rescue/rescue_offer.h"
#include "level_ui/results/end_game_control.h"
#include "level_ui/results/event_end_panels.h"
#include "services/top_up/booster_cells.h"
#include "services/tuning/remote_config_controller.h"

namespace zaffrin {
namespace {

constexpr float kGoalBarSeconds = 0.8f;
// A time limit starts its warning animation at this many seconds and below.
constexpr int kHurrySeconds = 10;
constexpr float kBadgeSwellSeconds = 0.5f;
constexpr float kBadgeSwollenScale = 3;
constexpr float kBadgeSettleSeconds = 0.4f;

// Events without a row here, and levels outside any event, fall back to the world map in
// MapSceneOfLevel.
constexpr std::pair<std::string_view, const char*> kEventMaps[] = {
    {kFoodTruck, "selectmapFoodTruck"},
    {kFoodCourt, "selectmapFoodCourt"},
    {kLoveEvent, "selectmapLoveEvent"},
    {kHalloween, "selectmapHalloween"},
};

}  // namespace

ENGINE_DESCRIBE(UIControl) {
  FIELD(endGameControl);
  FIELD(notiEndGame);
  FIELD(UINhacNho);
  FIELD(blackObj);
  FIELD(avarTarget);
  FIELD(animTar);
  FIELD(sliderTarget);
  FIELD(txtTarget);
  FIELD(txtCoinBonus);
  FIELD(par);
  FIELD(goalMet_);
  FIELD(avarType1);
  FIELD(txtType1);
  FIELD(animLimit_);
  FIELD(avarType2);
  FIELD(sprTarget);
  FIELD(sprType1);
  FIELD(sprTyle2);
  FIELD(animCombo);
  FIELD(cbImg);
  FIELD(comboCircle);
  FIELD(objCrazyCombo);
  FIELD(itemObj);
  FIELD(candyButton_);
  FIELD(candyIcon);
  FIELD(txtcandy);
  FIELD(txtcupcake);
  FIELD(trsCupcake);
  FIELD(cupcakeIcon);
  FIELD(animFlower);
  FIELD(flowerIcon);
  FIELD(txtFlower);
  FIELD(txtSponn);
  FIELD(topUI);
  FIELD(paubtn);
  FIELD(pauseObj);
  FIELD(txtNamePause);
  FIELD(sound_);
  FIELD(music_);
  FIELD(objAutoCupcake);
  FIELD(tickAutoCupcake);
  FIELD(cells_);
  FIELD(comfirmQuit);
  FIELD(lifeAtStake_);
  FIELD(sprLife_);
  FIELD(eventEndPanels_);
  FIELD(charEndGame);
  FIELD(charPose_);
  FIELD(objTextBox);
  FIELD(textOfChar);
  FIELD(imgUICat);
  FIELD(imgUICake1);
  FIELD(imgUICake2);
  FIELD(sprCake);
  FIELD(sprCat);
  HANDLER(Candy);
  HANDLER(CupCake);
  HANDLER(OpenPause);
  HANDLER(ClosePause);
  HANDLER(ChangeSound);
  HANDLER(ChangeMusic);
  HANDLER(OnOffAutoCupcake);
  HANDLER(ConfirmQuit);
  HANDLER(CloseQuit);
  HANDLER(WorldMapBt);
  HANDLER(ClosePopUpNhacNho);
}

std::string LevelTitle() {
  return CustomLocalization::Get("level") + std::to_string(GameManager::instance->baseMap->level);
}

std::string MapSceneOfLevel() {
  for (const auto& [event, scene] : kEventMaps) {
    if (event == GameManager::instance->nameEvent) return scene;
  }
  return WorldMapScene();
}

// Makes this display reachable both as the level's UIControl and as the current scene hub, the
// interface that rewards use.
void UIControl::OnBound() {
  instance = this;
  SceneHub::current = this;
}

void UIControl::Init(TypeLevelTarget _typeTarget, TypeLevel1 _type1, TypeLevel2 _type2, int valueTarget,
                     int valueType1) {
  avarTarget->SetSprite(GoalIcon(BaseGold::kCoin));
  // Only goals counted in likes or dishes show the tag with the coins for each piece; a scaleGold
  // of 5 reads "+5".
  const bool paid_by_piece = _typeTarget == TypeLevelTarget::like || _typeTarget == TypeLevelTarget::food;
  txtCoinBonus->node().parent()->SetActive(paid_by_piece);
  txtCoinBonus->SetText(fmt::format("+{}", level().scaleGold));
  // The bar has to start empty, because ChangeValueTarget ignores a bar that is already full.
  sliderTarget->SetFill(0);
  txtTarget->SetText(fmt::format("0/{}", valueTarget));

  avarType1->SetSprite(sprType1.at(static_cast<int>(_type1)));
  txtType1->SetNumber(valueType1);
  avarType2->SetActive(_type2 != TypeLevel2::none);
  // The rule pictures leave out "none", so the value is shifted by one: rule 1 uses picture 0. The
  // limit pictures above need no shift.
  if (_type2 != TypeLevel2::none) avarType2->SetSprite(sprTyle2.at(static_cast<int>(_type2) - 1));

  animFlower->SetActive(EventManager::Runs(EventSpecialState::MotherDay) &&
                        Player().levelMax >= RemoteConfigController::instance->level_open_event_plaing);
  // A copy for display: AddFlower counts this number up and does not touch the player's stock.
  indexFlower = Player().Item[StringData::ItemFlower];
  txtFlower->SetNumber(indexFlower);
  ShowStocks();
}

// A goal of coins takes its picture from the current world's set; for other goals `coin` is
// ignored and the goal's own value is the index.
const engine::Sprite& UIControl::GoalIcon(int coin) const {
  const TypeLevelTarget goal = level().levelTarget;
  if (goal == TypeLevelTarget::gold) return Tables().baseGold.at(Player().selectworld).sprImg_coin.at(coin);
  return sprTarget.at(static_cast<int>(goal));
}

// The index matters for combo steps and boosters alone, where it must lie within the list, as at()
// throws otherwise. The combo lesson's index 2 is the third marker.
engine::Vec2 UIControl::PlaceOf(HudPlace place, int index) const {
  switch (place) {
    case HudPlace::kGoal: return avarTarget->WorldPosition();
    case HudPlace::kLimit: return avarType1->WorldPosition();
    case HudPlace::kRule: return avarType2->WorldPosition();
    case HudPlace::kPause: return paubtn->WorldPosition();
    case HudPlace::kCandy: return candyIcon->WorldPosition();
    case HudPlace::kCupcake: return cupcakeIcon->WorldPosition();
    case HudPlace::kFlower: return flowerIcon->WorldPosition();
    case HudPlace::kComboStep: return animCombo.at(index)->WorldPosition();
    case HudPlace::kBooster: return itemObj.at(index)->WorldPosition();
  }
  return {};
}

engine::Vec2 UIControl::FlyTarget(const Reward& reward) {
  if (reward.kind == StringData::ItemCandyRain) return candyIcon->WorldPosition();
  // Gems fly to their counter only while it is visible; otherwise they go to the top bar like the
  // remaining rewards.
  if (reward.kind == StringData::ItemGem && txtSponn->activeInScene()) return txtSponn->WorldPosition();
  return topUI->WorldPosition();
}

void UIControl::ShowStocks() {
  txtSponn->SetText(fmt::format("{}: {}", CustomLocalization::Localize("gems"), Player().Gem));
  ShowTreats();
}

void UIControl::ShowProgress(int curTarget, int valueTarget) {
  txtTarget->SetText(fmt::format("{}/{}", curTarget, valueTarget));
  goalMet_->SetActive(curTarget >= valueTarget);
  // The divisor is at least 1, so a target of 0 cannot divide by zero. At 12 of 20 the bar goes to
  // 0.6.
  ChangeValueTarget(static_cast<float>(curTarget) / std::max(valueTarget, 1));
}

void UIControl::ChangeValueTarget(float value) {
  // A full bar stays full, so progress beyond the goal plays no more particles and moves nothing.
  if (sliderTarget->fill() >= 1) return;
  par->Play();
  // Without this, an earlier animation would go on writing the fill alongside the new one. The new
  // one starts from wherever the bar stands and runs on real time, so a stopped game does not hold
  // it up.
  sliderTarget->node().CancelTweens();
  Animate(sliderTarget->node(), kGoalBarSeconds)
      .Value(sliderTarget->fill(), std::clamp(value, 0.f, 1.f), [this](float fill) { sliderTarget->SetFill(fill); })
      .Eased(engine::Ease::kOutQuad)
      .OnRealTime();
}

void UIControl::BumpGoal() { animTar->Play("trashrun"); }

void UIControl::ShowRemaining(int count) {
  txtType1->SetNumber(count);
  const bool timed = level().typeLevel1 == TypeLevel1::time;
  // With a time limit, 11 seconds left stops the animation and 10 plays "hurry". Any other limit
  // bumps at each change.
  if (timed && count > kHurrySeconds) return animLimit_->Stop();
  animLimit_->Play(timed ? "hurry" : "bump");
}

void UIControl::MarkComboStep(int step) {
  // Steps outside the list are ignored, so the combo may grow longer than the row of markers.
  if (step >= 0 && step < std::ssize(animCombo)) animCombo[step]->Play("comborun");
}

void UIControl::ShowCombo(float bar, float window) {
  cbImg->SetFill(bar);
  // Rounds to the nearest marker: with 5 markers and a bar of 0.5, 2.5 becomes 3, so markers 0 to
  // 2 keep their colour and the others turn grey.
  const long steps = std::lround(bar * std::ssize(animCombo));
  for (int i = 0; const auto& marker : animCombo) marker->node().SetGrey(i++ >= steps);
  comboCircle->SetFill(window);
}

void UIControl::ShowCrazyCombo(engine::Action swollen) {
  objCrazyCombo->SetActive(true);
  Animate(*objCrazyCombo, kBadgeSwellSeconds)
      .ScaleTo(kBadgeSwollenScale)
      .Eased(engine::Ease::kOutElastic)
      .Then([this, swollen] {
        // The badge shrinks and moves to the combo circle while the caller's action runs at once,
        // without waiting for it to settle. The action is captured by value because this runs long
        // after ShowCrazyCombo has returned.
        Animate(*objCrazyCombo, kBadgeSettleSeconds).ScaleTo(1).MoveTo(comboCircle->WorldPosition());
        swollen();
      });
}

void UIControl::AddFlower() {
  txtFlower->SetNumber(++indexFlower);
  animFlower->Play("bump");
}

void UIControl::OfferRescue(FailReason reason) {
  if (!IsEnding()) notiEndGame->Init(reason);
}

// Null means that the level's event has no panel of its own, and the callers then turn to the
// ordinary end panel for world levels.
EventEndPanel* UIControl::EndPanelOfEvent() const {
  for (const auto& panel : eventEndPanels_) {
    if (panel->nameEvent == game().nameEvent) return panel.get();
  }
  return nullptr;
}

void UIControl::ShowWin() {
  if (IsEnding()) return;
  // Raised before any panel opens, so that a second win, a rescue offer or the pause menu is
  // turned away from here on.
  blackObj->SetActive(true);
  if (EventEndPanel* panel = EndPanelOfEvent()) return panel->Init(true);
  if (game().IsWorldLevel()) endGameControl->ShowKittyBank(game().curTarget(), game().curValueCombo());
}

// Whether a rule was broken matters to the ordinary panel alone; an event's panel is told just
// that the level was lost.
void UIControl::ShowLoss(bool ruleBroken) {
  if (EventEndPanel* panel = EndPanelOfEvent()) return panel->Init(false);
  if (game().IsWorldLevel()) endGameControl->InitLose(ruleBroken);
}

void UIControl::LeaveFor(std::string scene) {
  leaving_ = true;
  // The level may be left from the pause menu, where time stands still, so the clock is restored
  // before the next scene loads.
  engine::SetTimeScale(1);
  LoadingControl::instance->Loading(std::move(scene));
  AudioController::instance->ClickButton();
}

}  // namespace zaffrin
