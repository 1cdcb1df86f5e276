/*
 * Sells four gem packs through Purchase, and doubles the first one bought while the saved
 * double-gem day runs. Showing the popup picks the normal or the doubled page and starts a
 * countdown that falls back to the normal page when the offer ends. ShowPage sets the multiplier
 * together with the labels, and a completed purchase grants by that same multiplier.
 */
#include "services/top_up/gem_top_up.h"

#include "core/audio/audio_controller.h"
#include "core/popups/popup_stack.h"
#include "core/rewards/grant.h"
#include "core/rewards/scene_hub.h"
#include "core/save/user_data.h"
#include "services/purchases/purchases.h"
#include "services/top_up/spend_gems.h"

namespace zaffrin {
namespace {

struct Pack {
  int gems;
  int icons;
};
constexpr Pack kPacks[] = {{250, 10}, {500, 15}, {1450, 15}, {7500, 15}};

}  // namespace

ENGINE_DESCRIBE(GetMoreSpoon) {
  FIELD(placement_);
  FIELD(objNormal);
  FIELD(Objx2);
  FIELD(txtTime);
  FIELD(amounts_);
  FIELD(doubleMarks_);
  HANDLER(Open);
  HANDLER(Close);
  HANDLER(Buy1);
  HANDLER(Buy2);
  HANDLER(Buy3);
  HANDLER(Buy4);
}

bool DoubleGemsOnOffer() {
  const DataX2Gem& day = User().eventData.dataX2Gem;
  // The offer lies between startTime and endTime, and buyX2Gem ends it early.
  return !day.buyX2Gem && !IsAhead(day.startTime) && IsAhead(day.endTime);
}

void GetMoreSpoon::Open() { PopupStack::instance->Open(node()); }

void GetMoreSpoon::Close() { PopupStack::instance->Close(node()); }

void GetMoreSpoon::OnEnable() {
  ShowPage(DoubleGemsOnOffer());
  StartRoutine(RunTimeEvent());
}

engine::Routine GetMoreSpoon::RunTimeEvent() {
  // The offer is checked again each second, so a purchase that sets buyX2Gem ends the loop as well
  // as the clock does.
  while (DoubleGemsOnOffer()) {
    txtTime->SetText(EventCountdownText(TimeLeft(User().eventData.dataX2Gem.endTime)));
    co_await engine::RealSeconds(1);
  }
  ShowPage(false);
}

void GetMoreSpoon::ShowPage(bool doubled) {
  index_Gem = doubled ? 2 : 1;
  Objx2->SetActive(doubled);
  objNormal->SetActive(!doubled);
  for (const auto& mark : doubleMarks_) mark->SetActive(doubled);
  // On the doubled page the pack of 1450 reads 2900.
  for (int i = 0; const Pack& pack : kPacks) amounts_.at(i++)->SetNumber(pack.gems * index_Gem);
}

void GetMoreSpoon::Buy(int pack) {
  AudioController::instance->ClickButton();
  const Pack& bought = kPacks[pack];
  Purchase(fmt::format("gems_{}", bought.gems), Guard([this, bought] {
             // The grant must come before Buyx2GemSuccess, whose ShowPage(false) puts index_Gem
             // back to 1.
             Grant({StringData::ItemGem, bought.gems * index_Gem}, {.placement = placement_, .icons = bought.icons});
             ReportGemBalance();
             if (index_Gem > 1) Buyx2GemSuccess();
             Close();
           }));
}

void GetMoreSpoon::Buyx2GemSuccess() {
  User().eventData.dataX2Gem.buyX2Gem = true;
  ShowPage(false);
  if (SceneHub::current) SceneHub::current->ShowOffersChanged();
}

}  // namespace zaffrin
