#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/draw/bitmap.h"
#include "engine/widgets/text.h"

namespace engine {

/// Everything that decides how a text looks.
struct Label {
  std::string_view text;
  /// The room it has; 0 on an axis is no limit.
  Vec2 room;
  float font;
  int weight;
  Color color;
  float outline;
  Color outline_color;
  float shadow;
  Align align;
  bool wrap;
  bool plain;
};

/// Shapes, wraps, shrinks and draws text in the current language.
class Typesetter {
 public:
  /// Anything smaller is too hard to read at 720p.
  static constexpr float kSmallestFont = 14;

  struct Fit {
    float font;
    /// The block of lines, outline included.
    Vec2 size;
    bool fits;
  };

  Typesetter();
  ~Typesetter();

  const Language& language() const { return language_; }
  /// Rises with each change of language.
  int languageNumber() const { return language_number_; }
  void SetLanguage(Language language);

  Hash KeyOf(const Label& label) const;
  Fit Measure(const Label& label);
  /// The room around the block that accents, tails and the shadow may reach into.
  static float Margin(const Label& label, const Fit& fit) { return std::ceil(fit.font / 3 + label.shadow); }
  /// The block with its margin.
  Bitmap Rasterise(const Label& label, float density);

 private:
  class Shaper;

  Shaper& shaper();

  Language language_;
  int language_number_ = 1;
  std::unique_ptr<Shaper> shaper_;
  std::unordered_map<std::uint64_t, Fit> fits_;
};

}  // namespace engine
