/*
 * Converts modifier keys between the text the host accepts and the bit set the keyboard suite
 * reports. One name-and-bit table serves both directions.
 */
#include "host/app/keyboard.hpp"

#include <stdexcept>

#include "abi/hdi_keyboard_suite.h"

namespace host {
namespace {

struct Key {
  const char* name;
  std::int32_t bit;
};
// The table order fixes the output order of modifiersText: shift, then alt, then ctrl.
constexpr Key kKeys[] = {
    {"shift", HDI_MODIFIER_SHIFT}, {"alt", HDI_MODIFIER_ALT}, {"ctrl", HDI_MODIFIER_CTRL}};

}  // namespace

std::int32_t parseModifiers(const std::string& text) {
  if (text == "none") return 0;
  std::int32_t bits = 0;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find('+', start);
    // When end is npos, end - start is huge and substr takes the rest of the text. An empty word,
    // as in "shift+", matches no key and throws.
    const std::string word = text.substr(start, end - start);
    bool known = false;
    for (const Key& key : kKeys)
      if (word == key.name) bits |= key.bit, known = true;
    if (!known)
      throw std::invalid_argument("expected none, shift, alt or ctrl (combined with +), got \"" +
                                  text + "\"");
    if (end == std::string::npos) return bits;
    start = end + 1;
  }
}

std::string modifiersText(std::int32_t bits) {
  std::string out;
  for (const Key& key : kKeys)
    if (bits & key.bit) out += (out.empty() ? "" : "+") + std::string(key.name);
  return out.empty() ? "none" : out;
}

}  // namespace host
