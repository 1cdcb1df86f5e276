/*
 * Shows one of three pages in a shared popup. Each entry method selects its page and fills its
 * texts before calling Show. The almost-full page also keeps an action, which Collect runs when
 * the player confirms.
 */
#include "progression/cupcake_factory/cupcake_open.h"

#include "core/popups/popup_stack.h"
#include "core/text/custom_localization.h"
#include "core/text/text_table.h"
#include "progression/cupcake_factory/factory_rules.h"

namespace zaffrin {
namespace {

/// The texts of the full pages name the limit as "25".
constexpr char kLimitMark[] = "25";

// With a store limit of 40, each "25" in the localized text becomes "40".
std::string WithLimit(std::string_view key) {
  return ReplaceAll(CustomLocalization::Localize(key), kLimitMark, std::to_string(StoreLimit(FactoryLevel())));
}

}  // namespace

ENGINE_DESCRIBE(CupcakeOpen) {
  INHERIT(InfoPopup);
  FIELD(lockobj);
  FIELD(full);
  FIELD(ganfull);
  FIELD(txt);
  FIELD(txtFull);
  FIELD(txtganFull);
  HANDLER(Collect);
}

void CupcakeOpen::ShowPage(engine::Node& page) {
  for (const auto& each : {lockobj, full, ganfull}) each->SetActive(each.get() == &page);
}

void CupcakeOpen::InitLock(std::vector<int> ab) {
  ShowPage(*lockobj);
  Show(std::move(ab));
}

void CupcakeOpen::Full() {
  ShowPage(*full);
  txtFull->SetText(WithLimit("cupcake_open"));
  Show({});
}

void CupcakeOpen::ganFull(engine::Action _action) {
  objlas = std::move(_action);
  ShowPage(*ganfull);
  txt->SetText(Count(CupcakeStock(), StoreLimit(FactoryLevel())));
  txtganFull->SetText(WithLimit("cupcake_ganfull"));
  Show({});
}

void CupcakeOpen::Collect() {
  // The action is moved out before it runs, so a second confirm finds nothing to do and cannot
  // fill the store twice.
  if (const engine::Action action = std::exchange(objlas, {})) action();
  Close();
}

}  // namespace zaffrin
