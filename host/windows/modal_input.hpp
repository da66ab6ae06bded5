// Where a modal loop takes the user's input from.
#pragma once

#include <string>

namespace host::windows {

class ModalInput {
 public:
  virtual ~ModalInput() = default;
  // Carries out the user's next action on the topmost modal window and
  // answers true. Answers false, with the reason, when the user's input has
  // moved on past the window: the host then answers the window itself.
  virtual bool next(std::string& reason) = 0;
};

}  // namespace host::windows
