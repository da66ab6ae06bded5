#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <type_traits>

#include <pugixml.hpp>

#include "host/base/xml_escape.hpp"
#include "host/svg/element_roles.hpp"
#include "host/svg/paint.hpp"
#include "host/svg/path_data.hpp"
#include "host/svg/svg.hpp"
#include "host/svg/syntax.hpp"
#include "host/svg/transform_list.hpp"

namespace host {

namespace {

using namespace svg_detail;

constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata;

// What an element inherits from the elements around it.
struct Scope {
  Matrix ctm;  // to the root's user space
  PaintProperties paint;
};

Attributes attributesOf(pugi::xml_node node) {
  Attributes out;
  for (const pugi::xml_attribute a : node.attributes()) out.emplace_back(a.name(), a.value());
  return out;
}

std::string markup(pugi::xml_node node) {
  if (node.type() == pugi::node_pcdata) return escapeText(trim(node.value()));
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

bool isLayer(pugi::xml_node g) {
  return std::string_view(g.attribute("inkscape:groupmode").value()) == "layer" ||
         g.attribute("data-layer");
}

// Canvas lengths in user units (CSS pixels).
double canvasLength(std::string_view name, std::string_view value) {
  static constexpr std::array<std::pair<std::string_view, double>, 7> kUnits{{
      {"", 1},
      {"px", 1},
      {"pt", 96.0 / 72},
      {"pc", 16},
      {"mm", 96 / 25.4},
      {"cm", 96 / 2.54},
      {"in", 96},
  }};
  const std::string_view t = trim(value);
  std::size_t pos = 0;
  const auto number = scanNumber(t, pos, "in " + std::string(name));
  const std::string_view unit = t.substr(pos);
  const auto known =
      std::find_if(kUnits.begin(), kUnits.end(), [&](const auto& u) { return u.first == unit; });
  if (!number || known == kUnits.end() || *number < 0) {
    throw SyntaxError(std::string(name) + " \"" + std::string(t) +
                      "\" is not supported: give a length in px, pt, pc, mm, cm or in");
  }
  return *number * known->second;
}

// Clipping, masking and filtering happen in the element's own coordinates,
// which baking the transform into the points would change.
void requireBakeable(const Attributes& attributes, const Matrix& ctm) {
  if (isIdentity(ctm)) return;
  const auto check = [](const std::string& name, std::string_view value) {
    if ((name == "clip-path" || name == "mask" || name == "filter") && trim(value) != "none") {
      throw SyntaxError(name + " under a transform is not supported");
    }
  };
  for (const auto& [name, value] : attributes) {
    check(name, value);
    if (name != "style") continue;
    for (const auto& [property, text] : parseStyleAttribute(value)) check(property, text);
  }
}

class Reader {
 public:
  Reader(std::string_view text, std::string name) : text_(text), name_(std::move(name)) {}

  Document read() {
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed =
        xml.load_buffer(text_.data(), text_.size(), kParseOptions);
    if (!parsed) {
      throw SvgError(name_ + ": not an XML file: " + parsed.description() + " at line " +
                     std::to_string(lineAt(parsed.offset)));
    }
    const pugi::xml_node root = xml.document_element();
    if (std::string_view(root.name()) != "svg") fail(root, "the root element must be <svg>");
    styleSheet_ = bool(
        root.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "style"; }));
    Document document;
    document.layers.clear();
    Scope scope;
    guarded(root, [&] { readRoot(root, document, scope); });
    readTop(root, document, scope);
    if (document.layers.empty()) document.layers.push_back(std::make_unique<Art>(ArtKind::Layer));
    return document;
  }

 private:
  std::size_t lineAt(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return static_cast<std::size_t>(std::count(text_.begin(), end, '\n')) + 1;
  }

  std::string describe(pugi::xml_node node) const {
    const std::string name = node.name();
    const std::string id = node.attribute("id").value();
    if (!id.empty()) return "<" + name + " id=\"" + id + "\">";
    return "<" + name + "> at line " + std::to_string(lineAt(node.offset_debug()));
  }

  [[noreturn]] void fail(pugi::xml_node node, const std::string& what) const {
    throw SvgError(name_ + ": " + describe(node) + ": " + what);
  }

  template <typename F>
  std::invoke_result_t<F> guarded(pugi::xml_node node, F&& f) const {
    try {
      return f();
    } catch (const SyntaxError& e) {
      fail(node, e.what());
    }
  }

  [[noreturn]] void refuse(pugi::xml_node node, Role role) const {
    const std::string tag = "<" + std::string(node.name()) + ">";
    if (role == Role::Convertible) fail(node, tag + " is not supported: convert it to a path");
    fail(node, tag + " is not supported");
  }

  void readRoot(pugi::xml_node root, Document& document, Scope& scope) const {
    const Attributes attributes = attributesOf(root);
    for (const auto& [name, value] : attributes) {
      if (name == "xmlns") continue;  // always written
      if (name == "width") {
        document.width = canvasLength(name, value);
      } else if (name == "height") {
        document.height = canvasLength(name, value);
      } else if (name == "viewBox") {
        document.viewBox = value;
      } else if (name == "transform") {
        scope.ctm = parseTransform(value);
      } else {
        document.rootAttributes.emplace_back(name, value);
      }
    }
    mergePaint(scope.paint, attributes);
  }

  void readTop(pugi::xml_node root, Document& document, const Scope& scope) const {
    Art* loose = nullptr;  // the layer without wrapper that takes loose art
    std::string pending;
    for (const pugi::xml_node child : root.children()) {
      const Role role = roleOf(child);
      if (role == Role::Skip) continue;
      if (role == Role::Inert) {
        pending += markup(child);
        continue;
      }
      if (role == Role::Group && isLayer(child)) {
        auto layer = guarded(child, [&] { return readGroup(child, scope, ArtKind::Layer); });
        layer->leadingXml = std::move(pending);
        pending.clear();
        document.layers.push_back(std::move(layer));
        loose = nullptr;
        continue;
      }
      if (!loose) loose = document.layers.emplace_back(std::make_unique<Art>(ArtKind::Layer)).get();
      adopt(*loose, readArt(child, role, scope), pending);
    }
    (loose ? loose->trailingXml : document.trailingXml) = std::move(pending);
  }

  void readChildren(pugi::xml_node parent, Art& into, const Scope& scope) const {
    std::string pending;
    for (const pugi::xml_node child : parent.children()) {
      const Role role = roleOf(child);
      if (role == Role::Skip) continue;
      if (role == Role::Inert) {
        pending += markup(child);
        continue;
      }
      adopt(into, readArt(child, role, scope), pending);
    }
    into.trailingXml = std::move(pending);
  }

  static void adopt(Art& container, std::unique_ptr<Art> art, std::string& pending) {
    art->leadingXml = std::move(pending);
    pending.clear();
    appendChild(container, std::move(art));
  }

  std::unique_ptr<Art> readArt(pugi::xml_node node, Role role, const Scope& scope) const {
    switch (role) {
      case Role::Path:
        return guarded(node, [&] { return readPath(node, scope); });
      case Role::Group:
        return guarded(node, [&] { return readGroup(node, scope, ArtKind::Group); });
      case Role::Kept:
        return guarded(node, [&] { return readKept(node, scope); });
      default:
        refuse(node, role);
    }
  }

  // Takes the attributes every art shares; false for any other.
  bool common(Art& art, const std::string& name, const std::string& value) const {
    if (name == "id") {
      art.id = value;
    } else if (name == "data-selected" || name == "data-fully-selected") {
      if (value != "true" && value != "false") {
        throw SyntaxError(name + " \"" + value + "\" must be true or false");
      }
      if (value == "true") art.attributes |= name == "data-selected" ? kSelected : kFullySelected;
    } else if (name == "class" && styleSheet_ && art.kind != ArtKind::Text &&
               art.kind != ArtKind::Image) {
      throw SyntaxError(
          "paint from a class and a <style> sheet is not supported: give it in "
          "attributes or in style");
    } else {
      return false;
    }
    return true;
  }

  std::unique_ptr<Art> readPath(pugi::xml_node node, const Scope& scope) const {
    auto art = std::make_unique<Art>(ArtKind::Path);
    const Attributes attributes = attributesOf(node);
    Matrix own;
    std::string d;
    for (const auto& [name, value] : attributes) {
      if (common(*art, name, value) || isPaintProperty(name)) continue;
      if (name == "d") {
        d = value;
      } else if (name == "transform") {
        own = parseTransform(value);
      } else if (name == "style") {
        // Paint goes into the style; the rest is kept for writing back.
        Attributes rest = parseStyleAttribute(value);
        std::erase_if(rest, [](const auto& decl) { return isPaintProperty(decl.first); });
        if (!rest.empty()) art->xmlAttributes.emplace_back(name, formatStyleAttribute(rest));
      } else {
        art->xmlAttributes.emplace_back(name, value);
      }
    }
    const Matrix ctm = scope.ctm * own;
    requireBakeable(attributes, ctm);

    PathData data = parsePathData(d);
    // The file's y grows downward, the document's upward.
    const auto place = [&](Point p) {
      const Point q = apply(ctm, p);
      return Point{q.x, -q.y};
    };
    for (Segment& s : data.segments) {
      s.p = place(s.p);
      s.in = place(s.in);
      s.out = place(s.out);
      s.corner = !isSmooth(s);
    }
    art->segments = std::move(data.segments);
    art->closed = data.closed;

    PaintProperties paint = scope.paint;
    mergePaint(paint, attributes);
    art->style = resolvePaint(paint);
    const double lineScale = std::sqrt(std::abs(ctm.a * ctm.d - ctm.b * ctm.c));
    art->style.strokeWidth *= lineScale;
    for (double& dash : art->style.dash) dash *= lineScale;
    art->style.dashOffset *= lineScale;
    return art;
  }

  std::unique_ptr<Art> readGroup(pugi::xml_node node, const Scope& scope, ArtKind kind) const {
    auto art = std::make_unique<Art>(kind);
    art->element = "g";
    const Attributes attributes = attributesOf(node);
    Scope inner = scope;
    for (const auto& [name, value] : attributes) {
      if (common(*art, name, value)) continue;
      if (name == "transform") {
        inner.ctm = scope.ctm * parseTransform(value);
      } else {
        art->xmlAttributes.emplace_back(name, value);
      }
    }
    requireBakeable(attributes, inner.ctm);
    mergePaint(inner.paint, attributes);
    readChildren(node, *art, inner);
    return art;
  }

  std::unique_ptr<Art> readKept(pugi::xml_node node, const Scope& scope) const {
    const std::string_view name = node.name();
    auto art = std::make_unique<Art>(name == "text" ? ArtKind::Text : ArtKind::Image);
    art->element = name;
    art->placement = scope.ctm;
    for (const auto& [attribute, value] : attributesOf(node)) {
      if (common(*art, attribute, value)) continue;
      if (attribute == "transform") parseTransform(value);  // refuse a bad one now
      art->xmlAttributes.emplace_back(attribute, value);
    }
    for (const pugi::xml_node child : node.children()) {
      std::ostringstream out;
      child.print(out, "", pugi::format_raw);
      art->innerXml += out.str();
    }
    return art;
  }

  std::string_view text_;
  std::string name_;
  bool styleSheet_ = false;
};

}  // namespace

Document readSvgText(const std::string& text, const std::string& nameForMessages) {
  return Reader(text, nameForMessages).read();
}

Document readSvg(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    throw SvgError(path + ": cannot open: it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SvgError(path + ": cannot open: " + std::strerror(errno));
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw SvgError(path + ": cannot read: " + std::strerror(errno));
  Document document = readSvgText(content.str(), path);
  document.path = path;
  return document;
}

}  // namespace host
