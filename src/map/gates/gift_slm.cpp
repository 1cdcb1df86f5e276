/*
 * Runs a gift box gate from waiting to opened. Init picks the clip from the gate's place and the
 * player's keys, and a ready box schedules its own tap. ClickThis then either opens the box or
 * explains what is missing. Opening credits and saves at once, while a clip event later flies the
 * gems and reveals the stage.
 */
#include "map/gates/gift_slm.h"

#include "core/rewards/grant.h"
#include "core/save/user_data.h"
#include "map/gates/stage_progress.h"
#include "map/hub/select_level_control.h"
#include "map/info/gift_open.h"
#include "map/world/map_controller.h"
#include "services/analytics/metrics_control.h"

namespace zaffrin {
namespace {

constexpr double kGiftSelfTapSeconds = 0.2;
constexpr int kFirstGateWithPrompt = 3;
constexpr int kPromptsInTurn = 4;
// Open credits this amount and EndAnimExplosion flies as many icons, so both read the one
// constant.
constexpr Reward kGiftGems{StringData::ItemGem, 3};

}  // namespace

ENGINE_DESCRIBE(GiftSLM) {
  INHERIT(CountKeySLM);
  FIELD(anim);
  FIELD(img);
  FIELD(possss);
  FIELD(sprMedal);
  HANDLER(EndAnimExplosion);
  HANDLER(Finish);
  HANDLER(CheckWorld);
}

void GiftSLM::Init(int _index) {
  CountKeySLM::Init(_index);
  RecountKeys();
  const int current = User().levelSave.indexLimit;
  ShowCounter(index == current && !HasKeys());
  // With indexLimit at 2, gates up to 2 are open, gate 3 is next and shows as ready or waiting,
  // and gates from 4 on are far.
  if (IsOpen()) {
    ShowMedal();
    anim->Play("idle");
  } else if (index > current + 1) {
    anim->Play("idle2");
  } else if (HasKeys()) {
    anim->Play("giftV2-ready");
    TapItselfAfter(kGiftSelfTapSeconds);
  } else {
    ShowAsNext();
  }
}

// A key that was won but never counted would shut the player out of the next stage for good.
void GiftSLM::RecountKeys() {
  DataLevelSave& progress = User().levelSave;
  // The level is tested first, so the one-time flag is used up only when the player stands at the
  // stage's last level.
  if (progress.levelUnlock != Stage().maxLevel || std::exchange(User().ReCheckKey2_32, true)) return;
  int keys = Stage().minLevel;
  for (int level = Stage().minLevel; level <= Stage().maxLevel; ++level) {
    for (int tier = 0; tier < kTiers; ++tier) {
      // A tier is done once the record is at least its index plus two: a record of 3 counts tiers
      // 0 and 1.
      keys += User().World().listBaseMap[level].baseMap[tier].isKey && progress.saveMap[level].indexChil >= tier + 2;
    }
  }
  // The recount can only add keys, never take any away.
  progress.curKey = std::max(progress.curKey, keys);
  User().SaveDataLevel(progress, Player().selectworld);
}

void GiftSLM::CheckWorld() {
  if (Player().selectworld == 1) anim->Play("idle3");
}

void GiftSLM::ShowAsNext() {
  anim->Play("giftV2-idle");
  ShowCounter(true);
}

void GiftSLM::ShowMedal() { img->SetSprite(sprMedal.at(MedalOf(Stage(), Player().datalevel[Player().selectworld]))); }

void GiftSLM::ClickThis() {
  // Comes first, so that a player's own tap is not followed by the scheduled one.
  CancelSelfTap();
  if (HasKeys() && !IsOpen()) return Open();
  EndOpening();
  if (IsOpen()) return ShowMissingStars();
  if (MapController::instance->NextGate() != this)
    return GiftOpen::instance->Init(Stage().minLevel, LevelsHoldingKeys());
  GiftOpen::instance->Init(User().levelSave.curKey, Stage().countTickit, LevelsHoldingKeys());
}

void GiftSLM::Open() {
  // Must come first: it makes IsOpen() true, so another click cannot reach this payment again.
  OpenStage();
  Credit(kGiftGems, "win_level_world_map");
  ShowMedal();
  anim->Play("giftV2-open");
  MetricsControl::instance->LogEventMap(MetricsControl::MAP::ACTION_NAME::_click_box, {}, fmt::format("Box{}", index),
                                        WorldLabel());
  if (const int asked = index - kFirstGateWithPrompt; asked >= 0) {
    // Gates 3 to 6 ask prompts 0 to 3, and gate 7 starts again at 0.
    Player().selectworld == 0 ? Hub().OpenPopupRate(asked % kPromptsInTurn) : Hub().OpenLoopRate();
  }
  User().SaveData();
}

void GiftSLM::EndAnimExplosion() {
  // Only the icons fly here; the gems were credited in Open.
  FlyIcons(kGiftGems, {.from = possss->WorldPosition(), .icons = kGiftGems.amount});
  RevealStage(*possss);
  if (auto* next = dynamic_cast<GiftSLM*>(MapController::instance->NextGate())) next->ShowAsNext();
}

void GiftSLM::ShowMissingStars() {
  if (anim->Current() == "giftV2-open") return;
  std::vector<int> listonestar, listtwostar;
  for (int level = Stage().minLevel; level <= Stage().maxLevel; ++level) {
    const int tier = User().levelSave.saveMap[level].indexChil;
    // A record equal to kTiers lacks only the last tier, a lower one lacks more, and finished
    // levels are left out.
    if (tier < DataLevel::kFinished) (tier == kTiers ? listtwostar : listonestar).push_back(level);
  }
  // Levels short of two stars are listed first; those that lack just the third appear once there
  // are none.
  const bool gold = listonestar.empty();
  const std::vector<int>& missing = gold ? listtwostar : listonestar;
  const int levels = Stage().maxLevel - Stage().minLevel + 1;
  // With 10 levels and 3 missing it shows 7 of 10, and with none missing nothing opens.
  if (!missing.empty()) GiftOpen::instance->Init(gold, levels - static_cast<int>(missing.size()), levels, missing);
}

}  // namespace zaffrin
