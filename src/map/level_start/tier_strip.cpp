/*
 * Draws a level's tiers against the number already won: prizes show only on tiers still ahead, and
 * `extra` appears once all are won.
 */
#include "map/level_start/tier_strip.h"

#include "core/tables/level_tables.h"

namespace zaffrin {

ENGINE_DESCRIBE(TierStrip) {
  FIELD(milestones_);
  FIELD(hatAnim);
  FIELD(gem);
  FIELD(cuontGem);
  FIELD(key);
  FIELD(keyTicket);
  FIELD(extra);
}

void TierStrip::Show(const ListBaseMap& level, int won) {
  for (int tier = 0; tier < kTiers; ++tier) {
    const BaseMap& prizes = level.baseMap[tier];
    const bool ahead = tier >= won;
    // With one tier won, tier 0 is "done", tier 1 "cur" and later ones "idle".
    hatAnim[tier]->Play(!ahead ? "done" : tier == won ? "cur" : "idle");
    gem[tier]->SetActive(ahead && prizes.countItemBonus > 0);
    cuontGem[tier]->SetNumber(prizes.countItemBonus);
    key[tier]->SetActive(ahead && prizes.isKey);
    keyTicket[tier]->SetActive(ahead && prizes.isTicket);
  }
  extra->SetActive(won >= kTiers);
}

}  // namespace zaffrin
