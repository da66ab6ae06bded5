// Keys the user presses, and what the host makes of them in an edit.
#pragma once

#include <cstdint>
#include <string>

namespace host::windows {

struct KeyPress {
  std::int32_t key = 0;        // HDI_KEY_, or an ASCII capital / character
  std::int32_t modifiers = 0;  // HDI_MODIFIER_ bits
  std::string name;            // as the user wrote it, e.g. "ctrl+v"
};

// One of the names keyNames() lists. Throws std::invalid_argument listing them.
KeyPress parseKey(const std::string& name);
const std::string& keyNames();

// The key that types a character: letters as their capitals (with shift for
// capitals), other ASCII as itself, characters beyond ASCII (an input
// method's) as key 0.
KeyPress keyForCharacter(char32_t c);

// What the host does with a key that the window did not handle, in the
// focused edit.
enum class EditOp {
  None,
  Insert,  // the typed character
  Backspace,
  Delete,
  DeleteWord,
  Cut,
  Paste,
  Undo,
  Home,
  End,
  Left,
  Right
};
struct EditAction {
  EditOp op = EditOp::None;
  char32_t character = 0;  // the control character the key types first; 0 none
};
EditAction editActionFor(const KeyPress& key);

}  // namespace host::windows
