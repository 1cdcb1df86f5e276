/*
 * Runs one turn of the jackpot wheel and pays its prize. Init picks the winning tile before
 * anything moves; StartSpin waits and speeds the wheel up, ClickStop slows it onto that tile, and
 * GrantPrize pays and starts the tile's show. After the show the tile goes home and calls
 * ChangeSpin, which plays the clip for the change of tier. isCanClickStop ties the steps together,
 * as it decides whether the wheel turns, ticks or takes a tap. The saved record moves on at the
 * tap, while shownTier_ keeps the old tier on screen until ChangeViewSpin.
 */
#include "events/wheel/spin_ui_control.h"

#include <cmath>

#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "core/tables/string_data.h"
#include "core/text/custom_localization.h"
#include "events/weekly/event_gameplay_manager.h"
#include "events/wheel/jackpot.h"
#include "level_ui/hud/ui_control.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

using Property = Analytics::USER_PROPERTIES_TYPE;

constexpr char kPlacement[] = "spin_event";
constexpr char kSpeedUp[] = "speed_up";
constexpr double kWaitBeforeTurning = 1;
constexpr float kSpeedUpSeconds = 1;
/// Degrees a step at full speed. The wheel turns clockwise, which is the negative way.
constexpr float kFullSpeed = -8;
constexpr float kStopDegreesPerSecond = 240;
constexpr float kCaptionInSeconds = 0.5f;
constexpr float kCaptionSwapSeconds = 0.3f;
constexpr double kLeaveSeconds = 1;
constexpr float kGoHomeSeconds = 0.35f;

DataEventGameSpin& Spin() { return User().eventData.dataEventGameSpin; }

/// The item names that analytics know, by item slot.
constexpr const char* kItemNames[] = {
    StringData::StringItemCustomer,  StringData::StringItemAdd30s,       StringData::StringItemBurnProofer,
    StringData::StringItemx2Coin,    StringData::StringItemCrazyCombo,   StringData::StringItemInstaCook,
    StringData::StringItemAutoServe, StringData::StringItemSecondChange, StringData::StringItemCandyRain};

// selectworld counts from 0 and the reported name from 1, so 0 gives World1.
std::string WorldName() { return fmt::format("World{}", Player().selectworld + 1); }

// An amount of 15 reads "15m" for ItemInfinitHeart and "x15" for other kinds.
std::string TileText(const Reward& prize) {
  return prize.kind == StringData::ItemInfinitHeart ? fmt::format("{}m", prize.amount)
                                                    : fmt::format("x{}", prize.amount);
}

}  // namespace

// One tile.

ENGINE_DESCRIBE(ItemSpinShow) {
  FIELD(spinUIControl);
  FIELD(img);
  FIELD(txt);
  FIELD(animator);
  FIELD(par);
  OPTIONAL(partic);
  HANDLER(EndAnimShow);
  HANDLER(ActiveFX);
  HANDLER(ActiveButtonSkipp);
}

// Remembers the tile's place on the wheel before ShowGet moves it, so that EndAnimShow can put it
// back.
void ItemSpinShow::OnBound() { home_ = node().position(); }

void ItemSpinShow::Init(const engine::Sprite& spr, std::string txtz, int index) {
  animator->Play("SpinItem-Idle");
  img->SetSprite(spr);
  txt->SetText(std::move(txtz));
  ina = index;
}

void ItemSpinShow::ShowGet() {
  showing_ = true;
  ending_ = false;
  // Off the turning wheel, it comes upright as it goes to the middle.
  const float turned = par->rotation() + (par->parent() ? par->parent()->rotation() : 0);
  node().SetParent(spinUIControl->node(), true);
  // Starts the tween from the angle the tile had on the wheel: with par at 45 degrees and its
  // parent at 30, that is 75.
  node().SetRotation(turned);
  node().BringToFront();
  Animate(kGoHomeSeconds).MoveLocalTo({}).RotateTo(0).Eased(engine::Ease::kOutQuad).OnRealTime();
  animator->Play("SpinItem-Show");
}

void ItemSpinShow::ActiveFX() {
  for (const auto& effect : partic) effect->Play();
}

void ItemSpinShow::ActiveButtonSkipp() {
  // Of the tiles, the jackpot alone has to be claimed, so the others never bring up the button.
  if (ina == kJackpotTile && showing_) spinUIControl->ActiveBtnSkipJackPot();
}

void ItemSpinShow::EndShowJackpot() {
  // A second call in the same show ends here, because the exchange has already set ending_;
  // ShowGet clears it for the next one.
  if (!showing_ || std::exchange(ending_, true)) return;
  for (const auto& effect : partic) effect->Stop();
  animator->Play("SpinItem-End");
}

void ItemSpinShow::EndAnimShow() {
  // The jackpot stays in the middle until it is claimed.
  if (!showing_ || (ina == kJackpotTile && !ending_)) return;
  // With showing_ off, a further call returns at the top, so ChangeSpin runs once for each show.
  showing_ = false;
  // A tween to the middle that is still running would otherwise pull the tile away from home_
  // again.
  node().CancelTweens();
  node().SetParent(*par);
  node().SetPosition(home_);
  node().SetRotation(0);
  spinUIControl->DetiveBtnSkipJackPot();
  spinUIControl->ChangeSpin();
}

// The wheel.

ENGINE_DESCRIBE(SpinUIControl) {
  FIELD(anim);
  FIELD(imgBg);
  FIELD(imgNextBG);
  FIELD(imgBoder);
  FIELD(imgCountJacpot);
  FIELD(imgCountJacpotNext);
  FIELD(txtCountJacpot);
  FIELD(txtCountJacpotNext);
  FIELD(sprBg);
  FIELD(sprBoder);
  FIELD(sprCountJackpot);
  FIELD(itemSpinShows);
  FIELD(sprJackpot);
  FIELD(trsBg);
  FIELD(btnContinue);
  FIELD(btnskipJackpot);
  FIELD(txtStop);
  FIELD(audiWow);
  FIELD(audiItemCollect);
  FIELD(audiWheel);
  HANDLER(ClickStop);
  HANDLER(ChangeViewSpin);
  HANDLER(ActiveButtonContinue);
  HANDLER(EndJackPot);
  HANDLER(EndShowJackpot);
  HANDLER(LoadWorldMap);
}

engine::Node& SpinUIControl::Caption() const { return *txtStop->node().parent(); }

void SpinUIControl::Init() {
  SetActive(true);
  HiddenTextInstant();
  PopupStack::instance->Push(node(), Guard([this] { backScape(); }));
  anim->Play("SpinJactpot-start");
  isCanClickStop = kOpened;
  btnContinue->SetActive(false);
  btnskipJackpot->SetActive(false);
  // The record has to exist before the lines below read the tile and the tier from it; -1 marks
  // one that still has to be created.
  if (Spin().indexJackPot == -1) EventGameplayManager::instance->CreateEventSpin();
  indexRewarded = ChooseWheelTile(Spin());
  // The tier indexes the sprite lists through at(), which throws when out of range, so each list
  // needs kTopWheelTier + 1 entries. A saved tier of 5 shows as 3.
  shownTier_ = std::clamp(Spin().indexSpin, 0, kTopWheelTier);
  trsBg->SetRotation(0);
  LayOutTiles(shownTier_);
  ChangeBgSpin();
  ChangeImgJackpot();
  ChangeBorder();
  // Drops a start that is still waiting from an earlier Init, so that two of them cannot speed up
  // the same wheel.
  StopRoutine(kSpeedUp);
  StartRoutine(StartSpin(), kSpeedUp);
}

// During the first wait the state is still kOpened, so OnUpdate leaves the wheel at rest. Taps
// count only from kFullSpeed, which is set when the speed tween has ended, together with the
// caption that invites them.
engine::Routine SpinUIControl::StartSpin() {
  speedMove = 0;
  co_await engine::RealSeconds(kWaitBeforeTurning);
  isCanClickStop = kSpeeding;
  Animate(kSpeedUpSeconds).Value(0, kFullSpeed, [this](float v) { IncreaseSpeed(v); }).OnRealTime().Then([this] {
    isCanClickStop = kFullSpeed;
    SetTextStop("wheel_stop");
  });
}

void SpinUIControl::LayOutTiles(int tier) {
  // The position in itemSpinShows is the tile's number, so the list must follow the order of
  // WheelPrize and hold the jackpot at kJackpotTile.
  for (int tile = 0; tile < std::ssize(itemSpinShows); ++tile) {
    const Reward prize = WheelPrize(tier, tile);
    if (tile == kJackpotTile) {
      itemSpinShows[tile]->Init(sprJackpot, "", tile);
    } else {
      itemSpinShows[tile]->Init(IconOf(prize), TileText(prize), tile);
    }
  }
}

void SpinUIControl::ChangeBgSpin() {
  imgBg->SetSprite(sprBg.at(shownTier_));
  // At the top tier there is no next one, so the same picture is used twice: min(3 + 1, 3) is 3.
  imgNextBG->SetSprite(sprBg.at(std::min(shownTier_ + 1, kTopWheelTier)));
}

void SpinUIControl::ChangeImgJackpot() {
  const int next = std::min(shownTier_ + 1, kTopWheelTier);
  imgCountJacpot->SetSprite(sprCountJackpot.at(shownTier_));
  imgCountJacpotNext->SetSprite(sprCountJackpot.at(next));
  txtCountJacpot->SetNumber(JackpotGems(shownTier_));
  txtCountJacpotNext->SetNumber(JackpotGems(next));
}

void SpinUIControl::ChangeBorder() { imgBoder->SetSprite(sprBoder.at(shownTier_)); }

// Brings the rotation into the range that SectorAt takes. fmod keeps the sign, and a clockwise
// turn is negative: -450 becomes -90, and then 270.
float SpinUIControl::Angle() const {
  const float angle = std::fmod(trsBg->rotation(), 360.f);
  return angle < 0 ? angle + 360 : angle;
}

void SpinUIControl::OnUpdate() {
  // speedMove is added once per update and is not scaled by the frame time. While stopping, the
  // tween of ClickStop sets the rotation instead.
  if (isCanClickStop == kSpeeding || isCanClickStop == kFullSpeed) trsBg->SetRotation(trsBg->rotation() + speedMove);
  imgBoder->node().SetRotation(trsBg->rotation());
  // This comparison and the one above rely on the order of the state enum: the pegs tick from
  // kSpeeding to kStopping.
  if (isCanClickStop < kSpeeding || isCanClickStop > kStopping) return;
  // Sounds once when the sector changes, not on every frame spent within it.
  if (const int sector = SectorAt(Angle()); sector != timeLast) {
    timeLast = sector;
    engine::PlaySound(audiWheel);
  }
}

void SpinUIControl::ClickStop() {
  // Leaving kFullSpeed at the first tap makes a second one do nothing, so a spin is counted and
  // paid once.
  if (isCanClickStop != kFullSpeed) return;
  HiddenText();
  isCanClickStop = kStopping;

  const float target = StopAngle(indexRewarded), z = Angle();
  const float seconds = std::abs(target + z - 360) / kStopDegreesPerSecond;
  // The tween starts at z - 360, which is the same heading as z, so the wheel does not jump: 90
  // degrees becomes -270.
  Animate(*trsBg, seconds)
      .Value(z - 360, target, [this](float x) { ChangeAngle(x); })
      .Eased(engine::Ease::kOutCubic)
      .OnRealTime()
      .Then([this] { GrantPrize(); });

  // From here the spin is spent, and its prize is the player's.
  DataEventGameSpin& spin = Spin();
  // Tier and prize are read before CountWheelStop moves the record on; read afterwards, they would
  // belong to the next wheel.
  const int tier = std::clamp(spin.indexSpin, 0, kTopWheelTier);
  const Reward prize = WheelPrize(tier, indexRewarded);
  // The prize is captured by value and AddItem is static, so paying it needs nothing from this
  // wheel.
  prize_ = Owed([prize] { AddItem(prize.kind, prize.amount); });
  if (indexRewarded == kJackpotTile) DrawNextJackpot(spin, tier);
  CountWheelStop(spin);
}

void SpinUIControl::ChangeAngle(float x) { trsBg->SetRotation(x); }

void SpinUIControl::GrantPrize() {
  UIControl::instance->ChangeAnimChar(StringData::AnimCharHappyIdle2);
  if (indexRewarded != kJackpotTile) engine::PlaySound(audiItemCollect);
  isCanClickStop = kStopped;
  // Pays before the show begins, so the payment does not depend on a clip reaching its end.
  prize_.Settle();
  itemSpinShows.at(indexRewarded)->ShowGet();
}

// Pays and reports by kind. Kinds 0 to 8 are looked up in kItemNames, whose order must therefore
// match the item slots. Cupcakes and infinite hearts are credited without a report, and a kind
// that matches no branch is neither paid nor reported.
void SpinUIControl::AddItem(int index, float value) {
  const int amount = static_cast<int>(value);
  MetricsControl& metrics = *MetricsControl::instance;
  PublicData& player = Player();
  if (index >= 0 && index < std::ssize(kItemNames)) {
    Credit({index, amount});
    metrics.LogEventBoost(kPlacement, {}, kItemNames[index], amount);
  } else if (index == StringData::ItemCupCake || index == StringData::ItemInfinitHeart) {
    Credit({index, amount});
  } else if (index == StringData::ItemGem) {
    Credit({index, amount});
    // The balance is read after Credit, so the report includes the prize; the coins below follow
    // the same order.
    metrics.LogUserProperties(Property::hard_currency_current, std::to_string(player.Gem));
    metrics.LogEventGem(MetricsControl::GEM::TYPE::_in, amount, kPlacement, {}, WorldName());
  } else if (index == StringData::ItemCoin) {
    Credit({index, amount});
    metrics.LogUserProperties(Property::sort_currency_current, std::to_string(player.Coin.at(player.selectworld)));
    metrics.LogEventCoin(MetricsControl::COIN::TYPE::_in, amount, kPlacement, {}, WorldName());
  }
}

void SpinUIControl::SetTextStop(std::string key) {
  engine::Node& caption = Caption();
  caption.CancelTweens();
  const std::string text = CustomLocalization::Localize(key);
  // A hidden caption can take its new text at once and grow. One still in view, even partly, first
  // shrinks to 0, so the text never changes before the player's eyes.
  if (caption.scale().x <= 0) {
    txtStop->SetText(text);
    Animate(caption, kCaptionInSeconds).ScaleTo(1).Eased(engine::Ease::kOutBack).OnRealTime();
    return;
  }
  Animate(caption, kCaptionSwapSeconds).ScaleTo(0).OnRealTime().Then([this, text] {
    txtStop->SetText(text);
    Animate(Caption(), kCaptionSwapSeconds).ScaleTo(1).Eased(engine::Ease::kOutBack).OnRealTime();
  });
}

void SpinUIControl::HiddenText() {
  Caption().CancelTweens();
  Animate(Caption(), kCaptionSwapSeconds).ScaleTo(0).OnRealTime();
}

void SpinUIControl::HiddenTextInstant() {
  Caption().CancelTweens();
  Caption().SetScale(0);
}

void SpinUIControl::ActiveBtnSkipJackPot() {
  SetTextStop("claim");
  engine::PlaySound(audiWow);
  btnskipJackpot->SetActive(true);
}

void SpinUIControl::DetiveBtnSkipJackPot() { btnskipJackpot->SetActive(false); }

void SpinUIControl::EndJackPot() {
  // The button doubles as the guard: the first claim hides it, and a second finds it inactive and
  // returns.
  if (!btnskipJackpot->activeSelf()) return;
  btnskipJackpot->SetActive(false);
  HiddenText();
  itemSpinShows.at(kJackpotTile)->EndShowJackpot();
}

void SpinUIControl::EndShowJackpot() {
  HiddenText();
  itemSpinShows.at(indexRewarded)->EndShowJackpot();
}

void SpinUIControl::ChangeSpin() { anim->Play("SpinJactpot-levelchange"); }

// Catches up with the tier that CountWheelStop saved at the tap. The wheel goes back to 0 as the
// new tiles are laid out; the backgrounds and gem counts stay as Init set them.
void SpinUIControl::ChangeViewSpin() {
  shownTier_ = std::clamp(Spin().indexSpin, 0, kTopWheelTier);
  ChangeBorder();
  trsBg->SetRotation(0);
  imgBoder->node().SetRotation(0);
  LayOutTiles(shownTier_);
}

void SpinUIControl::Close() {
  // Continue may be tapped repeatedly; while one departure is pending, no other is queued.
  if (IsCallPending("leave")) return;
  CallAfter(
      kLeaveSeconds, [this] { LoadWorldMap(); }, "leave", engine::Clock::kReal);
}

void SpinUIControl::LoadWorldMap() { UIControl::instance->LeaveFor(MapSceneOfLevel()); }

}  // namespace zaffrin
