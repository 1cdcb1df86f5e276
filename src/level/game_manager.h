#pragma once

#include <array>
#include <string>

#include "core/tables/string_data.h"
#include "engine/engine.h"
#include "level/level_hud.h"
#include "level/setup/level_choice.h"
#include "level/stations/station_host.h"

namespace zaffrin {

class Boosters;
class Combo;
class Crowd;
class Goal;
class KitchenManager;
class LevelClock;
class LevelEffects;
class Referee;
class Spawner;
class Treats;
class Tutor;
class UIControl;

/// What is counted during a level, for its results.
struct LevelTally {
  int countcandy = 0;
  int countcupcake = 0;
  int countSecond = 0;
  int countTimeItem = 0;
  int countCustomer = 0;  ///< Battle-pass experience.
  int countCombo5Tournament = 0;
  int countDishTournament = 0;
  int countLikeTournament = 0;
};

/// The controller of a level scene. It sets the level up and starts it, and is the one door through which stations and
/// the HUD reach it. The rules themselves are in its parts, which are components of the same node.
class GameManager : public engine::Component, public StationHost, public LevelChoice, public LevelTally {
  ENGINE_COMPONENT(GameManager);

  using BoosterFlags = std::array<int, StringData::kBoosters>;

  static inline engine::Ref<GameManager> instance;

  // For the stations.
  bool Eat(const std::string& id, FoodRender& foodRender, int value, bool isItem) override;
  bool IsWanted(std::string_view id) const override;
  bool CheckType2(TypeLevel2 level2, engine::Node& trs) override;
  void ChangeTrash(engine::Node* trs, bool isItem, int countTra) override;
  bool IsBoosterOn(Booster booster) const override { return listBoots[static_cast<int>(booster)] == 1; }
  TypeLevel2 Rule() const override { return baseMap->typeLevel2; }
  bool IsPlaying() const override;
  bool MarkSeen(const std::string& id) override;
  std::vector<engine::Rect> Orders() const override;

  // How the level stands.
  int curTarget() const;
  /// The sum of the level's combo bonuses, whatever its goal.
  int curValueCombo() const;
  /// The seconds left, or the customers not yet done.
  int countValueViewT1() const;
  /// Why the rescue was last offered.
  FailReason indexEndGame() const;
  /// A win is final: no breach, hint, pause or offer follows it.
  bool IsWon() const;

  // The rescues: three customers or one, 30 seconds or 10. The offer itself resumes the game.
  void AddCusTomer();
  void AddCusTomerAds();
  void AddTime();
  void AddTimeAds();
  /// Repairs what broke the rule, and resumes the game.
  void SeconChance(TypeLevel2 rule);

  /// Applies and takes from the stock the boosters ticked in `listBootOnPause`.
  void ClosePause();
  /// Starts the candy. The caller takes it from the stock.
  void Candy();
  /// Takes a cupcake from the stock for the neediest customer, if anyone is waiting.
  void CupCake();
  /// Flies the icon of a `StringData::Fly_` number, only for show.
  void CreateItemFly(engine::Vec2 trs1, engine::Vec2 trs2, int index, bool iswait);

  // The back stack is the scene's `PopupStack`. With nothing open, the back key opens the pause menu.
  void OpenPopup(engine::Node& animPopup);
  void ClosePopup();
  void BackBt();

  int indexUpgrade = 0;          ///< Which restaurant of its world the scene is, from 0.
  bool isChangeNewOpen = false;  ///< A station has been shown off as new.
  /// 1 for each booster that is on. It is the hand-over's own list, which the results read.
  BoosterFlags& listBoots = DataPlayScenes->listBoots;
  BoosterFlags listBootOnPause{};

  engine::Ref<KitchenManager> kitchenManager;
  engine::Ref<UIControl> uIControl;

  engine::Ref<Crowd> crowd;
  engine::Ref<LevelClock> clock;
  engine::Ref<Spawner> spawner;
  engine::Ref<Goal> goal;
  engine::Ref<Combo> combo;
  engine::Ref<Referee> referee;
  engine::Ref<Boosters> boosters;
  engine::Ref<Treats> treats;
  engine::Ref<LevelEffects> effects;
  engine::Ref<Tutor> tutor;

 private:
  void OnBound() override;
  void OnCreate() override;
  void OnStart() override;

  /// Gives up a level that does not exist, before it has cost anything.
  void ReturnToMap();
  void Rescue(int amount, TypeLevel1 limit);
};

}  // namespace zaffrin
