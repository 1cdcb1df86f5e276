#pragma once

#include <functional>
#include <string>

#include "engine/schema.h"

namespace engine {

enum class Align { kCentre, kLeft, kRight };
inline std::vector<std::string_view> EnumNames(Align) { return {"centre", "left", "right"}; }

struct Label;

/// Lettering. In a node with a width it wraps, and it shrinks until it fits the box; a node without a size takes the
/// text's. `<color=#rrggbb>...</color>` colours a stretch of it, unless it is `plain`.
class Text : public Component {
  ENGINE_COMPONENT(Text);

  /// What is shown: the text that was set, or else the translation of the key.
  const std::string& text() const;
  void SetText(std::string text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  const std::string& key() const { return key_; }
  void SetKey(std::string key);
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// False when it overflows, has had to shrink below a readable size or lacks a glyph.
  bool Fits() const;

  void Draw(Canvas& canvas) const override;
  std::optional<Vec2> NaturalSize() const override;

 private:
  Label MakeLabel() const;

  mutable std::string text_;
  std::string key_;
  float font_ = 28;
  int weight_ = 900;
  Color color_;
  float outline_ = 0;
  Color outlineColor_{0.29f, 0.165f, 0.133f, 1};
  float shadow_ = 0;
  Align align_ = Align::kCentre;
  bool top_ = false;
  bool wrap_ = true;
  bool plain_ = false;
  mutable int translated_for_ = 0;
};

/// The language that all text is shown in.
struct Language {
  /// Font families in order of preference, joined by commas.
  std::string families = "M PLUS 2, Roboto, Noto Sans CJK JP";
  /// Such as "ja": it picks glyph forms and line-breaking rules.
  std::string tag = "en";
  /// Raises lighter lettering to bold.
  bool bold = false;
  std::function<std::string(const std::string& key)> translate;
};

/// Every text, hidden and persistent ones too, follows at once.
void SetLanguage(Language language);

}  // namespace engine
