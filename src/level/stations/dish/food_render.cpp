/*
 * Draws a dish as a stack of layers and carries it from the pool through its states and back. Init
 * resets a pooled visual, and Show dresses it for a state and starts that state's clip. A move
 * takes it off its station, flies it to an order or the trash, and ends in DePool. The clip events
 * run the cleaning callback, and hide or return the button that serves as a tool.
 */
#include "level/stations/dish/food_render.h"

#include "core/tables/base_data_all.h"
#include "level/stations/dish/flight_curve.h"
#include "level/stations/kitchen_manager.h"
#include "level/stations/widgets/trash_bin.h"

namespace zaffrin {
namespace {

constexpr float kFlightSeconds = 0.45f;
// Shorter than the flight, so that the final size is reached before arrival.
constexpr float kResizeSeconds = 0.43f;
constexpr float kCarrierWaitSeconds = 0.6f;
constexpr float kTrashSeconds = 0.3f;
constexpr float kScaleInTrash = 0.35f;

/// What a state adds to the names of pictures, by `DishState`.
constexpr std::string_view kStateNames[] = {"raw", "cooked", "burnt", "", "dirty", "dirty", "raw"};

}  // namespace

ENGINE_DESCRIBE(FoodRender) {
  FIELD(layers_);
  FIELD(anim);
  FIELD(smoke_);
  FIELD(cleaningKit_);
  FIELD(flightSound_);
  FIELD(rawTint_);
  FIELD(burntTint_);
  OPTIONAL(scaleOnUi);
  HANDLER(EndAnimClean);
  HANDLER(StartAnimJalebi);
  HANDLER(EndAnimJalebi);
}

void FoodRender::Init(KitchenManager& kitchen, const std::string& id) {
  kitchen_ = &kitchen;
  nameId = id;
  cleaned = nullptr;
  addOnToKitchenFire = nullptr;
  node().SetPosition({});
  node().SetScale(1);
  node().SetRotation(0);
  Show(DishState::kPlaced);
}

void FoodRender::Show(DishState state) {
  // The next clip replaces the one whose end would bring the tool back, so it is returned here
  // first.
  EndAnimJalebi();
  Dress(state);
  smoke_->SetActive(state == DishState::kBurnt);
  for (const auto& tool : cleaningKit_) tool->SetActive(false);
  anim->Play(fmt::format("anim{}", static_cast<int>(state)));
}

void FoodRender::Dress(DishState state) {
  const std::string_view name = kStateNames[static_cast<int>(state)];
  const std::vector<DishLayer> layers = kitchen_->art.Stack(nameId, name, kitchen_->equipment(), kitchen_->rise);
  const bool spoilt = name == "burnt" || name == "dirty";
  const engine::Color stand_in = spoilt ? burntTint_ : name == "raw" ? rawTint_ : engine::Color{};
  while (layers_->ChildCount() < std::ssize(layers)) layers_->Child(0).Copy(*layers_);
  for (int i = 0; i < layers_->ChildCount(); ++i) {
    engine::Node& layer = layers_->Child(i);
    // Layers are added but not removed, so a visual that once had three hides the third when its
    // dish has two.
    layer.SetActive(i < std::ssize(layers));
    if (!layer.activeSelf()) continue;
    layer.Get<engine::Image>()->SetSprite(layers[i].picture);
    layer.SetPosition({0, layers[i].lift});
    layer.SetTint(layers[i].showsState ? engine::Color{} : stand_in);
  }
}

void FoodRender::DePool() {
  EndAnimJalebi();
  node().CancelTweens();
  BaseDataAll::instance->DePool(node());
}

void FoodRender::TakeOff() {
  node().SetParent(*kitchen_->effects, /*keep_world=*/true);
  anim->Stop();
}

void FoodRender::Fly(engine::Node& flier, engine::Node& trs, engine::Ease ease, engine::Action arrived) {
  engine::PlaySound(flightSound_);
  // The absolute value keeps the dish from being flipped when the place is mirrored by a negative
  // scale.
  Animate(flier, kResizeSeconds).ScaleTo(std::abs(trs.scale().y) * scaleOnUi);
  Animate(flier, kFlightSeconds)
      .Along(FlightCurve(flier.WorldPosition(), trs.WorldPosition()))
      .Eased(ease)
      .Then(std::move(arrived));
}

void FoodRender::MoveToOder(engine::Node& trs, engine::Action arrived) {
  TakeOff();
  Fly(node(), trs, engine::Ease::kOutQuad, [this, arrived] {
    DePool();
    // The visual is back in the pool by now, so the callback must not rely on it.
    arrived();
  });
}

void FoodRender::MoveToOderItem(engine::Node& trs, engine::Action arrived) {
  TakeOff();
  const engine::Ref<engine::Node> carrier = &BaseDataAll::instance->Pool(*kitchen_->autoObj, *kitchen_->effects);
  // A carrier from the pool may still have the size at which its last flight ended.
  carrier->SetScale(1);
  carrier->SetWorldPosition(WorldPosition());
  node().SetParent(*carrier, /*keep_world=*/true);

  const auto deliver = [this, carrier, arrived] {
    // Otherwise the carrier would go back to the pool with the dish under it.
    node().SetParent(*kitchen_->effects);
    DePool();
    BaseDataAll::instance->DePool(*carrier);
    arrived();
  };
  CallAfter(kCarrierWaitSeconds, [this, carrier, deliver, place = engine::Ref<engine::Node>(&trs)] {
    Fly(*carrier, *place, engine::Ease::kLinear, deliver);
  });
}

void FoodRender::MoveToTrash() {
  TakeOff();
  Animate(kTrashSeconds)
      .MoveTo(kitchen_->trash->WorldPosition())
      .ScaleTo(kScaleInTrash)
      .Eased(engine::Ease::kInQuad)
      .Then([this] { DePool(); });
}

void FoodRender::EndAnimClean() {
  // Cleared before it runs, so that a repeated event does nothing and the callback may set the
  // next one.
  if (const engine::Action done = std::exchange(cleaned, nullptr)) done();
}

void FoodRender::StartAnimJalebi() {
  if (!addOnToKitchenFire || !addOnToKitchenFire->activeSelf()) return;
  if (kitchen_->host().IsBoosterOn(Booster::kInstantCook)) return;
  // Records that this visual hid the button, so that EndAnimJalebi does not bring back one hidden
  // by something else.
  toolInUse_ = true;
  addOnToKitchenFire->SetActive(false);
}

void FoodRender::EndAnimJalebi() {
  if (std::exchange(toolInUse_, false)) addOnToKitchenFire->SetActive(true);
}

}  // namespace zaffrin
