// The modifier keys the user holds, as the keyboard suite reports them.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace host {

class Keyboard {
 public:
  std::int32_t modifiers() const { return bits_.load(); }
  void setModifiers(std::int32_t bits) { bits_.store(bits); }

 private:
  std::atomic<std::int32_t> bits_{0};
};

// "none", or "shift", "alt", "ctrl" joined by '+'. Throws std::invalid_argument
// saying what was expected.
std::int32_t parseModifiers(const std::string& text);
// The inverse: "none" or e.g. "shift+ctrl".
std::string modifiersText(std::int32_t bits);

}  // namespace host
