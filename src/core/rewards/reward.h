#pragma once

#include <string>
#include <vector>

#include "core/tables/string_data.h"
#include "engine/values.h"

namespace zaffrin {

/// Beside the reward kinds of StringData: a whole customer, unlocked with the pieces that it takes.
inline constexpr int kRewardCharacter = StringData::ItemPiece + 1;
inline constexpr int kNoCustomer = -1;

/// Something that the player receives. In a file it is "kind:amount", with "@id" after it for a customer, as in
/// "gem:20 candy:3 hearts:30 piece:5@18 character@4". The kinds, in the order of their numbers, are customer, time,
/// burn_proofer, price_doubler, crazy_combo, instant_cook, auto_serving, second_chance, candy, ticket, cupcake, flower,
/// gem, coin, hearts (minutes), piece and character.
struct Reward {
  int kind = StringData::ItemGem;
  int amount = 1;
  int customer = kNoCustomer;

  bool IsOfCustomer() const { return kind >= StringData::ItemPiece; }
  bool operator==(const Reward&) const = default;
};
using Rewards = std::vector<Reward>;

bool Parse(std::string_view text, Reward& reward, const engine::Binding& = {});

/// The reward kind that one of StringData's `Fly_` icons stands for.
int KindOfFlyIcon(int flyIcon);
/// The kind's picture, the selected world's coin or the customer's portrait.
engine::Sprite IconOf(const Reward& reward);
/// "x3", or for heart time "45m" or "2h".
std::string AmountText(const Reward& reward);

}  // namespace zaffrin
