/*
 * Lays out, measures and draws labels with Pango and Cairo. Measure sets a label at ever smaller
 * fonts until it fits its room, and remembers the result; Rasterise takes the font from Measure,
 * sets the label again and draws it. Both share one Shaper, whose layout holds just the label set
 * last, so Set has to come before HasEveryGlyph and EachLine.
 */
#include "engine/draw/typesetter.h"

#include <pango/pangocairo.h>

#include "engine/draw/pen.h"

namespace engine {
namespace {

// Lines are placed by these shares of the font size, not by each font's own metrics, so that every language centres
// the same way.
constexpr float kLineHeight = 1.18f;
// From the middle of a line down to its baseline. At font 100 a line is 118 high, its middle is at
// 59 and its baseline at 95.5.
constexpr float kMiddleToBaseline = 0.365f;

constexpr float kShrinkStep = 0.93f;
constexpr float kLastResortFont = 8;
constexpr int kBoldWeight = 700;
constexpr std::size_t kMostFitsKept = 8192;

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

/// Takes the colour tags out of `text`, and adds them to `attributes`.
std::string StripMarkup(std::string_view text, PangoAttrList* attributes) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  std::string plain;
  for (;;) {
    // A failed search yields npos, and searching on from npos fails too, so testing `close` covers
    // all three. Text without a complete tag pair is kept as it stands.
    const std::size_t open = text.find(kOpen), body = text.find('>', open), close = text.find(kClose, body);
    if (close == text.npos) return plain.append(text);
    plain.append(text.substr(0, open));
    const std::size_t start = plain.size();
    plain.append(text.substr(body + 1, close - body - 1));
    // Pango counts attribute ranges in bytes of the stripped text, hence the positions in `plain`.
    // A tag whose colour does not parse is still removed, and its text keeps the label's colour.
    if (Color color; Parse(text.substr(open + kOpen.size(), body - open - kOpen.size()), color)) {
      PangoAttribute* span = pango_attr_foreground_new(color.r * 0xffff, color.g * 0xffff, color.b * 0xffff);
      span->start_index = start;
      span->end_index = plain.size();
      pango_attr_list_insert(attributes, span);
    }
    text.remove_prefix(close + kClose.size());
  }
}

}  // namespace

/// One Pango layout, set up afresh for each label. It is unhinted, so a measure holds at any pixel density.
class Typesetter::Shaper {
 public:
  explicit Shaper(const Language& language) : language_(language) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_.get(), false);
    pango_context_set_language(context_.get(), pango_language_from_string(language.tag.c_str()));
  }

  /// Lays the label out at `font` pixels, and returns the size of the block.
  Vec2 Set(const Label& label, float font) {
    // Pango is slow to load each new size of a font, so it only ever sees one, and the result is scaled.
    zoom_ = font / kShapingFont;
    PangoFontDescription* face = pango_font_description_new();
    pango_font_description_set_family(face, language_.families.c_str());
    // A bold language raises lighter weights to 700 but leaves heavier ones as they are.
    pango_font_description_set_weight(
        face, static_cast<PangoWeight>(std::max(label.weight, language_.bold ? kBoldWeight : 0)));
    pango_font_description_set_absolute_size(face, kShapingFont * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), face);
    pango_font_description_free(face);

    // Pango needs valid UTF-8, so broken bytes are replaced first. The copy is also
    // null-terminated, which a string_view need not be.
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(label.text.data(), label.text.size()),
                                                         g_free);
    PangoAttrList* attributes = pango_attr_list_new();
    const std::string text = label.plain ? valid.get() : StripMarkup(valid.get(), attributes);
    pango_layout_set_text(layout_.get(), text.data(), text.size());
    pango_layout_set_attributes(layout_.get(), attributes);
    pango_attr_list_unref(attributes);
    const float width = std::max(label.room.x - 2 * label.outline, 1.f);
    // The wrapping width is converted to the shaping size. With a room of 200, an outline of 2 and
    // font 16, the 196 left becomes 392 at a zoom of 0.5. A width of -1 turns wrapping off.
    pango_layout_set_width(layout_.get(), label.wrap && label.room.x > 0 ? width / zoom_ * PANGO_SCALE : -1);

    Vec2 size{0, font * kLineHeight * LineCount()};
    for (int line = 0; line < LineCount(); ++line) size.x = std::max(size.x, LineWidth(line) + 2 * label.outline);
    return size;
  }

  bool HasEveryGlyph() const { return pango_layout_get_unknown_glyphs_count(layout_.get()) == 0; }

  /// Calls `draw` for each line, with the pen at the start of its baseline.
  template <class Draw>
  void EachLine(const Label& label, const Fit& fit, cairo_t* pen, Vec2 corner, Draw draw) const {
    const float lean = label.align == Align::kLeft ? 0 : label.align == Align::kRight ? 1 : 0.5f;
    for (int line = 0; line < LineCount(); ++line) {
      const float spare = fit.size.x - 2 * label.outline - LineWidth(line);
      // The current path is not part of Cairo's saved state, so glyph outlines that `draw` adds
      // survive the restore and pile up over the lines.
      cairo_save(pen);
      cairo_translate(pen, corner.x + label.outline + spare * lean,
                      corner.y + fit.font * ((line + 0.5f) * kLineHeight + kMiddleToBaseline));
      cairo_scale(pen, zoom_, zoom_);
      cairo_move_to(pen, 0, 0);
      draw(pen, pango_layout_get_line_readonly(layout_.get(), line));
      cairo_restore(pen);
    }
  }

 private:
  static constexpr float kShapingFont = 32;

  int LineCount() const { return pango_layout_get_line_count(layout_.get()); }
  float LineWidth(int line) const {
    PangoRectangle extent;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout_.get(), line), nullptr, &extent);
    return zoom_ * extent.width / PANGO_SCALE;
  }

  const Language& language_;
  Owned<PangoContext> context_{pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref};
  Owned<PangoLayout> layout_{pango_layout_new(context_.get()), g_object_unref};
  float zoom_ = 1;
};

Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

// Made on first use after a change of language, so that the context is set up with the new
// language.
Typesetter::Shaper& Typesetter::shaper() {
  if (!shaper_) shaper_ = std::make_unique<Shaper>(language_);
  return *shaper_;
}

void Typesetter::SetLanguage(Language language) {
  language_ = std::move(language);
  // The number is part of KeyOf, so fits and cached bitmaps of the former language are no longer
  // found, even for the same text.
  ++language_number_;
  shaper_.reset();
}

Hash Typesetter::KeyOf(const Label& label) const {
  return Hash(language_number_, label.text, label.room, label.font, label.weight, label.color, label.outline,
              label.outline_color, label.shadow, label.align, label.wrap, label.plain);
}

Typesetter::Fit Typesetter::Measure(const Label& label) {
  // Clearing has to come before the insertion, since `fit` refers into the map until the end of
  // the method.
  if (fits_.size() > kMostFitsKept) fits_.clear();
  const auto [entry, is_new] = fits_.try_emplace(KeyOf(label).value());
  Fit& fit = entry->second;
  if (!is_new) return fit;

  for (fit.font = label.font;;) {
    fit.size = shaper().Set(label, fit.font);
    // The spacing above the first line and below the last may hang out of the box.
    const float height = fit.size.y - fit.font * (kLineHeight - 1);
    fit.fits = (label.room.x <= 0 || fit.size.x <= label.room.x + 0.5f) &&
               (label.room.y <= 0 || height <= label.room.y + 0.5f);
    if (fit.fits || fit.font <= kLastResortFont) break;
    const float smaller = fit.font * kShrinkStep;
    // The shrinking stops at kSmallestFont on the way down: 15 would give 13.95, so 14 is tried
    // first, then 13.02 and so on, until the text fits or the font is 8 or less.
    fit.font = fit.font > kSmallestFont ? std::max(smaller, kSmallestFont) : smaller;
  }
  // Text that fitted only below the smallest readable font, or that lacks a glyph, is reported as
  // not fitting, though its font and size can still be drawn.
  fit.fits = fit.fits && fit.font >= kSmallestFont && shaper().HasEveryGlyph();
  return fit;
}

Bitmap Typesetter::Rasterise(const Label& label, float density) {
  const Fit fit = Measure(label);
  const float margin = Margin(label, fit);
  // Outline and shadow shrink with the text: if font 40 came down to 30, an outline of 4 is drawn
  // as 3.
  const float shrink = fit.font / label.font;
  Bitmap bitmap(Rect{{}, fit.size}.Grown(margin).Size() * density);
  const Pen pen(bitmap);
  cairo_scale(pen, density, density);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  // A stroke is centred on the glyph's edge and the text later covers its inner half, so it takes
  // twice the width to show the full outline outside.
  cairo_set_line_width(pen, 2 * label.outline * shrink);
  cairo_set_tolerance(pen, 0.25);
  // Measure may have answered from `fits_` without touching the layout, which may then still hold
  // another label.
  shaper().Set(label, fit.font);

  pen.SetColor(label.outline_color);
  // The shadow's and the outline's glyphs are gathered into one path, then stroked and filled
  // together in the outline colour. The text goes on last, on top of both.
  if (label.shadow > 0)
    shaper().EachLine(label, fit, pen, {margin, margin + label.shadow * shrink}, pango_cairo_layout_line_path);
  if (label.outline > 0) shaper().EachLine(label, fit, pen, {margin, margin}, pango_cairo_layout_line_path);
  cairo_stroke_preserve(pen);
  cairo_fill(pen);
  pen.SetColor(label.color);
  shaper().EachLine(label, fit, pen, {margin, margin}, pango_cairo_show_layout_line);
  return bitmap;
}

}  // namespace engine
