#pragma once

#include "engine/engine.h"

namespace zaffrin {

class DailySpin;

/// The popup for a player without spin tickets: one for an ad, a few times a day, some for gems, or a bought bundle.
class GetMoreTicket : public engine::Component {
  ENGINE_COMPONENT(GetMoreTicket);

  void BuyTicketAds();
  void BuyTicketGem();
  void BuyIap();
  void ClosePopup();

 private:
  void OnEnable() override;
  /// Closes the popup; tickets that were just granted fly to the machine.
  void Leave(bool granted);
  int GemPrice() const;

  engine::Ref<engine::Node> btnAds;
  engine::Ref<engine::Node> iconIap;
  engine::Ref<engine::Text> txtGem;
  engine::Ref<engine::Node> timer;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Text> txtCountGem;
  engine::Ref<DailySpin> dailyspin;
};

}  // namespace zaffrin
