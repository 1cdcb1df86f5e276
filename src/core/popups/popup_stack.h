#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace zaffrin {

/// The popups that are open in a level, map or upgrade scene, and what the back key does there. An entry goes when
/// its popup is closed or hidden, by whatever means.
class PopupStack : public engine::Component {
  ENGINE_COMPONENT(PopupStack);

  /// The current scene's, from the moment that it is bound.
  static inline engine::Ref<PopupStack> instance;

  /// Shows a popup, with the click sound. Without a `back` action the back key does what the popup's button named
  /// "close" does or, when it shows none, closes it.
  void Open(engine::Node& popup, engine::Action back = {});
  /// Opens the scene's node of that name, for a button that needs no code.
  void Show(std::string name);
  /// Plays the back sound and the clip "popuphide", and hides the popup after it. Meanwhile the popup takes no input.
  void Close(engine::Node& popup);
  /// Closes the last popup shown by Open, if any.
  void CloseTop();

  /// Shows a popup that has its own sounds and its own way of leaving, and gives it the back key.
  void Push(engine::Node& popup, engine::Action back);
  /// Gives the back key to something that is no node, until the name is dropped.
  void Push(std::string name, engine::Action back);
  /// Takes an entry away and does nothing else.
  void Drop(engine::Node& popup);
  void Drop(std::string_view name);

  /// False from the moment that it starts to close.
  bool IsOpen(const engine::Node& popup) const;
  bool Empty() const { return Top() == nullptr; }
  /// Whether a closed popup is still on its way out.
  bool Hiding() const { return !closing_.empty(); }
  /// Bottom first.
  std::vector<std::string> Names() const;

  /// The back key. It is ignored while the curtain or the tutorial overlay shows.
  void Back();
  void WhenEmpty(engine::Action back) { when_empty_ = std::move(back); }

 private:
  struct Entry {
    std::string name;
    std::optional<engine::Ref<engine::Node>> popup;
    engine::Action back;
    bool opened = false;  // by Open, so CloseTop may close it

    bool Showing() const { return !popup || (*popup && (*popup)->activeInScene()); }
    bool Holds(const engine::Node& node) const { return popup && popup->get() == &node; }
  };
  struct Closing {
    engine::Ref<engine::Node> popup;
    double due;
  };

  void OnBound() override { instance = this; }
  void OnUpdate() override;
  void OnBackKey() override { Back(); }

  void Add(engine::Node& popup, engine::Action back, bool opened);
  void RaiseOverOpenSiblings(engine::Node& popup) const;
  const Entry* Top() const;
  bool CancelClosing(engine::Node& popup);
  void PressClose(engine::Node& popup);

  engine::Clock clock_ = engine::Clock::kGame;
  std::vector<Entry> entries_;
  std::vector<Closing> closing_;
  engine::Action when_empty_;
};

}  // namespace zaffrin
