// The HUD's candy and cupcake buttons.

#include "core/save/user_data.h"
#include "level_ui/hud/ui_control.h"
#include "level_ui/level_reports.h"
#include "services/top_up/buy_item_control.h"

namespace zaffrin {
namespace {

using StringData::ItemCandyRain;
using StringData::ItemCupCake;

constexpr int kCandyFromLevel = 17;
constexpr int kCupcakesFromLevel = 23;

// An empty stock greys the icon and hides the count together with its badge, which is the text's
// parent.
void ShowStock(int stock, std::string text, engine::Node& icon, engine::Text& count) {
  icon.SetGrey(stock <= 0);
  count.node().parent()->SetActive(stock > 0);
  count.SetText(std::move(text));
}

}  // namespace

void UIControl::ShowTreats() {
  const PublicData& player = Player();
  const int candies = player.Item[ItemCandyRain];
  candyButton_->SetActive(player.levelMax >= kCandyFromLevel);
  ShowStock(candies, std::to_string(candies), *candyIcon, *txtcandy);

  const int cupcakes = player.Item[ItemCupCake];
  const auto& limits = player.newCupcake.list_store_limit;
  // Keeps the index inside the list, which must have at least one entry: with five limits, level 7
  // uses the last one at index 4, and a negative level uses index 0.
  const int limit = limits[std::clamp<int>(player.levelcupcake, 0, limits.size() - 1)];
  trsCupcake->SetActive(player.levelMax >= kCupcakesFromLevel);
  // Ties the pause menu's automatic cupcake switch to the button, so both appear at the same
  // level.
  objAutoCupcake->SetActive(trsCupcake->activeSelf());
  ShowStock(cupcakes, fmt::format("{}/{}", cupcakes, limit), *cupcakeIcon, *txtcupcake);
}

void UIControl::Candy() {
  int& stock = Player().Item[ItemCandyRain];
  // With no stock the tap opens the purchase window over a stopped clock and uses nothing; closing
  // the window starts the clock again.
  if (stock <= 0) {
    engine::SetTimeScale(0);
    return buyItemControl::instance->Init({.slot = ItemCandyRain,
                                           .itemPlacement = "game_play",
                                           .level = level().level,
                                           .gemPlacement = "pause",
                                           .closed = [] { engine::SetTimeScale(1); }});
  }
  game().Candy();
  // The stock is a reference into the player's data, so this is the actual payment, and it must
  // precede ShowTreats for the new count to show.
  --stock;
  ReportItemUsed(ItemCandyRain, Analytics::Feature_EVENTS::BOOST_NAME::_candy_rain, "game_play", level().level);
  ShowTreats();
}

// An empty stock merely refreshes the button here; unlike Candy, no purchase window opens.
void UIControl::CupCake() { Player().Item[ItemCupCake] > 0 ? AutoCupCake() : ShowTreats(); }

// Does not check the stock itself; callers decide whether a cupcake may be served.
void UIControl::AutoCupCake() {
  game().CupCake();
  ShowTreats();
}

}  // namespace zaffrin
