/*
 * Draws the rows of a board and fills a scrolling list with them. `Fill` hands one standing to a
 * row's `SwapRank`, which keeps it in `standing_` and draws the row from it. `LoadAva` draws the
 * portrait and its frame from that stored copy, at the end of `SwapRank` and again when the row is
 * enabled. Rows are reused, so a choice such as medal or no medal sets the widget in both cases.
 */
#include "offers/boards/rank.h"

#include "core/save/user_data.h"
#include "core/tables/base_data_all.h"
#include "core/tables/string_data.h"
#include "core/text/custom_localization.h"
#include "engine/widgets/scroll_view.h"
#include "map/settings/avatar_view.h"

namespace zaffrin {
namespace {

constexpr int kMedals = 3;
// Indexes into `sprKhung`, following the medal frames at 0 to 2.
constexpr int kPlainFrame = 3;
constexpr int kSpecialFrame = 4;
constexpr int kShiningNameCut = 18;
constexpr int kFirstCityLevels = 115;
constexpr int kLaterCityLevels = 120;
constexpr double kSecondsPerRow = 0.01;

/// A name of at least `length` characters is cut there, and gets an ellipsis. It is kept to one line.
std::string CutName(std::string_view name, int length) {
  std::string cut;
  int characters = 0;
  for (const unsigned char byte : name) {
    // UTF-8 continuation bytes are copied but not counted, so a cut never splits a character. With
    // a length of 18, a name of 17 stays whole, one of 18 is kept whole and gets the dots, and one
    // of 19 loses its last character.
    if ((byte & 0xc0) != 0x80 && ++characters > length) break;
    cut += byte < ' ' ? ' ' : byte;
  }
  return characters >= length ? cut + "..." : cut;
}

std::string CityText(int levelMax) {
  const bool first = levelMax <= kFirstCityLevels;
  // The first city has 115 levels and each later one 120. Level 115 gives city 0, level 115; 116
  // gives city 1, level 1; 235 gives city 1, level 120; and 236 gives city 2, level 1.
  const int beyond = first ? 0 : levelMax - kFirstCityLevels - 1;
  const int world = first ? 0 : beyond / kLaterCityLevels + 1;
  if (world >= User().max_index_world) return "NewCity - 0";
  return fmt::format("{} - {}", CustomLocalization::Localize(Tables().NameCity[world]),
                     first ? levelMax : beyond % kLaterCityLevels + 1);
}

/// Only two letters are looked up, so a country code can never reach another picture.
engine::Sprite FlagOf(const std::string& sheet, std::string country) {
  for (char& letter : country) letter = std::tolower(static_cast<unsigned char>(letter));
  const bool isCode = country.size() == 2 && std::ranges::all_of(country, [](char c) { return c >= 'a' && c <= 'z'; });
  const engine::Sprite flag{sheet + "/" + country};
  return isCode && Exists(flag) ? flag : engine::Sprite{sheet + "/nocountry"};
}

}  // namespace

Standing Standing::Own(int place, int score, engine::Sprite scoreIcon, std::string country) {
  const PublicData& own = Player();
  return {{.user_id = own.userID, .user_name = own.playerName, .country = std::move(country), .avatar = own.newAvatar},
          place,
          score,
          std::move(scoreIcon),
          own.levelMax};
}

ENGINE_DESCRIBE(Rank) {
  FIELD(imgRank);
  FIELD(txtRank);
  FIELD(avatar_);
  FIELD(imgKhungAva);
  FIELD(imgFlag);
  FIELD(txtName);
  FIELD(shine_);
  OPTIONAL(txtCity);
  OPTIONAL(imgDeviceType);
  FIELD(imgTypeRank);
  FIELD(txtScore_);
  FIELD(sprRank);
  FIELD(sprKhung);
  FIELD(sprDevice);
  FIELD(sprFlag);
  FIELD(shiningName_);
  FIELD(nameCut_);
}

void Rank::SwapRank(Standing standing) {
  standing_ = std::move(standing);
  // These names refer into `standing_`, not to the moved-from argument.
  const auto& [player, place, score, scoreIcon, levelMax, os] = standing_;
  const bool medal = place >= 1 && place <= kMedals;
  imgRank->SetSprite(medal ? sprRank.at(place - 1) : engine::Sprite{});
  txtRank->SetText(medal ? "" : place >= 1 ? std::to_string(place) : "-");

  const bool shines = medal || player.avatar.name == StringData::NameGolden;
  txtName->SetText(CutName(player.user_name, shines ? kShiningNameCut : nameCut_));
  txtName->SetColor(shines ? shiningName_ : engine::Color{});
  shine_->SetActive(shines);

  imgFlag->SetSprite(FlagOf(sprFlag, player.country));
  if (txtCity) txtCity->SetText(CityText(levelMax));
  if (imgDeviceType) imgDeviceType->SetSprite(sprDevice.at(os == "Android" ? 0 : 1));
  imgTypeRank->SetSprite(scoreIcon);
  txtScore_->SetNumber(score);
  LoadAva();
}

void Rank::LoadAva() {
  // A copy, because the type is changed for display while `standing_` keeps what it was given.
  Avatar avatar = standing_.player.avatar;
  // On a board the icon alone chooses between a customer's portrait and the player's photo.
  if (avatar.type != StringData::AvatarNewYear) avatar.type = avatar.icon > 0 ? "" : StringData::AvatarFB;
  avatar_->Show(avatar, standing_.player.user_id);
  const int place = standing_.place;
  // A non-zero `board` wins over the place. Otherwise place 2 takes frame 1, and place 4 or no
  // place takes the plain frame.
  imgKhungAva->SetSprite(sprKhung.at(avatar.board != 0                ? kSpecialFrame
                                     : place >= 1 && place <= kMedals ? place - 1
                                                                      : kPlainFrame));
}

ENGINE_DESCRIBE(RankList) {
  FIELD(rankClone);
  FIELD(content);
  FIELD(nobody_);
}

engine::Routine RankList::Fill(std::vector<Standing> standings) {
  nobody_->SetActive(standings.empty());
  // Hiding all rows first keeps leftovers of a longer, earlier board out of sight.
  for (const auto& row : content->Children()) row->SetActive(false);
  for (int i = 0; i < std::ssize(standings); ++i) {
    // Existing children are used up before `rankClone` is copied: with 10 children and 12
    // standings, the last two rows are new.
    engine::Node& row = i < content->ChildCount() ? content->Child(i) : rankClone->node().Copy(*content);
    // The row is filled while still hidden, so its former player does not show.
    row.Get<Rank>()->SwapRank(standings[i]);
    row.SetActive(true);
    co_await engine::Seconds(kSecondsPerRow);
  }
  content->GetInParents<engine::ScrollView>()->SetNormalized(0);
}

}  // namespace zaffrin
