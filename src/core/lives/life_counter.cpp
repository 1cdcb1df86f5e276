/*
 * Redraws the lives display only when something that it depends on has changed. Each frame gathers
 * those inputs and compares them with the ones last shown; the second is among them, so the
 * countdown moves once a second.
 */
#include "core/lives/life_counter.h"

#include "core/lives/lives.h"
#include "core/save/user_data.h"

namespace zaffrin {

ENGINE_DESCRIBE(LifeCounter) {
  FIELD(imgLife);
  OPTIONAL(btnAddHeart);
  FIELD(sprLifeNormal);
  FIELD(sprLifeEvent);
  FIELD(txtLife);
  FIELD(txtTime);
  FIELD(heartNormal);
  FIELD(heartInfinity);
}

void LifeCounter::OnUpdate() {
  const long long second = std::chrono::ceil<std::chrono::seconds>(Now()).time_since_epoch().count();
  const PublicData& player = Player();
  const auto inputs =
      std::tie(second, User().useHeartEvent, player.heart, player.staminaEvent.stamina, player.timeunlimitheart);
  if (inputs == shown_) return;
  Show();
  // `inputs` holds references, and Show may add arrived lives to the save. Copying it afterwards
  // records the values as displayed and spares a second redraw.
  shown_ = inputs;
}

void LifeCounter::Show() {
  const bool unlimited = Lives::Unlimited();
  const bool full = Lives::Full();
  heartInfinity->SetActive(unlimited);
  heartNormal->SetActive(!unlimited);
  if (btnAddHeart) btnAddHeart->SetActive(!full);
  imgLife->SetSprite(User().useHeartEvent ? sprLifeEvent : sprLifeNormal);
  txtLife->SetNumber(Lives::Count());
  // Unlimited hearts also count as full, so they are excluded here to show their time left.
  if (full && !unlimited) return txtTime->SetKey("full");
  txtTime->SetText(MinutesText(unlimited ? TimeLeft(Player().timeunlimitheart) : Lives::UntilNext()));
}

}  // namespace zaffrin
