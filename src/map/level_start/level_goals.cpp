/*
 * Shows a tier's goal, limit and rule, and explains one of them at a time in a shared tooltip.
 * Show keeps a pointer to the tier, not a copy, and Explain reads it later, so Show must come
 * first and the tier must stay alive while the rows can be tapped.
 */
#include "map/level_start/level_goals.h"

#include "core/rewards/reward.h"
#include "core/tables/level_tables.h"
#include "core/text/custom_localization.h"

namespace zaffrin {
namespace {

/// By TypeLevelTarget.
constexpr std::string_view kGoalKeys[] = {"coins_complete", "like_complete", "dish_complete", "des_type_combocoin"};
/// By TypeLevel2.
constexpr std::string_view kRuleKeys[] = {"", "info_goal6", "info_goal7", "info_goal5", "des_type_8", "des_type_9"};
constexpr std::string_view kAmountMark = "xxx";

}  // namespace

ENGINE_DESCRIBE(LevelGoals) {
  FIELD(target);
  FIELD(imgTarget);
  FIELD(txtTarget);
  FIELD(txtLimit_);
  FIELD(sprTarget1);
  FIELD(sprTarget2);
  FIELD(sprTarget3);
  FIELD(tooltip_);
  FIELD(infoGoal);
}

void LevelGoals::Show(const BaseMap& tier) {
  tier_ = &tier;
  HideTooltip();
  txtTarget->SetNumber(tier.valueTarget);
  imgTarget[kGoal]->SetSprite(tier.levelTarget == TypeLevelTarget::gold
                                  ? IconOf({StringData::ItemCoin})
                                  : sprTarget1.at(static_cast<int>(tier.levelTarget)));
  // A time limit is held in seconds: 65 is shown as 1:05. Other limits are shown as a plain
  // number.
  txtLimit_->SetText(tier.typeLevel1 == TypeLevel1::time
                         ? fmt::format("{}:{:02}", tier.valueType1 / 60, tier.valueType1 % 60)
                         : std::to_string(tier.valueType1));
  imgTarget[kLimit]->SetSprite(sprTarget2.at(static_cast<int>(tier.typeLevel1)));

  const bool ruled = tier.typeLevel2 != TypeLevel2::none;
  target[kRule]->SetActive(ruled);
  // `none` has no picture, so this index is used only for a real rule.
  if (ruled) imgTarget[kRule]->SetSprite(sprTarget3.at(static_cast<int>(tier.typeLevel2) - 1));
}

void LevelGoals::ToggleTooltip(int row) {
  // Compared before HideTooltip, which clears explained_ and would make a second tap look like a
  // first.
  const bool again = explained_ == row;
  HideTooltip();
  if (again) return;
  explained_ = row;
  infoGoal->SetText(Explain(row));
  tooltip_->SetWorldPosition(target.at(row)->WorldPosition());
  tooltip_->SetActive(true);
}

void LevelGoals::HideTooltip() {
  explained_.reset();
  tooltip_->SetActive(false);
}

std::string LevelGoals::Explain(int row) const {
  if (row == kRule) return CustomLocalization::Localize(kRuleKeys[static_cast<int>(tier_->typeLevel2)]);
  // A limit other than time goes on to the goal's text below.
  if (row == kLimit && tier_->typeLevel1 == TypeLevel1::time) return CustomLocalization::Localize("info_goal1");
  std::string text = CustomLocalization::Localize(kGoalKeys[static_cast<int>(tier_->levelTarget)]);
  // Each mark gives way to the target's number. The search can start from the beginning every
  // time, because digits never form a new mark.
  for (size_t at = text.find(kAmountMark); at != text.npos; at = text.find(kAmountMark)) {
    text.replace(at, kAmountMark.size(), std::to_string(tier_->valueTarget));
  }
  return text;
}

}  // namespace zaffrin
