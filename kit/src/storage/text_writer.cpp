/*
 * Serialises a value tree into the store's text layout. writeValue visits each node and recurses
 * into containers through writeContainer. writeContainer puts each nested container on a new line
 * at its depth's indent and each entry on its own line, with commas between entries. Strings get a
 * backslash before each quote, matching readString's one escape, and every number, integer or
 * double, is printed through numberText.
 */
#include "text_writer.hpp"

#include <array>
#include <charconv>

namespace hdi::core::internal {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void writeString(std::string& out, const std::string& text) {
  out += '"';
  for (const char byte : text) {
    if (byte == '"') {
      out += '\\';
    }
    out += byte;
  }
  out += '"';
}

// Each member or element goes on a line of its own after its indent; writeEntry writes the rest.
template <class Entries, class WriteEntry>
void writeContainer(std::string& out, std::size_t depth, char open, char close,
                    const Entries& entries, WriteEntry writeEntry) {
  // Only nested containers start a new line, so the text never begins with a line end, and a
  // member's container value starts on the line after its name.
  if (depth > 0) {
    out += kLineEnd;
    out.append(depth, '\t');
  }
  out += open;
  out += kLineEnd;
  bool first = true;
  for (const auto& entry : entries) {
    if (!first) {
      out += ',';
      out += kLineEnd;
    }
    first = false;
    out.append(depth + 1, '\t');
    writeEntry(entry);
  }
  // An empty container still gets this line end, so it comes out as "{", CR LF, CR LF, "}".
  out += kLineEnd;
  out.append(depth, '\t');
  out += close;
}

void writeValue(std::string& out, const Node& node, std::size_t depth) {
  std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, Node::Null>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          out += value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>) {
          // An integer passes through double, so a value beyond 2^53 prints as the nearest double.
          out += numberText(static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
          writeString(out, value);
        } else if constexpr (std::is_same_v<T, Node::Array>) {
          writeContainer(out, depth, '[', ']', value.elements,
                         [&](const Node::Ptr& element) { writeValue(out, *element, depth + 1); });
        } else {
          // Members come out in the map's order, so the output is sorted by name whatever order
          // the file had.
          writeContainer(out, depth, '{', '}', value.members, [&](const auto& member) {
            // Names go out as they are, without escapes.
            out += '"';
            out += member.first;
            out += "\":";
            writeValue(out, *member.second, depth + 1);
          });
        }
      },
      node.value);
}

}  // namespace

std::string numberText(double value) {
  // Fixed notation of the largest double takes 309 digits, a sign, a point and 15 decimals.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, 15);
  std::string text(buffer.data(), result.ptr);
  // For example, 2.5 gives "2.500000000000000" and then "2.5", and 3.0 shrinks to "3." and then to
  // "3".
  while (!text.empty() && text.back() == '0') {
    text.pop_back();
  }
  if (!text.empty() && text.back() == '.') {
    text.pop_back();
  }
  return text;
}

std::string writeText(const Node& root) {
  std::string out;
  writeValue(out, root, 0);
  return out;
}

}  // namespace hdi::core::internal
