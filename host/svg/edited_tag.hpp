// A start tag of the source with some attributes set, added or removed; the
// rest of its bytes stay as they were.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/svg/file_output.hpp"
#include "host/svg/source_tags.hpp"

namespace host::svg_detail {

class EditedTag {
 public:
  EditedTag(std::string_view text, StartTag tag);

  // The attribute's value as it now stands, references resolved.
  std::optional<std::string> value(std::string_view name) const;
  // Replaces the value in place, or adds the attribute after the others.
  void set(std::string_view name, std::string value);
  void remove(std::string_view name);

  const StartTag& tag() const { return tag_; }
  // Writes the tag from offset from (inside it, after its name) to its end;
  // an empty element's tag is written as an open one when open.
  void writeFrom(OutputSink& out, std::size_t from, bool open) const;

 private:
  struct Entry {
    std::string name;
    int original = -1;                 // index into tag_.attributes, -1 for an added one
    std::optional<std::string> value;  // set when replaced or added
    bool removed = false;
  };
  Entry* find(std::string_view name);
  const Entry* find(std::string_view name) const;

  std::string_view text_;
  StartTag tag_;
  std::vector<Entry> entries_;
};

}  // namespace host::svg_detail
