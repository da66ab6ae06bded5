/*
 * Scans the line once, cutting words at blanks outside quotes. Quoted pieces join with the
 * characters around them, so a"b c"d is the one word ab cd, and "" gives an empty word.
 */
#include "host/session/script_words.hpp"

namespace host {

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (true) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size()) return words;
    std::string word;
    while (i < line.size() && !blank(line[i])) {
      if (line[i] != '"') {
        word += line[i++];
        continue;
      }
      const std::size_t open = i++;
      while (true) {
        if (i == line.size())
          throw CommandError("unclosed quote starting at column " + std::to_string(open + 1));
        if (line[i] == '"') break;
        // A backslash before any other character is kept as it stands.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
          ++i;
        word += line[i++];
      }
      ++i;
    }
    words.push_back(std::move(word));
  }
}

}  // namespace host
