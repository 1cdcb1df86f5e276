/*
 * Shows text that was set, or the translation of a key. Measuring and drawing both go through
 * MakeLabel, so they agree on the lettering. The translation is made when the text is next read,
 * and kept with the number of the language it was made for.
 */
#include "engine/widgets/text.h"

#include "engine/draw/canvas.h"
#include "engine/internal/world.h"

namespace engine {

ENGINE_DESCRIBE(Text) {
  OPTIONAL(text_);
  OPTIONAL(key_);
  OPTIONAL(font_);
  OPTIONAL(weight_);
  OPTIONAL(color_);
  OPTIONAL(outline_);
  OPTIONAL(outlineColor_);
  OPTIONAL(shadow_);
  OPTIONAL(align_);
  OPTIONAL(top_);
  OPTIONAL(wrap_);
  OPTIONAL(plain_);
}

const std::string& Text::text() const {
  const Typesetter& typesetter = world().typesetter;
  if (!key_.empty() && translated_for_ != typesetter.languageNumber()) {
    text_ = typesetter.language().translate ? typesetter.language().translate(key_) : key_;
    translated_for_ = typesetter.languageNumber();
  }
  return text_;
}

void Text::SetText(std::string text) {
  // The key goes even if the text is the same, or the next change of language would replace the
  // text.
  key_.clear();
  if (text_ == text) return;
  text_ = std::move(text);
  node().Resized();
}

void Text::SetKey(std::string key) {
  key_ = std::move(key);
  text_.clear();
  // Makes text() translate again, which relies on no language having the number 0.
  translated_for_ = 0;
  node().Resized();
}

Label Text::MakeLabel() const {
  return {Trim(text()), node().GivenSize(), font_, weight_, color_, outline_, outlineColor_, shadow_, align_, wrap_,
          plain_};
}

bool Text::Fits() const { return world().typesetter.Measure(MakeLabel()).fits; }

std::optional<Vec2> Text::NaturalSize() const { return world().typesetter.Measure(MakeLabel()).size; }

void Text::Draw(Canvas& canvas) const { canvas.DrawLabel(MakeLabel(), node().Box(), top_); }

void SetLanguage(Language language) {
  world().typesetter.SetLanguage(std::move(language));
  // Only the sizes are marked here; each keyed text sees the new language number when it is read.
  for (Text* text : world().stage.root().GetAllInChildren<Text>()) text->node().Resized();
}

}  // namespace engine
