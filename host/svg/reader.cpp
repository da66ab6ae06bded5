/*
 * Reads an SVG file into a Document of layers and art. Reader parses the bytes with pugixml and
 * reads the root's size and transform. It then walks the tree depth first with an explicit stack
 * of Frames, each carrying the style, transform, viewport and hiddenness its children inherit.
 * visit turns each art element into an Art in its parent group or a layer, placing shape outlines
 * in document coordinates with y upward and scaling stroke lengths by the transform. Remarks are
 * gathered per text and added to the document's notes at the end of read().
 */
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pugixml.hpp>

#include "host/svg/element_outline.hpp"
#include "host/svg/element_roles.hpp"
#include "host/svg/element_style.hpp"
#include "host/svg/svg.hpp"
#include "host/svg/syntax.hpp"
#include "host/svg/transform_list.hpp"
#include "host/svg/viewport.hpp"

namespace host {

namespace {

using namespace svg_detail;

// Offsets of elements are those of the file's own bytes: no conversion, no
// whitespace nodes (the bytes keep them).
constexpr unsigned kParseOptions = pugi::parse_default;
constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

// What an element's children inherit.
struct Frame {
  pugi::xml_node next;  // the next child to look at
  Art* container;       // where art goes; null at the root, whose art goes into layers
  Matrix ctm;           // from the children's user space to the root's
  ComputedStyle style;
  ViewportSize viewport;
  bool hidden;
};

bool finite(const Point& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

class Reader {
 public:
  Reader(Document& document, std::string name)
      : document_(document), text_(document.source), name_(std::move(name)) {}

  void read() {
    // Refuses UTF-16 byte-order marks of either order and the big-endian UTF-32 mark; everything
    // else is parsed as UTF-8.
    if (text_.starts_with("\xff\xfe") || text_.starts_with("\xfe\xff") ||
        text_.starts_with(std::string_view("\0\0\xfe\xff", 4))) {
      throw SvgError(name_ +
                     ": not an XML file the host reads: UTF-16 and UTF-32 are not supported");
    }
    const pugi::xml_parse_result parsed =
        xml_.load_buffer(text_.data(), text_.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
      throw SvgError(name_ + ": not an XML file: " + parsed.description() + " at line " +
                     std::to_string(lineAt(parsed.offset)));
    }
    const pugi::xml_node root = xml_.document_element();
    // Prefixes bound to the SVG namespace are gathered before any name is checked, because
    // localName needs them: with xmlns:svg bound, <svg:svg> counts as the root.
    for (const pugi::xml_attribute a : root.attributes()) {
      const std::string_view name = a.name();
      if (name.starts_with("xmlns:") && a.value() == kSvgNamespace)
        svgPrefixes_.push_back(std::string(name.substr(6)));
    }
    if (localName(root) != "svg") fail(root, "the root element must be <svg>");
    styles_.emplace(root);
    document_.layers.clear();
    // readRoot runs inside guarded, so a SyntaxError there becomes an SvgError naming the root.
    guarded(root, [&] { readRoot(root); });
    walk();
    // A document always ends with at least one layer, even when the file held no art.
    if (document_.layers.empty()) document_.layers.push_back(std::make_unique<Art>(ArtKind::Layer));
    // A remark made on three elements reads as "<rect id="a"> and 2 more: ...", naming only the
    // first element.
    for (const auto& [text, where] : notes_) {
      document_.notes.push_back(
          where.first +
          (where.second > 1 ? " and " + std::to_string(where.second - 1) + " more" : "") + ": " +
          text);
    }
  }

 private:
  std::size_t lineAt(std::ptrdiff_t offset) const {
    // Clamped so that an offset outside the text still yields a line number.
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
      // fail never returns, so the catch path needs no return value.
      return f();
    } catch (const SyntaxError& e) {
      fail(node, e.what());
    }
  }

  // Same remark on many elements: reported once, with the first and a count.
  void note(pugi::xml_node node, std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      // Keyed by text: the first element is kept, and later ones only raise the count.
      auto [it, added] = notes_.try_emplace(text, std::string(), 0);
      if (added) it->second.first = describe(node);
      ++it->second.second;
    }
    // Cleared so the caller's list can gather the next element's remarks.
    texts.clear();
  }

  // The name inside the SVG namespace, empty for other namespaces' elements.
  std::string_view localName(pugi::xml_node node) const {
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return name;
    const std::string_view prefix = name.substr(0, colon);
    for (const std::string& p : svgPrefixes_)
      if (p == prefix) return name.substr(colon + 1);
    // Names without a prefix are taken as SVG; any other prefix gives an empty name, which walk
    // skips as no art.
    return {};
  }

  void readRoot(pugi::xml_node root) {
    document_.root = static_cast<SourceOffset>(root.offset_debug());
    document_.viewBox = root.attribute("viewBox").value();
    const CanvasSize canvas = canvasSize(root);
    document_.width = canvas.width;
    document_.height = canvas.height;
    Matrix ctm;
    if (const pugi::xml_attribute t = root.attribute("transform")) ctm = parseTransform(t.value());
    document_.rootTransform = ctm;
    std::vector<std::string> texts = styles_->documentNotes();
    const ComputedStyle style = styles_->compute(root, ComputedStyle::initial(), texts);
    note(root, texts);
    // The root frame has no container, so top-level art goes into layers; a root with display none
    // hides everything under it.
    stack_.push_back(Frame{root.first_child(), nullptr, ctm, style, canvas.viewport,
                           ElementStyles::displayNone(style)});
  }

  // Depth first without recursion: files nest groups thousands deep.
  void walk() {
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      const pugi::xml_node node = frame.next;
      if (!node) {
        stack_.pop_back();
        continue;
      }
      // Advanced before visit, since visit may push a frame and leave this reference dangling.
      frame.next = node.next_sibling();
      // Text, comments and other non-element nodes are skipped.
      if (node.type() != pugi::node_element) continue;
      const std::string_view local = localName(node);
      const Role role = local.empty() ? Role::NotArt : roleOf(local);
      if (role == Role::NotArt) continue;
      guarded(node, [&] { visit(node, local, role); });
    }
  }

  // Where art read at the top goes: layers, and loose art into layers of its own.
  Art& topContainer() {
    // Loose art shares one layer, created the first time it is needed. Adding a real layer resets
    // it, so loose art after that layer goes into a new one.
    if (!loose_)
      loose_ = document_.layers.emplace_back(std::make_unique<Art>(ArtKind::Layer)).get();
    return *loose_;
  }

  static bool isLayer(pugi::xml_node g) {
    return std::string_view(g.attribute("inkscape:groupmode").value()) == "layer" ||
           g.attribute("data-layer");
  }

  static std::int32_t selection(pugi::xml_node node) {
    std::int32_t bits = 0;
    // Values must be exactly true or false; anything else throws, and the whole read fails through
    // guarded.
    for (const auto& [name, bit] : {std::pair{"data-selected", kSelected},
                                    std::pair{"data-fully-selected", kFullySelected}}) {
      const pugi::xml_attribute a = node.attribute(name);
      if (!a) continue;
      const std::string_view value = a.value();
      if (value != "true" && value != "false") {
        throw SyntaxError(std::string(name) + " \"" + std::string(value) +
                          "\" must be true or false");
      }
      if (value == "true") bits |= bit;
    }
    return bits;
  }

  void visit(pugi::xml_node node, std::string_view local, Role role) {
    // Copies: pushing a frame moves the one this element is in.
    const Frame parent = stack_.back();
    std::vector<std::string> texts;
    const ComputedStyle style = styles_->compute(node, parent.style, texts);
    // Hiddenness is inherited: once a group is hidden, all its descendants are too.
    const bool hidden = parent.hidden || ElementStyles::displayNone(style);
    Matrix ctm = parent.ctm;
    // The element's own transform applies inside its parent's: ctm is the parent's ctm times its
    // own.
    if (const pugi::xml_attribute t = node.attribute("transform"))
      ctm = ctm * parseTransform(t.value());

    ArtKind kind = ArtKind::Placed;
    std::optional<Outline> outline;
    ViewportSize viewport = parent.viewport;
    switch (role) {
      case Role::Group:
        // Only a top-level <g> marked as a layer becomes a layer; deeper ones stay groups.
        kind = !parent.container && local == "g" && isLayer(node) ? ArtKind::Layer : ArtKind::Group;
        if (local == "svg") {
          const std::optional<Matrix> inner = nestedViewport(node, parent.viewport, viewport);
          if (!inner) {
            texts.push_back(
                "a nested <svg> whose size depends on an unknown viewport is kept as it is");
            // Returning here makes no Art and pushes no frame, so neither this element nor
            // anything inside it is read as art; only the note remains.
            note(node, texts);
            return;
          }
          ctm = ctm * *inner;
        }
        break;
      case Role::Shape:
        outline = outlineOf(node, local, parent.viewport, style.fontSize);
        if (!outline->partlyDrawn.empty()) texts.push_back(outline->partlyDrawn);
        // A shape with no paths stays Placed and gets no style.
        if (outline->paths.size() == 1) kind = ArtKind::Path;
        if (outline->paths.size() > 1) kind = ArtKind::CompoundPath;
        break;
      case Role::Text:
        kind = ArtKind::Text;
        break;
      case Role::Image:
        kind = ArtKind::Image;
        break;
      case Role::Placed:
      case Role::NotArt:
        break;
    }

    auto art = std::make_unique<Art>(kind);
    art->source = static_cast<SourceOffset>(node.offset_debug());
    art->id = node.attribute("id").value();
    art->attributes = selection(node);
    // attributesRead keeps the selection bits as read, before kHidden is added.
    art->attributesRead = art->attributes;
    if (hidden || ElementStyles::invisible(style)) art->attributes |= kHidden;

    if (outline && !outline->paths.empty()) {
      PaintStyle paint = styles_->paintOf(style, parent.viewport, texts);
      // Stroke lengths scale by the square root of the transform's determinant. Scaling x by 4 and
      // y by 1 gives 2, so a stroke width of 1 becomes 2.
      const double lineScale = std::sqrt(std::abs(ctm.a * ctm.d - ctm.b * ctm.c));
      paint.strokeWidth *= lineScale;
      for (double& dash : paint.dash) dash *= lineScale;
      paint.dashOffset *= lineScale;
      art->style = paint;
      if (kind == ArtKind::Path) {
        place(*art, outline->paths.front(), ctm);
      } else {
        for (PathData& data : outline->paths) {
          auto member = std::make_unique<Art>(ArtKind::Path);
          member->style = paint;
          // Each member path carries the same style and attributes as the compound path.
          member->attributes = art->attributes;
          place(*member, data, ctm);
          appendChild(*art, std::move(member));
        }
      }
    }
    note(node, texts);

    Art* added = nullptr;
    if (kind == ArtKind::Layer) {
      added = document_.layers.emplace_back(std::move(art)).get();
      loose_ = nullptr;
    } else {
      // Other art goes on top of its parent group's contents or, at the top level, of the current
      // loose layer.
      added = document_.insertInside(parent.container ? *parent.container : topContainer(),
                                     std::move(art), /*onTop=*/true);
    }
    if (role == Role::Group) {
      // Records the group's transform under its Art, but only when the transform is not the
      // identity.
      if (!isIdentity(ctm)) document_.userSpaces.emplace(added, ctm);
      // Only groups push a frame, so the children of shapes, text and images are never walked.
      stack_.push_back(Frame{node.first_child(), added, ctm, style, viewport, hidden});
    }
  }

  // Document coordinates: the root's user space with y upward.
  static void place(Art& art, PathData& data, const Matrix& ctm) {
    // Every anchor and handle is mapped through ctm, and then y is negated.
    for (Segment& s : data.segments) {
      for (Point* p : {&s.p, &s.in, &s.out}) {
        const Point q = apply(ctm, *p);
        *p = Point{q.x, -q.y};
        if (!finite(*p)) throw SyntaxError("its coordinates are not finite after its transforms");
      }
      // corner is decided after transforming, from the handles as placed.
      s.corner = !isSmooth(s);
    }
    art.segments = data.segments;
    art.closed = data.closed;
  }

  Document& document_;
  std::string_view text_;
  std::string name_;
  pugi::xml_document xml_;
  std::vector<std::string> svgPrefixes_;
  std::optional<ElementStyles> styles_;
  std::vector<Frame> stack_;
  Art* loose_ = nullptr;
  std::map<std::string, std::pair<std::string, int>> notes_;
};

// Refuses what is no regular file before opening it for reading, and checks
// again what was opened: a FIFO or a device would block or never end.
std::string readFile(const std::string& path) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer before fstat can refuse it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw SvgError(path + ": cannot open: " + std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw SvgError(path + ": cannot open: " + std::strerror(errno));
  if (S_ISDIR(info.st_mode)) throw SvgError(path + ": cannot open: it is a folder");
  if (!S_ISREG(info.st_mode)) throw SvgError(path + ": cannot open: it is no regular file");
  // A byte more than the file holds: its end shows without the buffer growing.
  std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t done = 0;
  for (;;) {
    // A file that has grown since fstat is read on in steps of 65536 bytes.
    if (done == content.size()) content.resize(content.size() + 65536);
    const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
    // A read interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw SvgError(path + ": cannot read: " + std::strerror(errno));
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Trimmed to the bytes actually read, dropping the extra byte and any unused growth.
  content.resize(done);
  return content;
}

}  // namespace

Document readSvgText(const std::string& text, const std::string& nameForMessages) {
  Document document;
  // Reader keeps a view of document.source, so the text must be stored before it is built.
  document.source = text;
  Reader(document, nameForMessages).read();
  return document;
}

Document readSvg(const std::string& path) {
  Document document;
  document.source = readFile(path);
  Reader(document, path).read();
  // The path is set only once the read has succeeded.
  document.path = path;
  return document;
}

}  // namespace host
