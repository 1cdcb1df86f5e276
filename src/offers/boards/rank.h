#pragma once

#include <optional>

#include "engine/engine.h"
#include "services/link/answer.h"

namespace zaffrin {

class AvatarView;

/// One player's line on a board. Most of it comes from the server.
struct Standing {
  BoardPlayer player;
  int place = 0;  ///< From 1; anything less is unranked.
  int score = 0;
  engine::Sprite scoreIcon;
  int levelMax = 0;
  std::string os;

  /// The line of this game's own player.
  static Standing Own(int place, int score, engine::Sprite scoreIcon, std::string country);
};

/// A row of a leaderboard or of a tournament's board. A tournament's rows have no city and no device.
class Rank : public engine::Component {
  ENGINE_COMPONENT(Rank);

  void SwapRank(Standing standing);

 private:
  void OnEnable() override { LoadAva(); }
  void LoadAva();

  engine::Ref<engine::Image> imgRank;
  engine::Ref<engine::Text> txtRank;
  engine::Ref<AvatarView> avatar_;
  engine::Ref<engine::Image> imgKhungAva;
  engine::Ref<engine::Image> imgFlag;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Node> shine_;
  engine::Ref<engine::Text> txtCity;
  engine::Ref<engine::Image> imgDeviceType;
  engine::Ref<engine::Image> imgTypeRank;
  engine::Ref<engine::Text> txtScore_;
  std::vector<engine::Sprite> sprRank;
  std::vector<engine::Sprite> sprKhung;   ///< The three places', the plain one and the special one.
  std::vector<engine::Sprite> sprDevice;  ///< Android, and any other.
  std::string sprFlag;                    ///< The sheet of flags, named by country code.
  engine::Color shiningName_;
  int nameCut_ = 0;

  Standing standing_;
};

/// A scrolling board, whose rows are made as they are needed and then reused.
class RankList : public engine::Component {
  ENGINE_COMPONENT(RankList);

  /// Fills a row at a time, so that a long board does not stall a frame.
  engine::Routine Fill(std::vector<Standing> standings);

 private:
  engine::Ref<Rank> rankClone;
  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> nobody_;
};

}  // namespace zaffrin
