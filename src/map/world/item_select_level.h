#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace zaffrin {

/// One level on a map: its number, a marker for the tiers won, and a token while it still holds a key or a ticket.
class ItemSelectLevel : public engine::Component {
  ENGINE_COMPONENT(ItemSelectLevel);

  /// Shows a level of the selected world. With `pos` the node first flies to its place from there.
  void Init(int _level, std::optional<engine::Vec2> pos = {});
  /// Shows a level of an event in which the player has reached `current`. Only that one takes taps.
  void InitEvent(int _level, int current, bool twoDigits);
  /// Redraws the number and the marker from the save.
  void InitBecame();
  /// For the playing event: puts its tile in place of the marker if this is the level that it asks for.
  void ChangeTile();
  /// Takes an event's tile away.
  void ChangeTile2();
  /// Whether the playing event asks for this level.
  bool CheckLevelEvent() const;
  /// Whether the level still counts for the weekly jackpot spin or sugar deluxe.
  bool CheckEvent() const;

  void PlayCur() { anim->Play("cur"); }
  void Blink() { anim->Play("hight"); }
  /// False when there is no token.
  bool BlinkToken();
  bool TakesTaps() const { return btnmileStone->interactable(); }

  void ClickMe();
  void EndAnim();
  void EndAnimInit();

  int level = 0;

 private:
  int Tier() const;
  /// Whether this level's new tier has yet to be shown off. It says so only once.
  bool TakeJustWon() const;
  void ShowMarker(std::string_view state);
  void ShowTier();
  void ShowEventTile();
  void FlyFrom(engine::Vec2 start);
  void CreateToken();
  void OpenWorldLevel();

  engine::Ref<engine::Text> txtLvel;
  engine::Ref<engine::Node> tile4;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Animator> mileStone;
  engine::Ref<engine::Button> btnmileStone;
  int foodCourtRes = 0;

  engine::Ref<engine::Animator> animKey;
};

/// Tells a node that its marker has finished showing a tier.
class MileStone : public engine::Component {
  ENGINE_COMPONENT(MileStone);

  void End();
};

/// A level's marker away from the map, as the info popups show it.
class mileStoneControl : public engine::Component {
  ENGINE_COMPONENT(mileStoneControl);

  /// A `level` of -1 shows no number.
  void Init(int level, std::string_view animName, bool iskey);

 private:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Node> Key;
};

}  // namespace zaffrin
