/*
 * Turns an element's computed style into the host's PaintStyle. paintStyleOf builds one
 * PaintResolver per call, and resolve() reads fill and stroke, then the stroke lengths, dashes,
 * cap, join, miter limit and fill rule, in that order. Each reader returns SVG's initial value for
 * a property still holding its initial text. Text it cannot use falls back either quietly or with
 * a StyleNote, and notes are only recorded when the caller passes a list. lengths_ is a copy of
 * the context's lengths, so the font size set for each length stays inside this call.
 */
#include "host/svg/paint_style.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "host/svg/color_text.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

// ASCII lower-casing only, so keyword comparisons ignore case: "Round" matches "round".
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = asciiLower(c);
  return out;
}

class PaintResolver {
 public:
  PaintResolver(const ComputedStyle& style, const PaintContext& context,
                std::vector<StyleNote>* notes)
      : style_(style), context_(context), notes_(notes) {
    // Copied so resolve() can set fontSize per property without touching the caller's context.
    lengths_ = context.lengths;
  }

  PaintStyle resolve() {
    PaintStyle out;
    paint(Property::Fill, Property::FillOpacity, out.fillPaint, out.fillColor);
    paint(Property::Stroke, Property::StrokeOpacity, out.strokePaint, out.strokeColor);
    // Each length resolves em units against its own entry of emBase: 0 for stroke-width, 2 for the
    // dash offset, 1 for the dash array. Each must be set before its read, because length() and
    // dashes() both use lengths_.
    lengths_.fontSize = style_.emBase[0];
    out.strokeWidth = length(Property::StrokeWidth, 1);
    lengths_.fontSize = style_.emBase[2];
    out.dashOffset = length(Property::StrokeDashoffset, 0);
    lengths_.fontSize = style_.emBase[1];
    out.dash = dashes();
    out.cap = keyword(Property::StrokeLinecap, {"butt", "round", "square"});
    out.join = keyword(Property::StrokeLinejoin, {"miter", "round", "bevel"});
    out.miterLimit = number(Property::StrokeMiterlimit, 4);
    // Only "evenodd", in any case, selects even-odd; any other text gives nonzero.
    out.evenOdd = lower(style_[Property::FillRule]) == "evenodd";
    return out;
  }

 private:
  void note(StyleNote::Kind kind, std::string text) {
    if (notes_) notes_->push_back(StyleNote{kind, std::move(text)});
  }

  // Most elements keep most initial values: those need no reading.
  bool isInitial(Property p) const { return style_[p].data() == initialValue(p).data(); }

  std::string quoted(Property p) const {
    return std::string(propertyName(p)) + " \"" + std::string(style_[p]) + "\"";
  }

  // Takes either a number or a percentage, clamped to 0..1: "50%" gives 0.5 and "1.5" gives 1.
  // Text that does not read gives 1, as if the property were unset.
  double opacity(Property p) {
    if (isInitial(p)) return 1;
    const std::string_view t = trim(style_[p]);
    const bool percent = !t.empty() && t.back() == '%';
    try {
      const double v = parseNumber(percent ? t.substr(0, t.size() - 1) : t, "");
      return std::clamp(percent ? v / 100 : v, 0.0, 1.0);
    } catch (const SyntaxError&) {
      return 1;
    }
  }

  static Color paintServer() {
    Color c;
    c.kind = Color::Kind::PaintServer;
    return c;
  }

  // The colour a CssColor stands for, currentColor taken from color.
  CssColor actual(const CssColor& c) {
    // Only currentColor needs work; if the color property itself does not read, black is used.
    if (!c.current) return c;
    try {
      return parseCssColor(style_[Property::Color], "color");
    } catch (const SyntaxError&) {
      return parseCssColor("black", "color");
    }
  }

  void paint(Property p, Property opacityProperty, bool& on, Color& color) {
    PaintValue value;
    try {
      // Paint that does not read is noted and replaced by the property's initial value, so fill
      // falls back to black and stroke to none.
      value = parsePaintValue(style_[p], propertyName(p));
    } catch (const SyntaxError& e) {
      note(StyleNote::Kind::Invalid, e.what());
      value = parsePaintValue(initialValue(p), propertyName(p));
    }
    CssColor css;
    switch (value.kind) {
      case PaintValue::Kind::None:
        on = false;
        color = Color{};
        return;
      case PaintValue::Kind::ContextFill:
      case PaintValue::Kind::ContextStroke:
        note(StyleNote::Kind::NotApplied,
             quoted(p) +
                 " takes the paint of the element that uses it; the host sees it as a "
                 "paint without one colour");
        on = true;
        color = paintServer();
        return;
      case PaintValue::Kind::Url:
        // With no lookup given, every url() counts as found. A found server is drawn only while
        // its opacity is above 0.
        if (!context_.paintServerExists || context_.paintServerExists(value.url)) {
          on = opacity(opacityProperty) > 0;
          color = on ? paintServer() : Color{};
          return;
        }
        note(StyleNote::Kind::NotApplied,
             quoted(p) + " refers to no paint server of the document; its fallback is used");
        // A missing server without a fallback colour paints nothing.
        if (!value.fallback) {
          on = false;
          color = Color{};
          return;
        }
        css = *value.fallback;
        break;
      case PaintValue::Kind::Color:
        css = value.color;
        break;
    }
    css = actual(css);
    // Paint is on only when colour alpha times opacity is above 0. Alpha 0.5 with opacity 40%
    // gives 0.2, so it is on; opacity 0 turns it off, and off paint carries an empty Color.
    on = css.alpha * opacity(opacityProperty) > 0;
    color = on ? css.color : Color{};
  }

  double length(Property p, double fallback) {
    if (isInitial(p)) return fallback;
    const auto l = tryParseLength(style_[p]);
    if (!l) return fallback;
    // A percentage with no viewport is still resolved, but it is noted because the result rests on
    // zero sizes.
    if (l->unit == LengthUnit::Percent && lengths_.viewportWidth == 0 &&
        lengths_.viewportHeight == 0) {
      note(StyleNote::Kind::NotApplied, quoted(p) + " is a percentage of an unknown viewport");
    }
    return resolveLength(*l, lengths_, PercentOf::Diagonal);
  }

  // "5, 3" gives {5, 3}; "none", or any item that is no length, gives no dashes.
  std::vector<double> dashes() {
    if (isInitial(Property::StrokeDasharray)) return {};
    const std::string_view text = trim(style_[Property::StrokeDasharray]);
    std::vector<double> out;
    if (lower(text) == "none") return out;
    std::size_t pos = 0;
    double sum = 0;
    while (pos < text.size()) {
      std::size_t end = pos;
      while (end < text.size() && !isSpace(text[end]) && text[end] != ',') ++end;
      const auto l = tryParseLength(text.substr(pos, end - pos));
      if (!l) return {};
      out.push_back(resolveLength(*l, lengths_, PercentOf::Diagonal));
      sum += out.back();
      pos = end;
      skipSeparator(text, pos);
    }
    // Dashes adding up to nothing draw a solid line.
    if (sum <= 0) out.clear();
    return out;
  }

  // Returns the index of the matching word, so 0 is the first, initial word. Unknown text is noted
  // and drawn as that first word.
  int keyword(Property p, std::array<std::string_view, 3> words) {
    if (isInitial(p)) return 0;
    const std::string v = lower(trim(style_[p]));
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (v == words[i]) return static_cast<int>(i);
    }
    note(StyleNote::Kind::NotApplied, quoted(p) + " is drawn as \"" + std::string(words[0]) + "\"");
    return 0;
  }

  // Miter limit text that is no number keeps the fallback, with no note.
  double number(Property p, double fallback) {
    if (isInitial(p)) return fallback;
    try {
      return parseNumber(style_[p], "");
    } catch (const SyntaxError&) {
      return fallback;
    }
  }

  const ComputedStyle& style_;
  const PaintContext& context_;
  std::vector<StyleNote>* notes_;
  LengthContext lengths_;
};

}  // namespace

PaintStyle paintStyleOf(const ComputedStyle& style, const PaintContext& context,
                        std::vector<StyleNote>* notes) {
  return PaintResolver(style, context, notes).resolve();
}

}  // namespace host::svg_detail
