/*
 * Draws a window as an SVG document: the outer frame and title, then the client area shifted below
 * the title bar and clipped to the client size. Controls are drawn by kind in list order, so later
 * ones cover earlier ones. Drawing writes every shape to one shared stream, measuring text with
 * textWidth and wrapText, the same measures the alert layout uses.
 */
#include "host/windows/snapshot.hpp"

#include <algorithm>
#include <sstream>

#include "host/base/utf8.hpp"
#include "host/base/xml_escape.hpp"
#include "host/windows/alert_layout.hpp"
#include "host/windows/png_encoder.hpp"
#include "host/windows/text_metrics.hpp"

namespace host::windows {
namespace {

constexpr char kTextColour[] = "#000000";
constexpr char kDisabledColour[] = "#6d6d6d";
constexpr std::int32_t kPadding = 3;  // inside edits

// Window texts may hold any bytes; the picture shows U+FFFD for those that are no UTF-8.
std::string escaped(std::string_view raw) {
  return escapeText(sanitizeUtf8(raw));
}

// Baseline of one line of text centred vertically in a box.
double centredBaseline(const Rect& box) {
  // Puts the baseline 4 px below the box's middle: a box at y 10 and 20 high gives 24.
  return box.y + box.height / 2.0 + 4;
}

class Drawing {
 public:
  explicit Drawing(std::ostringstream& out) : out_(out) {}

  void text(double x, double y, std::string_view content, bool bold, bool enabled,
            const char* anchor = "start") {
    // Empty text writes no element; the anchor is left out when it is "start", the SVG default.
    if (content.empty()) return;
    out_ << "<text x=\"" << x << "\" y=\"" << y << "\" fill=\""
         << (enabled ? kTextColour : kDisabledColour) << "\"";
    if (bold) out_ << " font-weight=\"bold\"";
    if (std::string_view(anchor) != "start") out_ << " text-anchor=\"" << anchor << "\"";
    out_ << ">" << escaped(content) << "</text>\n";
  }
  void rect(const Rect& r, const char* fill, const char* stroke, double strokeWidth = 1) {
    // The half-pixel offset and one pixel less width and height keep a 1-pixel stroke inside the
    // box's pixels: a 10x10 box at 0,0 becomes x 0.5 with width 9. Sizes of zero or less give 0.
    out_ << "<rect x=\"" << r.x + 0.5 << "\" y=\"" << r.y + 0.5 << "\" width=\""
         << (r.width > 0 ? r.width - 1 : 0) << "\" height=\"" << (r.height > 0 ? r.height - 1 : 0)
         << "\" fill=\"" << fill << "\" stroke=\"" << stroke << "\" stroke-width=\"" << strokeWidth
         << "\"/>\n";
  }

  void label(const Control& c) {
    const Rect& f = c.frame;
    const bool centred = (c.style & HDI_STYLE_CENTERED) != 0;
    const double x = centred ? f.x + f.width / 2.0 : f.x;
    const char* anchor = centred ? "middle" : "start";
    // One line, centred vertically, when the text fits and has no line feed; otherwise wrapped
    // lines start at f.y + 11 and step down by kLineHeight.
    if (textWidth(c.text(), c.bold()) <= f.width && c.text().find('\n') == std::string::npos) {
      text(x, centredBaseline(f), c.text(), c.bold(), c.enabled(), anchor);
      return;
    }
    const auto lines = wrapText(c.text(), f.width, c.bold());
    for (std::size_t i = 0; i < lines.size(); ++i)
      text(x, f.y + 11 + static_cast<double>(i) * kLineHeight, lines[i], c.bold(), c.enabled(),
           anchor);
  }

  void checkbox(const Control& c) {
    const Rect& f = c.frame;
    // A 13-pixel box centred vertically by integer division; the text starts 18 px in, past the
    // box.
    const Rect box{f.x, f.y + (f.height - 13) / 2, 13, 13};
    rect(box, c.enabled() ? "#ffffff" : "#f0f0f0", "#333333");
    if (c.state == HDI_CHECK_ON)
      out_ << "<polyline points=\"" << box.x + 3 << "," << box.y + 6.5 << " " << box.x + 5.5 << ","
           << box.y + 9.5 << " " << box.x + 10 << "," << box.y + 3.5
           << "\" fill=\"none\" stroke=\"#333333\" stroke-width=\"1.6\"/>\n";
    // A mixed state draws a filled square; off leaves the box empty.
    if (c.state == HDI_CHECK_MIXED)
      out_ << "<rect x=\"" << box.x + 3 << "\" y=\"" << box.y + 3
           << "\" width=\"7\" height=\"7\" fill=\"#333333\"/>\n";
    text(f.x + 18, centredBaseline(f), c.text(), c.bold(), c.enabled());
  }

  void edit(const Control& c, bool focused) {
    const Rect& f = c.frame;
    rect(f, c.enabled() ? "#ffffff" : "#f0f0f0", focused ? "#0078d7" : "#7a7a7a");
    const std::string& content = c.text();
    const double width = textWidth(content, c.bold());
    const bool centred = (c.style & HDI_STYLE_CENTERED) != 0;
    // Centred text starts half the spare width in; other text starts kPadding from the left edge.
    const double start = centred ? f.x + (f.width - width) / 2.0 : f.x + kPadding;
    const EditText& e = c.content;
    if (focused && e.hasSelection()) {
      // Caret and anchor serve as byte offsets into the UTF-8 text, so each selection edge lies at
      // the width of the text before it; only the focused edit shows selection and caret.
      const std::size_t from = std::min(e.caret(), e.anchor());
      const std::size_t to = std::max(e.caret(), e.anchor());
      const double left = start + textWidth(content.substr(0, from), c.bold());
      const double right = start + textWidth(content.substr(0, to), c.bold());
      out_ << "<rect x=\"" << left << "\" y=\"" << f.y + 3 << "\" width=\"" << right - left
           << "\" height=\"" << f.height - 6 << "\" fill=\"#99c9ef\"/>\n";
    }
    // The selection is drawn before the text so the text stays on top of it.
    text(start, centredBaseline(f), content, c.bold(), c.enabled());
    if (focused) {
      const double x = start + textWidth(content.substr(0, e.caret()), c.bold());
      out_ << "<line x1=\"" << x << "\" y1=\"" << f.y + 3 << "\" x2=\"" << x << "\" y2=\""
           << f.y + f.height - 3 << "\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    }
  }

  void button(const Control& c) {
    const Rect& f = c.frame;
    if (f.width <= 0 || f.height <= 0) return;
    const bool isDefault = (c.style & HDI_STYLE_DEFAULT_BUTTON) != 0;
    // The default button gets a 2-pixel blue frame, others a 1-pixel grey one.
    rect(f, "#e1e1e1", isDefault ? "#0078d7" : "#adadad", isDefault ? 2 : 1);
    text(f.x + f.width / 2.0, centredBaseline(f), c.text(), c.bold(), c.enabled(), "middle");
  }

  void image(const Control& c) {
    const Rect& f = c.frame;
    // An image with no pixels shows as a dashed outline of the frame; otherwise the PNG is
    // stretched to fill the frame.
    if (c.image.width <= 0 || c.image.height <= 0) {
      out_ << "<rect x=\"" << f.x + 0.5 << "\" y=\"" << f.y + 0.5 << "\" width=\""
           << std::max(0, f.width - 1) << "\" height=\"" << std::max(0, f.height - 1)
           << "\" fill=\"none\" stroke=\"#adadad\" stroke-dasharray=\"4 2\"/>\n";
      return;
    }
    out_ << "<image x=\"" << f.x << "\" y=\"" << f.y << "\" width=\"" << f.width << "\" height=\""
         << f.height << "\" preserveAspectRatio=\"none\" "
         << "xlink:href=\"data:image/png;base64," << base64(encodePng(c.image)) << "\"/>\n";
  }

  void warningIcon(const Rect& r) {
    out_ << "<polygon points=\"" << r.x + r.width / 2.0 << "," << r.y + 1 << " "
         << r.x + r.width - 1 << "," << r.y + r.height - 2 << " " << r.x + 1 << ","
         << r.y + r.height - 2 << "\" fill=\"#ffd700\" stroke=\"#8a6d00\" stroke-width=\"1\"/>\n";
    out_ << "<text x=\"" << r.x + r.width / 2.0 << "\" y=\"" << r.y + r.height - 6
         << "\" text-anchor=\"middle\" font-weight=\"bold\" font-size=\"18px\">!</text>\n";
  }

 private:
  std::ostringstream& out_;
};

}  // namespace

std::string renderSnapshot(const Window& window, const Control* focused) {
  const std::int32_t width = window.frame.width;
  const std::int32_t height = window.frame.height;
  std::ostringstream out;
  Drawing draw(out);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      << "width=\"" << width << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << " "
      << height << "\" font-family=\"Tahoma, sans-serif\" font-size=\"" << kFontPixels << "px\">\n"
      << "<title>" << escaped(window.title) << "</title>\n"
      << "<defs><clipPath id=\"client\"><rect width=\"" << window.clientWidth << "\" height=\""
      << window.clientHeight << "\"/></clipPath></defs>\n";
  draw.rect({0, 0, width, height}, "#ffffff", "#7a7a7a");
  draw.text(kBorder + 8, kTitleBarHeight / 2.0 + 4, window.title, /*bold=*/false,
            /*enabled=*/true);
  // The translation puts control frames, which are client coordinates, below the title bar and
  // right of the border; the clip rectangle at the origin applies in those same coordinates.
  out << "<g transform=\"translate(" << kBorder << "," << kTitleBarHeight
      << ")\" clip-path=\"url(#client)\">\n";
  out << "<rect width=\"" << window.clientWidth << "\" height=\"" << window.clientHeight
      << "\" fill=\"#f0f0f0\"/>\n";
  // The icon's place comes from the same layoutAlert call on the alert's text, read from its first
  // control, the label.
  if (window.alert) draw.warningIcon(layoutAlert(window.controls.front()->text()).icon);
  for (const auto& c : window.controls) {
    switch (c->kind) {
      case HDI_CONTROL_LABEL:
        draw.label(*c);
        break;
      case HDI_CONTROL_CHECKBOX:
        draw.checkbox(*c);
        break;
      case HDI_CONTROL_EDIT:
        // Only the edit whose pointer equals focused shows the caret and selection.
        draw.edit(*c, c.get() == focused);
        break;
      case HDI_CONTROL_BUTTON:
        draw.button(*c);
        break;
      case HDI_CONTROL_IMAGE:
        draw.image(*c);
        break;
      default:
        break;
    }
  }
  out << "</g>\n</svg>\n";
  return out.str();
}

}  // namespace host::windows
