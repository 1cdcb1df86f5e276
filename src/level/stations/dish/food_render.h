#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

class KitchenManager;

/// A state of a dish visual. Each plays the clip "anim" and its number.
enum class DishState { kRaw, kCooked, kBurnt, kPlaced, kDirty, kCleaning, kPrepared };

/// The visual of a dish on a station, in an order bubble or in flight: the layers of its parts, each at the look of its
/// upgrade level. `KitchenManager::MakeDish` takes one from the pool, and whoever holds it last puts it back.
class FoodRender : public engine::Component {
  ENGINE_COMPONENT(FoodRender);

  void Init(KitchenManager& kitchen, const std::string& id);
  void Show(DishState state);
  /// Does nothing to a visual that is in the pool already.
  void DePool();

  /// Flies to the place `trs` in an order bubble, goes back to the pool and calls `arrived`.
  void MoveToOder(engine::Node& trs, engine::Action arrived);
  /// The same for auto serving: a carrier picks the dish up, and sets off a moment later.
  void MoveToOderItem(engine::Node& trs, engine::Action arrived);
  /// Flies to the trash bin and goes back to the pool.
  void MoveToTrash();
  /// Shows that nobody wants it.
  void Refuse() { anim->Play("refused"); }
  /// Burnt food, tapped once: a hand over it shows the second tap that throws it away.
  void AskSecondTap() { anim->Play("second_tap"); }

  // Clip events.
  void EndAnimClean();
  void StartAnimJalebi();
  void EndAnimJalebi();

  std::string nameId;
  /// Runs when the cleaning clip has ended.
  engine::Action cleaned;
  /// An ingredient button that is also the cook's tool: it leaves its place while the food is poured.
  engine::Ref<engine::Node> addOnToKitchenFire;

 private:
  void Dress(DishState state);
  void TakeOff();
  void Fly(engine::Node& flier, engine::Node& trs, engine::Ease ease, engine::Action arrived);

  engine::Ref<engine::Node> layers_;  // its first child is copied when more are needed
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Node> smoke_;
  std::vector<engine::Ref<engine::Node>> cleaningKit_;  // shown by the clips that need it
  engine::SoundClip flightSound_;
  // For layers whose raw or burnt state is not drawn.
  engine::Color rawTint_;
  engine::Color burntTint_;
  float scaleOnUi = 1;

  engine::Ref<KitchenManager> kitchen_;
  bool toolInUse_ = false;
};

}  // namespace zaffrin
