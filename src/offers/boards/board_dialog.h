#pragma once

#include "engine/widgets/text_field.h"
#include "services/link/load_data_server.h"

namespace zaffrin {

/// What the leaderboard and the tournament share: each opening asks a nameless player for a name, and then asks the
/// server. Closing the popup drops the request.
class BoardDialog : public engine::Component, public BoardPopup {
  ENGINE_COMPONENT(BoardDialog);

  void OKName();
  void CloseRank() override;

 protected:
  explicit BoardDialog(const char* mode) : mode_(mode) {}

  void OnEnable() override;
  /// Shows one of `pages`, and hides the others.
  void ShowPage(const engine::Node& page);

  /// Asks the server, showing the loading page meanwhile.
  void Ask();

  engine::Ref<engine::Node> popupLoading;

 private:
  void CheckNameUser();

  const char* mode_;
  std::vector<engine::Ref<engine::Node>> pages_;
  engine::Ref<engine::Node> popupDisplayName;
  engine::Ref<engine::TextField> inputFieldName;
};

/// Whether the map offers the boards at all: they need a server that keeps them.
bool BoardsAreOn();

}  // namespace zaffrin
