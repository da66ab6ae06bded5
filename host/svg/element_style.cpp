/*
 * Wraps a StyleResolver over the document root to give each element its computed style and paint,
 * and copies the resolver's notes out as plain strings. compute is called per element with its
 * parent's style; paintOf then turns that style into paint, reusing the last result when nothing
 * it depends on differs. A set of every id in the tree, built on first need, tells whether a paint
 * server reference points somewhere. scratch_, ids_ and last_ are mutable state changed by const
 * calls, so one object must not be used from two threads at once.
 */
#include "host/svg/element_style.hpp"

#include "host/svg/paint_style.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

constexpr std::string_view kIgnored = "; ignored";

// Drops a trailing "; ignored" from a paint note: text ending in "x; ignored" loses its last nine
// characters.
std::string withoutIgnored(std::string text) {
  if (text.ends_with(kIgnored)) text.resize(text.size() - kIgnored.size());
  return text;
}

}  // namespace

ElementStyles::ElementStyles(pugi::xml_node root) : root_(root), resolver_(root) {}

std::vector<std::string> ElementStyles::documentNotes() const {
  std::vector<std::string> out;
  for (const StyleNote& note : resolver_.documentNotes()) out.push_back(note.text);
  return out;
}

ComputedStyle ElementStyles::compute(pugi::xml_node element, const ComputedStyle& parent,
                                     std::vector<std::string>& notes) const {
  // scratch_ is reused between calls; clearing it first keeps an earlier element's notes out of
  // this one's.
  scratch_.clear();
  ComputedStyle style = resolver_.computeStyle(element, parent, &scratch_);
  // A value that does not read is ignored, as the file's renderer ignores it
  // (editors write stroke-miterlimit 0, for one), and reported.
  for (StyleNote& note : scratch_) notes.push_back(std::move(note.text));
  return style;
}

bool ElementStyles::displayNone(const ComputedStyle& style) {
  return style[Property::Display] == "none";
}

bool ElementStyles::invisible(const ComputedStyle& style) {
  const std::string_view v = style[Property::Visibility];
  return v == "hidden" || v == "collapse";
}

bool ElementStyles::exists(std::string_view reference) const {
  if (!reference.starts_with('#')) return false;
  // The id set is built on the first reference and then kept; its views point at attribute values
  // in the pugixml tree, so they hold only while those attributes are unchanged.
  if (!ids_) {
    ids_ = std::make_unique<std::unordered_set<std::string_view>>();
    // Without recursion, like every walk of the file.
    for (pugi::xml_node n = root_; n;) {
      if (const pugi::xml_attribute id = n.attribute("id")) ids_->insert(id.value());
      if (n.first_child()) {
        n = n.first_child();
        continue;
      }
      while (n && n != root_ && !n.next_sibling()) n = n.parent();
      if (!n || n == root_) break;
      n = n.next_sibling();
    }
  }
  return ids_->contains(reference.substr(1));
}

bool ElementStyles::samePaintInputs(const ComputedStyle& a, const ComputedStyle& b) {
  if (a.fontSize != b.fontSize || a.emBase != b.emBase) return false;
  for (std::size_t i = 0; i < kPropertyCount; ++i) {
    const std::string_view x = a.values[i];
    const std::string_view y = b.values[i];
    // The same pointer and length is the same text, so the pair matches without comparing
    // characters.
    if (x.data() == y.data() && x.size() == y.size()) continue;
    // An initial value is told by where it lies, not by its text.
    const char* initial = initialValue(static_cast<Property>(i)).data();
    if (x != y || x.data() == initial || y.data() == initial) return false;
  }
  return true;
}

PaintStyle ElementStyles::paintOf(const ComputedStyle& style, const ViewportSize& viewport,
                                  std::vector<std::string>& notes) const {
  // The viewport must match too, because percentage lengths in the paint are measured against it.
  if (last_.valid && last_.viewport.width == viewport.width &&
      last_.viewport.height == viewport.height && samePaintInputs(last_.style, style)) {
    return last_.paint;
  }
  PaintContext context;
  context.lengths.viewportWidth = viewport.width;
  context.lengths.viewportHeight = viewport.height;
  context.paintServerExists = [this](std::string_view reference) { return exists(reference); };
  scratch_.clear();
  PaintStyle paint = paintStyleOf(style, context, &scratch_);
  // Notes are reported for each element: only paint without them is kept.
  last_.valid = scratch_.empty();
  if (last_.valid) {
    last_.style = style;
    last_.viewport = viewport;
    last_.paint = paint;
  }
  for (StyleNote& note : scratch_) notes.push_back(withoutIgnored(std::move(note.text)));
  return paint;
}

}  // namespace host::svg_detail
