/*
 * Maps key names and typed characters to key presses, and key presses to EditText actions. kKeys
 * is the one table behind both parseKey and the list of names in its error message.
 */
#include "host/windows/keys.hpp"

#include <stdexcept>

#include "abi/hdi_keyboard_suite.h"
#include "abi/hdi_window_suite.h"

namespace host::windows {
namespace {

constexpr std::int32_t kShift = HDI_MODIFIER_SHIFT;
constexpr std::int32_t kCtrl = HDI_MODIFIER_CTRL;

struct NamedKey {
  const char* name;
  std::int32_t key;
  std::int32_t modifiers;
};

// The order here is the order that keyNames lists the names in.
constexpr NamedKey kKeys[] = {
    {"tab", HDI_KEY_TAB, 0},
    {"shift+tab", HDI_KEY_TAB, kShift},
    {"enter", HDI_KEY_ENTER, 0},
    {"escape", HDI_KEY_ESCAPE, 0},
    {"backspace", HDI_KEY_BACKSPACE, 0},
    {"ctrl+backspace", HDI_KEY_BACKSPACE, kCtrl},
    {"delete", HDI_KEY_DELETE, 0},
    {"shift+delete", HDI_KEY_DELETE, kShift},
    {"shift+insert", HDI_KEY_INSERT, kShift},
    {"ctrl+v", 'V', kCtrl},
    {"ctrl+x", 'X', kCtrl},
    {"ctrl+z", 'Z', kCtrl},
    {"home", HDI_KEY_HOME, 0},
    {"end", HDI_KEY_END, 0},
    {"left", HDI_KEY_LEFT, 0},
    {"right", HDI_KEY_RIGHT, 0},
};

}  // namespace

const std::string& keyNames() {
  // The list is built once, on the first call.
  static const std::string names = [] {
    std::string all;
    for (const NamedKey& k : kKeys) all += (all.empty() ? "" : ", ") + std::string(k.name);
    return all;
  }();
  return names;
}

KeyPress parseKey(const std::string& name) {
  for (const NamedKey& k : kKeys)
    if (name == k.name) return {k.key, k.modifiers, name};
  throw std::invalid_argument("expected a key name (" + keyNames() + "), got \"" + name + "\"");
}

KeyPress keyForCharacter(char32_t c) {
  // Letters become their upper-case key codes, with shift added for capitals. Other ASCII passes
  // through, and anything beyond ASCII gives key 0.
  if (c >= 'a' && c <= 'z') return {static_cast<std::int32_t>(c - 'a' + 'A'), 0, {}};
  if (c >= 'A' && c <= 'Z') return {static_cast<std::int32_t>(c), kShift, {}};
  if (c < 0x80) return {static_cast<std::int32_t>(c), 0, {}};
  return {0, 0, {}};
}

// Only the exact modifier sets shown match. The second field of each action is returned as given,
// and it is 0 for keys without one.
EditAction editActionFor(const KeyPress& key) {
  const std::int32_t mods = key.modifiers;
  switch (key.key) {
    case HDI_KEY_BACKSPACE:
      if (mods == 0) return {EditOp::Backspace, 8};
      if (mods == kCtrl) return {EditOp::DeleteWord, 127};
      // Backspace with any other modifiers falls through to the empty action.
      break;
    case HDI_KEY_DELETE:
      if (mods == 0) return {EditOp::Delete, 0};
      if (mods == kShift) return {EditOp::Cut, 0};
      break;
    case HDI_KEY_INSERT:
      if (mods == kShift) return {EditOp::Paste, 0};
      break;
    case 'V':
      if (mods == kCtrl) return {EditOp::Paste, 22};
      break;
    case 'X':
      if (mods == kCtrl) return {EditOp::Cut, 24};
      break;
    case 'Z':
      if (mods == kCtrl) return {EditOp::Undo, 26};
      break;
    case HDI_KEY_HOME:
      if (mods == 0) return {EditOp::Home, 0};
      break;
    case HDI_KEY_END:
      if (mods == 0) return {EditOp::End, 0};
      break;
    case HDI_KEY_LEFT:
      if (mods == 0) return {EditOp::Left, 0};
      break;
    case HDI_KEY_RIGHT:
      if (mods == 0) return {EditOp::Right, 0};
      break;
    default:
      break;
  }
  // Any other key or combination gives a default-constructed EditAction.
  return {};
}

}  // namespace host::windows
