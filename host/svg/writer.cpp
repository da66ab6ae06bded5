/*
 * Writes a Document as SVG text. A document with no source is written from scratch. Otherwise the
 * source text is copied, and only the parts that changed are rewritten. EditingWriter walks the
 * art tree with a stack of Level records, one for each open container. A single cursor marks how
 * much of the source has been copied, so every piece of new text must follow a copyTo up to its
 * place in the source. svgText and writeSvg send the result to a string or to a file.
 */
#include <algorithm>
#include <cmath>

#include "host/base/xml_escape.hpp"
#include "host/svg/edited_tag.hpp"
#include "host/svg/file_output.hpp"
#include "host/svg/new_element.hpp"
#include "host/svg/path_data.hpp"
#include "host/svg/source_tags.hpp"
#include "host/svg/svg.hpp"
#include "host/svg/syntax.hpp"
#include "host/svg/transform_list.hpp"

namespace host {

namespace {

using namespace svg_detail;

// Both selection flags together; comparing them with attributesRead tells whether the selection
// changed.
constexpr std::int32_t kSelectionBits = kSelected | kFullySelected;
// Marks lastReadEnd as not yet computed.
constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

bool isContainer(const Art& art) {
  return art.kind == ArtKind::Layer || art.kind == ArtKind::Group;
}

// True when the selection flags differ from what was read, or when the art or any member of a
// compound path has changes.
bool needsNewTag(const Art& art) {
  if ((art.attributes & kSelectionBits) != art.attributesRead) return true;
  if (art.changes) return true;
  if (art.kind == ArtKind::CompoundPath)
    for (const Art& member : art.children)
      if (member.changes) return true;
  return false;
}

// The art of one container in paint order, as the file holds it.
struct Level {
  // Pointers into the document, which the Level does not own; next is the index of the next item
  // to handle.
  std::vector<const Art*> items;
  std::size_t next = 0;
  // The space that new elements in this container are written in.
  Matrix userSpace;
  const Art* element = nullptr;   // the container read from the file; null for the root
  const Art* lastRead = nullptr;  // the last item read from the file that was passed
  // The cached end offset of lastRead's element, filled in by endOf.
  std::size_t lastReadEnd = kUnknown;
  std::vector<const Art*> waiting;  // new art before any item read from the file
  std::string closeWith;            // an element that was empty gets an end tag
};

// Writes the file that was read, with only what changed rewritten in place.
class EditingWriter {
 public:
  EditingWriter(const Document& document, OutputSink& out)
      : document_(document), text_(document.source), out_(out) {}

  // A layer read from the file is one item with its own element. The children of any other layer
  // go straight into the root level.
  void write() {
    Level top;
    top.userSpace = document_.rootTransform;
    for (const auto& layer : document_.layers) {
      if (layer->fromSource()) {
        top.items.push_back(layer.get());
      } else {
        for (const Art& art : layer->children) top.items.push_back(&art);
      }
    }
    levels_.push_back(std::move(top));
    while (!levels_.empty()) {
      Level& level = levels_.back();
      if (level.next == level.items.size()) {
        finish(level);
        levels_.pop_back();
        continue;
      }
      const Art& art = *level.items[level.next++];
      if (art.fromSource()) {
        passRead(level, art);
      } else if (level.lastRead) {
        // Copying through the end of the last read sibling keeps the output in source order. New
        // art there takes that sibling's indent.
        copyTo(endOf(level));
        writeNew(art, level.userSpace, lineIndent(text_, level.lastRead->sourceBegin()),
                 /*before=*/true);
      } else {
        // New art with no read sibling before it waits until the next read item or until finish.
        level.waiting.push_back(&art);
      }
    }
    copyTo(text_.size());
  }

 private:
  void copyTo(std::size_t offset) {
    // The cursor never moves back, so rewrites can set cursor_ past text they replaced, and a
    // later copyTo to an earlier offset writes nothing.
    if (offset > cursor_) out_.write(text_.substr(cursor_, offset - cursor_));
    cursor_ = std::max(cursor_, offset);
  }

  std::size_t endOf(Level& level) {
    if (level.lastReadEnd == kUnknown)
      level.lastReadEnd = elementEnd(text_, level.lastRead->sourceBegin());
    return level.lastReadEnd;
  }

  // When before is set, the indent goes first, for art after a sibling. Otherwise the indent goes
  // after, for art before a following tag. element_ is reused as the buffer.
  void writeNew(const Art& art, const Matrix& userSpace, std::string_view indent, bool before) {
    element_.clear();
    if (before) element_ += indent;
    appendNewElement(element_, art, userSpace, indent);
    if (!before) element_ += indent;
    out_.write(element_);
  }

  void flushWaiting(Level& level, std::string_view indent) {
    for (const Art* art : level.waiting) writeNew(*art, level.userSpace, indent, /*before=*/false);
    level.waiting.clear();
  }

  void passRead(Level& level, const Art& art) {
    const std::size_t begin = art.sourceBegin();
    // Waiting art goes just before this item, at this item's indent.
    if (!level.waiting.empty()) {
      copyTo(begin);
      flushWaiting(level, lineIndent(text_, begin));
    }
    level.lastRead = &art;
    level.lastReadEnd = kUnknown;
    const bool container = isContainer(art);
    bool opens = false;
    if (container) {
      // opens is set when any child is new, so the tag must be able to hold contents.
      for (const Art& child : art.children) opens = opens || !child.fromSource();
    }
    std::string closeWith;
    // When the tag already has selection marks, addSelection returns false, and the next branch
    // rewrites the tag, because needsNewTag is then true.
    if (!opens && onlySelectionChanged(art) && addSelection(art)) {
      // Handled: the common case of select all, kept cheap.
    } else if (needsNewTag(art) || opens) {
      copyTo(begin);
      try {
        closeWith = rewriteStartTag(level, art, opens);
      } catch (const SyntaxError& e) {
        // A SyntaxError from the tag's own attributes, such as its transform, gets the art's
        // description in front.
        throw SvgError(describeArt(art) + ": " + e.what());
      }
    }
    if (!container) return;
    Level inner;
    inner.closeWith = std::move(closeWith);
    inner.element = &art;
    const auto space = document_.userSpaces.find(&art);
    // A container with no entry in userSpaces writes its new children with a default Matrix.
    inner.userSpace = space != document_.userSpaces.end() ? space->second : Matrix{};
    for (const Art& child : art.children) inner.items.push_back(&child);
    levels_.push_back(std::move(inner));
  }

  // True when only the selection flags differ, and neither the art nor any member has changes.
  static bool onlySelectionChanged(const Art& art) {
    if (art.changes || (art.attributes & kSelectionBits) == art.attributesRead) return false;
    for (const Art& member : art.children)
      if (member.changes) return false;
    return true;
  }

  // Adds selection marks to a tag that has none; false when it has some.
  bool addSelection(const Art& art) {
    const std::size_t begin = art.sourceBegin();
    const std::size_t end = startTagEnd(text_, begin);
    const std::string_view tag = text_.substr(begin, end - begin);
    if (tag.find("data-selected") != std::string_view::npos ||
        tag.find("data-fully-selected") != std::string_view::npos)
      return false;
    // end - 1 is the '>'. Stepping back over '/' and blanks puts the marks right after the last
    // attribute. The tail, such as " />", is copied later from the cursor.
    std::size_t at = end - 1;
    if (at > begin && text_[at - 1] == '/') --at;
    while (at > begin && (text_[at - 1] == ' ' || text_[at - 1] == '\t' || text_[at - 1] == '\n' ||
                          text_[at - 1] == '\r'))
      --at;
    copyTo(at);
    if (art.attributes & kSelected) out_.write(" data-selected=\"true\"");
    if (art.attributes & kFullySelected) out_.write(" data-fully-selected=\"true\"");
    return true;
  }

  // New art that no read art precedes goes last in its container.
  void finish(Level& level) {
    if (level.waiting.empty()) return;
    if (!level.element) {
      // document_.root - 1 is the offset that scanStartTag reads the root start tag from.
      const StartTag root = scanStartTag(text_, document_.root - 1);
      if (root.selfClosing) {
        // A self-closing root is reopened with ">". cursor_ jumps past the original ending, and
        // the new art and the end tag follow.
        copyTo(root.closeBegin);
        out_.write(">");
        cursor_ = root.end;
        flushWaiting(level, "\n");
        out_.write("\n</" + std::string(root.name) + ">");
        return;
      }
      // Otherwise the new art goes before the root's end tag, with that end tag's indent.
      const std::size_t at = endTagBegin(text_, document_.root - 1);
      copyTo(at);
      flushWaiting(level, lineIndent(text_, at));
      return;
    }
    // A container that was an empty element already had its start tag written open. Its new
    // children come next, then the saved end tag.
    if (!level.closeWith.empty()) {
      flushWaiting(level, {});
      out_.write(level.closeWith);
      return;
    }
    const std::size_t at = endTagBegin(text_, level.element->sourceBegin());
    copyTo(at);
    flushWaiting(level, lineIndent(text_, at));
  }

  // Writes art's start tag with what changed; returns the end tag to write
  // after its contents when it was an empty element and gets contents now.
  std::string rewriteStartTag(Level& level, const Art& art, bool opens) {
    // The edits are collected in EditedTag and written from the name onward. cursor_ then jumps to
    // the tag's end, so the original tag is never copied.
    const StartTag tag = scanStartTag(text_, art.sourceBegin());
    const bool selection = (art.attributes & kSelectionBits) != art.attributesRead;
    const std::string_view element = tag.name;
    // The prefix, as in "svg:rect", is kept when the element is renamed to path.
    const std::size_t colon = element.find(':');
    const std::string_view local =
        colon == std::string_view::npos ? element : element.substr(colon + 1);
    EditedTag edit{text_, tag};
    (void)level;
    if (selection) {
      edit.remove("data-selected");
      edit.remove("data-fully-selected");
      if (art.attributes & kSelected) edit.set("data-selected", "true");
      if (art.attributes & kFullySelected) edit.set("data-fully-selected", "true");
    }
    if (art.changes & kMoved) {
      const std::string moved = formatMatrix(art.placement);
      const auto own = edit.value("transform");
      // Placed first in the list, the new matrix acts on top of the element's own transform.
      edit.set("transform", own ? moved + " " + *own : moved);
    }
    bool renamed = false;
    if (art.kind == ArtKind::Path || art.kind == ArtKind::CompoundPath) {
      const Matrix parentSpace = level.userSpace;
      renamed = rewriteGeometry(edit, art, local, parentSpace);
      if (art.changes & kRestyled) {
        const auto own = edit.value("transform");
        // The style is worked out for the element's full user space: the parent's space composed
        // with its own transform.
        edit.set("style",
                 paintStyleText(art.style, own ? parentSpace * parseTransform(*own) : parentSpace));
      }
    }
    // This is the '<' that opens the tag.
    out_.write(text_.substr(art.sourceBegin(), 1));
    if (renamed) {
      out_.write(element.substr(0, element.size() - local.size()));
      out_.write("path");
      edit.writeFrom(out_, art.sourceBegin() + 1 + element.size(), opens && tag.selfClosing);
      cursor_ = tag.end;
      // A renamed element that was not empty keeps its contents. Its end tag is replaced with one
      // for path, and lastReadEnd records the new end.
      if (!tag.selfClosing) {
        const std::size_t close = endTagBegin(text_, art.sourceBegin());
        copyTo(close);
        out_.write("</" + std::string(element.substr(0, element.size() - local.size())) + "path>");
        cursor_ = elementEnd(text_, art.sourceBegin());
        level.lastReadEnd = cursor_;
      }
      // Only paths and compound paths are renamed, and they are not containers, so no end tag is
      // ever owed here.
      return {};
    }
    edit.writeFrom(out_, art.sourceBegin() + 1, opens && tag.selfClosing);
    cursor_ = tag.end;
    // A self-closing container that gets children is written open, and finish writes the end tag
    // that is returned here.
    if (opens && tag.selfClosing) return "</" + std::string(element) + ">";
    return {};
  }

  // False when the element keeps its name; true when it becomes a <path>.
  bool rewriteGeometry(EditedTag& edit, const Art& art, std::string_view local,
                       const Matrix& parentSpace) {
    std::uint8_t changes = art.changes;
    for (const Art& member : art.children) changes |= member.changes;
    // Only reversing or reshaping touches the geometry.
    if (!(changes & (kReversed | kReshaped))) return false;
    const auto own = edit.value("transform");
    const Matrix userSpace = own ? parentSpace * parseTransform(*own) : parentSpace;
    const bool onlyReversed = !(changes & kReshaped);
    if (onlyReversed && local == "line") {
      for (const auto& [a, b] : {std::pair{"x1", "x2"}, std::pair{"y1", "y2"}}) {
        // Missing coordinates count as "0", and after the swap both are written out.
        const std::string first = edit.value(a).value_or("0");
        const std::string second = edit.value(b).value_or("0");
        edit.set(a, second);
        edit.set(b, first);
      }
      return false;
    }
    if (onlyReversed && local == "polyline") {
      edit.set("points", reversedPoints(edit.value("points").value_or("")));
      return false;
    }
    std::vector<PathData> paths;
    if (art.kind == ArtKind::Path) {
      // Each path's geometry is computed in the element's own user space.
      paths.push_back(fileGeometry(art, userSpace));
    } else {
      for (const Art& member : art.children) paths.push_back(fileGeometry(member, userSpace));
    }
    if (onlyReversed && local == "path") {
      // Exactly the numbers of the file as renderers draw them, run the other way.
      paths = parsePathDataAsDrawn(edit.value("d").value_or("")).paths;
      std::size_t i = 0;
      for (const auto& member :
           art.kind == ArtKind::Path ? std::vector<const Art*>{&art} : membersOf(art)) {
        if (i < paths.size() && (member->changes & kReversed)) reverseData(paths[i]);
        ++i;
      }
    }
    edit.set("d", formatPathDataList(paths));
    // Any shape other than a path loses its geometry attributes and becomes a path that holds only
    // d.
    if (local == "path") return false;
    for (const char* geometry : {"x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1",
                                 "y1", "x2", "y2", "points"}) {
      edit.remove(geometry);
    }
    return true;
  }

  static std::vector<const Art*> membersOf(const Art& art) {
    std::vector<const Art*> out;
    for (const Art& member : art.children) out.push_back(&member);
    return out;
  }

  const Document& document_;
  std::string_view text_;
  OutputSink& out_;
  std::size_t cursor_ = 0;
  std::vector<Level> levels_;
  // Kept as a member so its allocation is reused between new elements.
  std::string element_;  // the new element being written, its room kept
};

// A document built in memory: everything is new.
void writeFresh(const Document& document, OutputSink& out) {
  // The width and height attributes are written only when they are not 0. A layer with an id
  // becomes an element. The items of other layers go straight under the root, indented by two
  // spaces.
  std::string head =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  try {
    if (document.width != 0) head += " width=\"" + formatNumber(document.width) + "\"";
    if (document.height != 0) head += " height=\"" + formatNumber(document.height) + "\"";
  } catch (const SyntaxError& e) {
    // formatNumber's SyntaxError is reported against the root <svg>.
    throw SvgError(std::string("<svg>: ") + e.what());
  }
  if (!document.viewBox.empty()) head += " viewBox=\"" + escapeAttribute(document.viewBox) + "\"";
  out.write(head + ">\n");
  for (const auto& layer : document.layers) {
    if (!layer->id.empty()) {
      out.write("  " + newElement(*layer, document.rootTransform, "\n  ") + "\n");
      continue;
    }
    for (const Art& art : layer->children)
      out.write("  " + newElement(art, document.rootTransform, "\n  ") + "\n");
  }
  out.write("</svg>\n");
}

void writeDocument(const Document& document, OutputSink& out) {
  // An empty source means that the document was built in memory.
  if (document.source.empty()) {
    writeFresh(document, out);
  } else {
    EditingWriter(document, out).write();
  }
}

}  // namespace

std::string svgText(const Document& document) {
  StringSink sink;
  writeDocument(document, sink);
  return std::move(sink.text);
}

void writeSvg(const Document& document, const std::string& path) {
  try {
    replaceFile(path, [&](OutputSink& sink) { writeDocument(document, sink); });
  } catch (const SvgError& e) {
    const std::string what = e.what();
    // The file path is added only once; a message that already starts with it is rethrown as it
    // is.
    if (what.starts_with(path + ": ")) throw;
    throw SvgError(path + ": " + what);
  }
}

}  // namespace host
