/*
 * Holds the tables of one-time hints and picks the one that is due. Each row joins a saved flag, a
 * test on the level and a script. TakeHint walks a table in order and gives the script of the
 * first row whose flag is 0 and whose test holds. The trash hint stands apart, with a counter in
 * place of flag and test.
 */
#include "level/tutorials/hints.h"

#include "core/save/user_data.h"
#include "level/tutorials/tutor.h"

namespace zaffrin {
namespace {

constexpr int kPauseHintLevel = 22;
constexpr int kMostTrashHints = 3;

// A member pointer as template argument gives each flag a plain function of its own, which a
// constexpr table can hold. The save is looked up only when the function runs, and the returned
// reference lets TakeHint write the flag.
template <int Tutorial::*kFlag>
int& Flag() {
  return Player().tutorial.*kFlag;
}

template <int NewData1_46::*kFlag>
int& Flag() {
  return Player().newData1_46.*kFlag;
}

template <TypeLevel2 kRule>
bool HasRule(const BaseMap& level) {
  return level.typeLevel2 == kRule;
}

template <TypeLevelTarget kGoal>
bool HasGoal(const BaseMap& level) {
  return level.levelTarget == kGoal;
}

template <Booster kBooster>
bool HasBooster(const BaseMap&) {
  return LevelPart::game().IsBoosterOn(kBooster);
}

/// Stops the game and explains something, until a tap anywhere.
constexpr Step Explain(std::string_view text, Aim spot, engine::Vec2 bubble = {}) {
  return {.text = text, .spot = spot, .bubble = bubble, .mode = TapMode::kAnywhere};
}

// The booster's value is its index on the HUD, so kInstantCook asks for entry 3.
constexpr Aim OnBooster(Booster booster) { return OnHud(HudPlace::kBooster, static_cast<int>(booster), {0.5f, 0.5f}); }

constexpr Step kTimeMode[] = {Explain("tut_timemode", OnHud(HudPlace::kLimit))};
constexpr Hint kTimeHint[] = {
    {Flag<&Tutorial::firstleveltime>,
     [](const BaseMap& level) { return level.typeLevel1 == TypeLevel1::time; },
     {kTimeMode}},
};

constexpr Step kNoFire[] = {Explain("tut_notfire", OnHud(HudPlace::kRule), {0, -1})};
constexpr Step kNoWrongTap[] = {Explain("tut_click_fail", OnHud(HudPlace::kRule))};
constexpr Step kComboGoal[] = {Explain("tut_combo_mode", OnHud(HudPlace::kGoal))};
constexpr Step kNoAngry[] = {Explain("tut_notangry", OnHud(HudPlace::kRule), {0, -1})};
constexpr Step kNoTrash[] = {Explain("tut_nottrash", OnHud(HudPlace::kRule), {0, -1})};
constexpr Step kPauseMenu[] = {
    {.text = "tut_pause1",
     .spot = OnHud(HudPlace::kPause),
     .touch = Touch::kHand,
     .tap = [] { LevelPart::hud().OpenPause(); }},
    {.text = "tut_pause2", .bubble = {-4.2f, -2.6f}, .mode = TapMode::kAnywhereClear},
};

bool IsFirstWorldWithoutFire(const BaseMap& level) {
  return Player().selectworld == 0 && HasRule<TypeLevel2::notFire>(level);
}
bool IsPauseHintLevel(const BaseMap&) { return DataPlayScenes->level == kPauseHintLevel; }

// Order decides when several rows apply: at kPauseHintLevel under an unseen notTrash rule, the
// trash row wins and the pause row is left for a later call.
constexpr Hint kRuleHints[] = {
    {Flag<&Tutorial::firstfirescenes>, IsFirstWorldWithoutFire, {kNoFire}},
    {Flag<&NewData1_46::tutfirstnotclickfail>, HasRule<TypeLevel2::notclickfail>, {kNoWrongTap}},
    {Flag<&NewData1_46::tutfirstcombo>, HasGoal<TypeLevelTarget::combo>, {kComboGoal}},
    {Flag<&Tutorial::firstangryscenes>, HasRule<TypeLevel2::noAngry>, {kNoAngry}},
    {Flag<&Tutorial::firsttrashscenes>, HasRule<TypeLevel2::notTrash>, {kNoTrash}},
    {Flag<&Tutorial::firstpause>, IsPauseHintLevel, {.steps = kPauseMenu, .resumes = false}},
};

constexpr Step kBurnProofer[] = {Explain("tut_burn_proofer", OnBooster(Booster::kBurnProofer))};
constexpr Step kPriceDoubler[] = {Explain("tut_price_doubler", OnBooster(Booster::kPriceDoubler))};
constexpr Step kCrazyCombo[] = {Explain("tut_crazy_combo", OnBooster(Booster::kCrazyCombo))};
constexpr Step kInstantCook[] = {Explain("tut_instant_cook", OnBooster(Booster::kInstantCook))};
constexpr Step kAutoServing[] = {Explain("tut_auto_serving", OnBooster(Booster::kAutoServing))};

void NextBooster() { LevelPart::game().tutor->inittutorialBoost(); }

// TakeHint marks a row as it gives it out, so another pass skips it. With kBurnProofer and
// kInstantCook on and neither shown, the first pass gives row 0, the next row 3, and a third gives
// null.
constexpr Hint kBoosterHints[] = {
    {Flag<&Tutorial::turotiralboost0>, HasBooster<Booster::kBurnProofer>, {kBurnProofer, NextBooster}},
    {Flag<&Tutorial::turotiralboost1>, HasBooster<Booster::kPriceDoubler>, {kPriceDoubler, NextBooster}},
    {Flag<&Tutorial::turotiralboost2>, HasBooster<Booster::kCrazyCombo>, {kCrazyCombo, NextBooster}},
    {Flag<&Tutorial::turotiralboost3>, HasBooster<Booster::kInstantCook>, {kInstantCook, NextBooster}},
    {Flag<&Tutorial::turotiralboost4>, HasBooster<Booster::kAutoServing>, {kAutoServing, NextBooster}},
};

// The second step needs the newest customer's bubble on show; otherwise its aim finds no spot.
constexpr Step kLikes[] = {Explain("tut_like1", OnHud(HudPlace::kGoal)),
                           Explain("tut_like2", {Aim::At::kLike}, {0, -2})};
constexpr Hint kLikeHint[] = {{Flag<&Tutorial::firstlike>, HasGoal<TypeLevelTarget::like>, {kLikes}}};

constexpr Step kTooMuchTrash[] = {{.text = "tut_somuchtrash", .outside = Outside::kSameAsTap, .outsideTaps = 3}};
constexpr Script kTrashHint{kTooMuchTrash};

}  // namespace

const Script* TakeHint(std::span<const Hint> hints, const BaseMap& level) {
  for (const Hint& hint : hints) {
    if (hint.flag() != 0 || !hint.applies(level)) continue;
    // Marked when handed out, not when the script ends, so a caller that drops the script loses
    // the hint. The pointer leads into the caller's table and lasts only as long as that does.
    hint.flag() = 1;
    return &hint.script;
  }
  return nullptr;
}

std::span<const Hint> TimeHint() { return kTimeHint; }
std::span<const Hint> RuleHints() { return kRuleHints; }
std::span<const Hint> BoosterHints() { return kBoosterHints; }
std::span<const Hint> LikeHint() { return kLikeHint; }

const Script* TakeTrashHint() {
  // countnotfire holds how often this script has been given out: 0, 1 and 2 give it again, and 3
  // ends it.
  int& shown = Player().tutorial.countnotfire;
  if (shown >= kMostTrashHints) return nullptr;
  ++shown;
  return &kTrashHint;
}

}  // namespace zaffrin
