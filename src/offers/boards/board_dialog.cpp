/*
 * Takes a board popup from its opening to its request: a loading page, a short wait, a name if the
 * player has none, and then the call to the server.
 */
#include "offers/boards/board_dialog.h"

#include "core/popups/popup_stack.h"
#include "core/save/user_data.h"
#include "platform/settings.h"

namespace zaffrin {
namespace {

constexpr double kNameCheckDelay = 0.5;

}  // namespace

ENGINE_DESCRIBE(BoardDialog) {
  FIELD(pages_);
  FIELD(popupLoading);
  FIELD(popupDisplayName);
  FIELD(inputFieldName);
  HANDLER(OKName);
}

void BoardDialog::OnEnable() {
  ShowPage(*popupLoading);
  // Drops a check left from an earlier opening, so that only one runs.
  CancelAllCalls();
  CallAfter(kNameCheckDelay, [this] { CheckNameUser(); });
}

void BoardDialog::CheckNameUser() {
  // The popup may have been closed during the wait.
  if (!PopupStack::instance->IsOpen(node())) return;
  Player().playerName.empty() ? ShowPage(*popupDisplayName) : Ask();
}

void BoardDialog::OKName() {
  Player().playerName = inputFieldName->value();
  Ask();
}

void BoardDialog::Ask() {
  ShowPage(*popupLoading);
  LoadDataServer::instance->data_load = mode_;
  StartRoutine(LoadDataServer::instance->LoadData(this));
}

void BoardDialog::CloseRank() { PopupStack::instance->Close(node()); }

void BoardDialog::ShowPage(const engine::Node& page) {
  // Pages are matched by address, so a page outside `pages_` hides them all.
  for (const auto& candidate : pages_) candidate->SetActive(candidate.get() == &page);
}

bool BoardsAreOn() { return platform::Settings().Flag(platform::Setting::ServerBoards); }

}  // namespace zaffrin
