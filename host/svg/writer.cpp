#include <algorithm>

#include "host/base/xml_escape.hpp"
#include "host/svg/file_output.hpp"
#include "host/svg/paint.hpp"
#include "host/svg/path_data.hpp"
#include "host/svg/svg.hpp"
#include "host/svg/syntax.hpp"
#include "host/svg/transform_list.hpp"

namespace host {

namespace {

using namespace svg_detail;

// One start tag; a name already given is not given twice.
class StartTag {
 public:
  explicit StartTag(std::string_view name) : text_("<" + std::string(name)) {}

  void add(const std::string& name, std::string_view value) {
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) return;
    names_.push_back(name);
    text_ += " " + name + "=\"" + escapeAttribute(value) + "\"";
  }
  void addAll(const Attributes& attributes) {
    for (const auto& [name, value] : attributes) add(name, value);
  }
  void addSelection(std::int32_t attributes) {
    if (attributes & kSelected) add("data-selected", "true");
    if (attributes & kFullySelected) add("data-fully-selected", "true");
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::vector<std::string> names_;
};

std::string tagOf(const Art& art) {
  switch (art.kind) {
    case ArtKind::Path:
      return "path";
    case ArtKind::Text:
      return art.element.empty() ? "text" : art.element;
    case ArtKind::Image:
      return art.element.empty() ? "image" : art.element;
    case ArtKind::Layer:
    case ArtKind::Group:
      break;
  }
  return "g";
}

std::string describe(const Art& art) {
  const std::string tag = "<" + tagOf(art);
  return art.id.empty() ? tag + ">" : tag + " id=\"" + art.id + "\">";
}

class Writer {
 public:
  std::string write(const Document& document) {
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    StartTag svg("svg");
    svg.add("xmlns", "http://www.w3.org/2000/svg");
    if (document.width != 0) svg.add("width", formatNumber(document.width));
    if (document.height != 0) svg.add("height", formatNumber(document.height));
    if (!document.viewBox.empty()) svg.add("viewBox", document.viewBox);
    svg.addAll(document.rootAttributes);
    out_ += svg.text() + ">\n";
    PaintProperties inherited;
    mergePaint(inherited, document.rootAttributes);
    for (const auto& layer : document.layers) writeLayer(*layer, inherited);
    verbatim(document.trailingXml, 1);
    out_ += "</svg>\n";
    return std::move(out_);
  }

 private:
  void indent(int depth) { out_.append(static_cast<std::size_t>(depth) * 2, ' '); }

  void verbatim(const std::string& xml, int depth) {
    if (xml.empty()) return;
    indent(depth);
    out_ += xml + "\n";
  }

  void writeLayer(const Art& layer, const PaintProperties& inherited) {
    verbatim(layer.leadingXml, 1);
    if (layer.element.empty()) {
      for (const auto& child : layer.children) writeArt(*child, 1, inherited);
      verbatim(layer.trailingXml, 1);
      return;
    }
    StartTag tag(layer.element);
    if (!layer.id.empty()) tag.add("id", layer.id);
    tag.addAll(layer.xmlAttributes);
    const bool marked =
        std::any_of(layer.xmlAttributes.begin(), layer.xmlAttributes.end(), [](const auto& a) {
          return a.first == "data-layer" ||
                 (a.first == "inkscape:groupmode" && a.second == "layer");
        });
    if (!marked) tag.add("data-layer", "");
    writeContainer(layer, tag, 1, inherited);
  }

  void writeContainer(const Art& container, const StartTag& tag, int depth,
                      PaintProperties inherited) {
    indent(depth);
    if (container.children.empty() && container.trailingXml.empty()) {
      out_ += tag.text() + "/>\n";
      return;
    }
    out_ += tag.text() + ">\n";
    mergePaint(inherited, container.xmlAttributes);
    for (const auto& child : container.children) writeArt(*child, depth + 1, inherited);
    verbatim(container.trailingXml, depth + 1);
    indent(depth);
    out_ += "</" + tagOf(container) + ">\n";
  }

  void writeArt(const Art& art, int depth, const PaintProperties& inherited) {
    verbatim(art.leadingXml, depth);
    try {
      switch (art.kind) {
        case ArtKind::Path:
          writePath(art, depth, inherited);
          return;
        case ArtKind::Text:
        case ArtKind::Image:
          writeKept(art, depth);
          return;
        case ArtKind::Group:
        case ArtKind::Layer: {
          StartTag tag("g");
          if (!art.id.empty()) tag.add("id", art.id);
          tag.addAll(art.xmlAttributes);
          tag.addSelection(art.attributes);
          writeContainer(art, tag, depth, inherited);
          return;
        }
      }
    } catch (const SyntaxError& e) {
      throw SvgError(describe(art) + ": " + e.what());
    }
  }

  void writePath(const Art& art, int depth, const PaintProperties& inherited) {
    PathData data{art.segments, art.closed};
    for (Segment& s : data.segments) {
      s.p.y = -s.p.y;
      s.in.y = -s.in.y;
      s.out.y = -s.out.y;
    }
    StartTag tag("path");
    if (!art.id.empty()) tag.add("id", art.id);
    tag.add("d", formatPathData(data));
    // Fill and stroke always; the rest where it differs from what the path
    // would inherit, so that a reread gives the same style.
    for (const std::string_view property : paintPropertyNames()) {
      const std::string name(property);
      const std::string mine = formatPaintProperty(art.style, name);
      const auto from = inherited.find(name);
      const std::string theirs = from != inherited.end()
                                     ? canonicalPaintProperty(name, from->second)
                                     : formatPaintProperty(resolvePaint({}), name);
      if (name == "fill" || name == "stroke" || mine != theirs) tag.add(name, mine);
    }
    tag.addAll(art.xmlAttributes);
    tag.addSelection(art.attributes);
    indent(depth);
    out_ += tag.text() + "/>\n";
  }

  void writeKept(const Art& art, int depth) {
    const std::string element = tagOf(art);
    StartTag tag(element);
    if (!art.id.empty()) tag.add("id", art.id);
    Attributes attributes = art.xmlAttributes;
    if (!isIdentity(art.placement)) {
      // The groups' transform, baked away from paths, goes in front of its own.
      const std::string placement = formatMatrix(art.placement);
      const auto own = std::find_if(attributes.begin(), attributes.end(),
                                    [](const auto& a) { return a.first == "transform"; });
      if (own != attributes.end()) {
        own->second = placement + " " + own->second;
      } else {
        attributes.emplace_back("transform", placement);
      }
    }
    tag.addAll(attributes);
    tag.addSelection(art.attributes);
    indent(depth);
    if (art.innerXml.empty()) {
      out_ += tag.text() + "/>\n";
    } else {
      out_ += tag.text() + ">" + art.innerXml + "</" + element + ">\n";
    }
  }

  std::string out_;
};

}  // namespace

std::string svgText(const Document& document) {
  try {
    return Writer().write(document);
  } catch (const SyntaxError& e) {
    throw SvgError(e.what());
  }
}

void writeSvg(const Document& document, const std::string& path) {
  std::string text;
  try {
    text = svgText(document);
  } catch (const SvgError& e) {
    throw SvgError(path + ": " + e.what());
  }
  svg_detail::replaceFile(path, text);
}

}  // namespace host
