#pragma once

#include "engine/widgets/control.h"

namespace engine {

/// One line of typed UTF-8, shown by the Text on the same node. A tap gives it the keyboard.
class TextField : public Control {
  ENGINE_COMPONENT(TextField);

  const std::string& value() const { return value_; }
  /// Calls no handler.
  void SetValue(std::string value);

  std::vector<const Handler*> Handlers() const override { return {&change_, &done_}; }
  void Release(bool tapped) override;
  /// "\b" rubs out a character and "\n" ends the editing.
  void Type(std::string_view typed);
  void EndEditing();

 private:
  void OnBound() override { Show(); }
  void OnDisable() override;
  void Show();

  std::string value_;
  int limit_ = 24;
  Ref<Node> hint_;
  Handler change_;
  Handler done_;
  bool editing_ = false;
};

}  // namespace engine
