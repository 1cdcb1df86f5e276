#pragma once

#include <string>
#include <vector>

#include "level/customers/order_bubble.h"

namespace zaffrin {

struct BaseCustomer;

/// An ordered dish that has not been served yet.
struct ListIDFoodRenderChar {
  std::string id;
  int place = 0;  ///< In the bubble.
};

/// A customer's figure, reused for every visit of a level. It walks to a spot, shows its order and waits. Each dish
/// takes a second to eat and gives some patience back; after the last it likes, tips and leaves happy. Out of patience,
/// it leaves angry.
class CharcterOder : public LevelPart {
  ENGINE_COMPONENT(CharcterOder);

  /// Becomes a customer of that kind, with the bonuses of the level to which the player has raised it.
  void CallStart(const BaseCustomer& kind, int customerLevel);
  /// Walks in with an order of indexes into the menu.
  void Init(const std::vector<int>& idFood, engine::Node& pos);
  /// Stands at the spot at once, with a share of full patience.
  void InitTuotial(const std::vector<int>& idFood, engine::Node& pos, float fillAmountChar);

  bool CheckListFood(std::string_view dish) const;
  /// Takes a dish that it is waiting for, and flies its picture to the bubble.
  void EatFood(std::string_view idFood, FoodRender& foodRender, bool isItem);
  void EatCandy();
  /// A cupcake is on its way, so it asks for no other until it has eaten it.
  void AwaitCupcake() { EatCupcake = true; }
  void EndEatCupcake();
  /// The second chance: full patience, running again.
  void ChangeTimeWait();

  /// Leaves if the order is finished, or if it no longer can be.
  void EndHappy();
  /// Leaves without the rest of the order.
  void OutEndTime();

  const std::vector<ListIDFoodRenderChar>& listFood() const { return listFood_; }
  /// Seconds of patience left.
  float timeWait() const { return timeWait_; }
  float Patience() const { return timeWait_ / timeWaitOri; }
  /// Neither walking nor eating.
  bool IsStandingIdle() const { return anim->Current() == "idle" || anim->Current() == "angry"; }
  OrderBubble& bubble() const { return *objFood; }

  int id = 0;  ///< Its kind.

 private:
  /// What holds for one visit.
  struct Visit {
    engine::Ref<engine::Node> posMove;
    int countIdFood = 0;  // dishes not yet eaten up
    int valueTip = 0;
    bool isCoolDown = false;  // patience is running down
    bool isDecrease = false;  // counted as done
    bool thanked = false;     // has given its like and its tip
    bool leaving = false;
  };

  void OnUpdate() override;

  void BeginVisit(const std::vector<int>& idFood, engine::Node& pos, int tipBonus);
  void WalkTo(engine::Vec2 target, float distance, std::string_view clip, engine::Action arrived);
  void Arrive();
  void ShowOrder();
  void AskForAutoServing();

  void SetTimeWait(float seconds);
  void Fret();
  void RunOutOfPatience();

  engine::Routine EndMoveFood(int place, bool isItem);
  void Thank();
  void CountAsDone();
  void WalkOut(std::string_view clip);

  engine::Ref<engine::Animator> anim;  // the body
  engine::Ref<OrderBubble> objFood;
  engine::SoundClip audiOder;
  std::vector<engine::SoundClip> audioSayHi;  // shared out by kind
  engine::SoundClip audioImpatient;

  float timeWaitOri = 1;
  float timeWait_ = 1;
  int tipBonus_ = 0;  // percent
  /// Has asked for an automatic cupcake, on this visit or an earlier one, and not eaten one since.
  bool EatCupcake = false;
  std::vector<ListIDFoodRenderChar> listFood_;
  Visit visit_;
};

}  // namespace zaffrin
