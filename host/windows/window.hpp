// Windows and their controls as the window system keeps them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abi/hdi_window_suite.h"
#include "host/windows/edit_text.hpp"
#include "host/windows/screen.hpp"

namespace host::windows {

using Id = std::uintptr_t;  // handles are ids, never reused

struct Window;

struct Image {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> rgb;  // rows of RGB triples, no padding
};

struct Control {
  Id id = 0;
  Window* window = nullptr;
  std::int32_t kind = 0;  // HDI_CONTROL_
  Rect frame;             // client pixels
  std::int32_t style = 0;
  std::int32_t state = HDI_CHECK_OFF;
  EditText content;  // the text of every kind; only edits are edited
  Image image;

  bool enabled() const { return (style & HDI_STYLE_DISABLED) == 0; }
  bool bold() const { return (style & HDI_STYLE_BOLD) != 0; }
  const std::string& text() const { return content.text(); }
  HdiControlHandle handle() const { return reinterpret_cast<HdiControlHandle>(id); }
};

// How a showing ended.
enum class Ending { None, Plugin, Host, Destroyed };

struct Window {
  Id id = 0;
  const void* owner = nullptr;  // the plug-in
  std::string title;
  std::int32_t clientWidth = 0;
  std::int32_t clientHeight = 0;
  Rect frame;  // on the screen, with title bar and borders
  HdiWindowEventFn eventFn = nullptr;
  void* eventData = nullptr;
  std::vector<std::unique_ptr<Control>> controls;
  bool alert = false;  // the host's own alert: no event function

  bool showing = false;  // inside runModal
  bool destroyed = false;
  Ending ending = Ending::None;
  std::string endReason;  // why the host closed it
  std::string answer;     // how an alert was dismissed

  bool ended() const { return ending != Ending::None; }
  HdiWindowHandle handle() const { return reinterpret_cast<HdiWindowHandle>(id); }
  // 1, 2, ... in adding order; 0 when not found.
  std::size_t numberOf(const Control& control) const;
};

const char* kindName(std::int32_t kind);
// "default", "cancel" or "normal", from the style bits.
const char* roleName(std::int32_t style);

}  // namespace host::windows
