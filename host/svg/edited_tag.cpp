/*
 * Records attribute edits on one parsed start tag and writes the tag back, copying untouched
 * source text byte for byte. There is one entry per source attribute, in source order; set changes
 * an entry's value or appends a new entry, and remove marks an entry as removed. value returns the
 * edited value or decodes the source value. writeFrom splices the edits into the source text and
 * appends new attributes after the last source attribute.
 */
#include "host/svg/edited_tag.hpp"

#include "host/base/xml_escape.hpp"

namespace host::svg_detail {

EditedTag::EditedTag(std::string_view text, StartTag tag) : text_(text), tag_(std::move(tag)) {
  for (std::size_t i = 0; i < tag_.attributes.size(); ++i)
    entries_.push_back(Entry{std::string(tag_.attributes[i].name), static_cast<int>(i), {}, false});
}

// Removed entries are skipped. So setting a name after removing it appends a new attribute at the
// end; it does not bring back the source entry.
EditedTag::Entry* EditedTag::find(std::string_view name) {
  for (Entry& e : entries_)
    if (e.name == name && !e.removed) return &e;
  return nullptr;
}

const EditedTag::Entry* EditedTag::find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name && !e.removed) return &e;
  return nullptr;
}

std::optional<std::string> EditedTag::value(std::string_view name) const {
  const Entry* e = find(name);
  if (!e) return std::nullopt;
  if (e->value) return e->value;
  const SourceAttribute& a = tag_.attributes[static_cast<std::size_t>(e->original)];
  return decodeAttribute(text_.substr(a.valueBegin, a.valueEnd - a.valueBegin));
}

void EditedTag::set(std::string_view name, std::string value) {
  if (Entry* e = find(name)) {
    e->value = std::move(value);
    return;
  }
  entries_.push_back(Entry{std::string(name), -1, std::move(value), false});
}

void EditedTag::remove(std::string_view name) {
  if (Entry* e = find(name)) e->removed = true;
}

// Walks the source entries in order, copying the source text up to each change. A removed
// attribute is cut from a.begin through valueEnd + 1. A changed value replaces only the bytes from
// valueBegin to valueEnd, so the source's quote characters are kept.
void EditedTag::writeFrom(OutputSink& out, std::size_t from, bool open) const {
  std::size_t pos = from;
  for (const Entry& e : entries_) {
    if (e.original < 0) continue;
    const SourceAttribute& a = tag_.attributes[static_cast<std::size_t>(e.original)];
    if (e.removed) {
      out.write(text_.substr(pos, a.begin - pos));
      pos = a.valueEnd + 1;
    } else if (e.value) {
      out.write(text_.substr(pos, a.valueBegin - pos));
      out.write(escapeAttribute(*e.value));
      pos = a.valueEnd;
    }
  }
  // Copies the rest of the source through one past the last attribute's valueEnd, so new
  // attributes are written after every source attribute.
  const std::size_t last = tag_.attributes.empty() ? from : tag_.attributes.back().valueEnd + 1;
  if (last > pos) {
    out.write(text_.substr(pos, last - pos));
    pos = last;
  }
  for (const Entry& e : entries_) {
    if (e.original >= 0 || e.removed) continue;
    out.write(" ");
    out.write(e.name);
    out.write("=\"");
    out.write(escapeAttribute(*e.value));
    out.write("\"");
  }
  // With open set, a self-closing tag is written up to closeBegin and then ends with '>', which
  // turns it into an opening tag.
  if (open && tag_.selfClosing) {
    out.write(text_.substr(pos, tag_.closeBegin - pos));
    out.write(">");
    return;
  }
  out.write(text_.substr(pos, tag_.end - pos));
}

}  // namespace host::svg_detail
