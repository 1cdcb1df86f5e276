/*
 * Edits one line of text from typed bytes. A tap takes the focus, Type changes the value, and a
 * newline or disabling the field ends the editing.
 */
#include "engine/widgets/text_field.h"

#include "engine/internal/world.h"

namespace engine {
namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character: of C3 A9, only C3 starts one.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

void RubOut(std::string& text) {
  while (!text.empty()) {
    const char last = text.back();
    text.pop_back();
    if (StartsCharacter(last)) return;
  }
}

}  // namespace

ENGINE_DESCRIBE(TextField) {
  INHERIT(Control);
  OPTIONAL(value_);
  OPTIONAL(limit_);
  OPTIONAL(hint_);
  OPTIONAL(change_);
  OPTIONAL(done_);
}

void TextField::SetValue(std::string value) {
  value_ = std::move(value);
  Show();
}

void TextField::Show() {
  if (Text* text = node().Get<Text>()) text->SetText(editing_ ? value_ + "|" : value_);
  if (hint_) hint_->SetActive(value_.empty() && !editing_);
}

void TextField::Release(bool tapped) {
  if (!tapped) return;
  editing_ = true;
  world().input.Focus(this);
  Show();
}

void TextField::Type(std::string_view typed) {
  const std::size_t line_end = typed.find('\n');
  // Work goes on in a copy, so one call of Type reports at most one change.
  std::string value = value_;
  for (char byte : typed.substr(0, line_end)) {
    if (byte == '\b') RubOut(value);
    // Without the cast, a signed char would make bytes from 0x80 up negative and drop them.
    if (static_cast<unsigned char>(byte) >= ' ') value += byte;
  }
  while (std::ranges::count_if(value, StartsCharacter) > limit_) RubOut(value);
  if (value != value_) {
    SetValue(std::move(value));
    change_();
  }
  if (line_end != typed.npos) EndEditing();
}

void TextField::EndEditing() {
  // Clearing the flag first lets `done_` run once, even if a call below leads back here.
  if (!std::exchange(editing_, false)) return;
  world().input.Focus(nullptr);
  Show();
  done_();
}

void TextField::OnDisable() { EndEditing(); }

}  // namespace engine
