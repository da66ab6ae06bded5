// Splitting one command line into words.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace host {

// A command or its arguments are wrong: the message says what was expected.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Words are separated by blanks; "double quotes" hold blanks, and inside them
// \" and \\ stand for " and \. Throws CommandError for an unclosed quote.
std::vector<std::string> splitWords(const std::string& line);

}  // namespace host
