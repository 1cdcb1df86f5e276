#pragma once

#include <chrono>
#include <string_view>

/// Constants of the whole game.
namespace zaffrin::StringData {

// Reward kinds. Those below `kItemSlots` are also the slots of `PublicData::Item`.
inline constexpr int ItemCustomer = 0;
inline constexpr int ItemAdd30s = 1;
inline constexpr int ItemBurnProofer = 2;
inline constexpr int Itemx2Coin = 3;
inline constexpr int ItemCrazyCombo = 4;
inline constexpr int ItemInstaCook = 5;
inline constexpr int ItemAutoServe = 6;
inline constexpr int ItemSecondChange = 7;
inline constexpr int ItemCandyRain = 8;
inline constexpr int ItemTicket = 9;
inline constexpr int ItemCupCake = 10;
inline constexpr int ItemFlower = 11;
inline constexpr int ItemGem = 12;
inline constexpr int ItemCoin = 13;
inline constexpr int ItemInfinitHeart = 14;
inline constexpr int ItemPiece = 15;

inline constexpr int kItemSlots = 12;
/// Booster i, from the burn proofer to auto serving, is stocked in slot `ItemBurnProofer + i`.
inline constexpr int kBoosters = 5;

// The icons that a map flies. Their order is not that of the reward kinds.
inline constexpr int Fly_Diamond = 0;
inline constexpr int Fly_Coin = 1;
inline constexpr int Fly_SecondChange = 2;
inline constexpr int Fly_Customer = 3;
inline constexpr int Fly_Add30s = 4;
inline constexpr int Fly_BurnProofer = 5;
inline constexpr int Fly_CarzyCombo = 6;
inline constexpr int Fly_CandyRain = 7;
inline constexpr int Fly_InstaCook = 8;
inline constexpr int Fly_x2Coin = 9;
inline constexpr int Fly_AutoServe = 10;
inline constexpr int Fly_CupCake = 11;
inline constexpr int Fly_InfinitHeart = 12;
inline constexpr int Fly_Ticket = 13;
inline constexpr int Fly_Charater = 14;
inline constexpr int Fly_Flower = 15;

// Item names.
inline constexpr char StringItemCustomer[] = "customer";
inline constexpr char StringItemAdd30s[] = "timeitem";
inline constexpr char StringItemBurnProofer[] = "countitem0";
inline constexpr char StringItemx2Coin[] = "countitem1";
inline constexpr char StringItemCrazyCombo[] = "countitem2";
inline constexpr char StringItemInstaCook[] = "countitem3";
inline constexpr char StringItemAutoServe[] = "countitem4";
inline constexpr char StringItemSecondChange[] = "second";
inline constexpr char StringItemCandyRain[] = "candy";
inline constexpr char StringItemTicket[] = "FreeSpin";
inline constexpr char StringInfinityHeart[] = "timeunlimitheart";

// Kinds of avatar, and the style of name that the battle pass gives.
inline constexpr char AvatarNewYear[] = "battle_pass_new_year";
inline constexpr char AvatarFB[] = "facebook";
inline constexpr char NameGolden[] = "golden_shinny";

// Scene names, or the part that all scenes of a kind share.
inline constexpr char RestaurantScene[] = "Restaurent";
inline constexpr char SelectMapScene[] = "selectmap";
inline constexpr char SplashScene[] = "splash";

// The clips of a figure.
inline constexpr char AnimCharHappyIdle[] = "happy-idle";
inline constexpr char AnimCharHappyIdle2[] = "happy-idle2";
inline constexpr char AnimCharIntro[] = "happy-intro";
inline constexpr char AnimCharHappyValentine[] = "happy-valentine";
inline constexpr char AnimCharSadIdle[] = "sad-idle";
inline constexpr char AnimCharSadIntro[] = "sad-intro";
inline constexpr char AnimCharSplash[] = "splash_anim";
inline constexpr char AnimCharSplash2[] = "splash-anim2";

/// One tick of a countdown.
inline constexpr std::chrono::seconds o{1};

/// The slot of an item name from "customer" to "candy"; -1 for any other text, the ticket's name included.
int SwapIndex(std::string_view name);

}  // namespace zaffrin::StringData
