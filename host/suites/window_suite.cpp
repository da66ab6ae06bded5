/*
 * Lets plug-ins build and drive windows of controls: create and destroy windows, add controls, set
 * their frame, text, style, checkbox state and image, move focus, run modal loops and show warning
 * alerts. Every call runs on the main thread through suite::onMain. onWindow and onControl first
 * look the handle up in the host's window registry and answer HDI_ERR_BAD_PARAMETER for an unknown
 * one, so each body gets a live Window or Control. Sizes, style bits and checkbox states are
 * validated before anything changes.
 */
#include <cstring>

#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

using windows::Control;
using windows::Window;

constexpr std::int32_t kMaxSide = 100000;
// These are the only style flags a control may carry. Any other set bit makes addControl and
// setControlStyle fail, even when the listed bits beside it are valid.
constexpr std::int32_t kStyleBits = HDI_STYLE_BOLD | HDI_STYLE_CENTERED | HDI_STYLE_DEFAULT_BUTTON |
                                    HDI_STYLE_CANCEL_BUTTON | HDI_STYLE_DISABLED;

bool validState(std::int32_t state) {
  return state == HDI_CHECK_OFF || state == HDI_CHECK_ON || state == HDI_CHECK_MIXED;
}

// Zero is accepted for either side; setControlImage adds its own check that both sides are
// positive.
bool validFrame(std::int32_t width, std::int32_t height) {
  return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide;
}

// Runs body on the control behind handle, or answers HDI_ERR_BAD_PARAMETER.
template <class Body>
HdiErr onControl(HdiControlHandle handle, Body&& body) {
  return suite::onMain([&](Host& h) {
    Control* control = h.windows().findControl(handle);
    return control ? body(h, *control) : HDI_ERR_BAD_PARAMETER;
  });
}

template <class Body>
HdiErr onWindow(HdiWindowHandle handle, Body&& body) {
  return suite::onMain([&](Host& h) {
    Window* window = h.windows().findWindow(handle);
    return window ? body(h, *window) : HDI_ERR_BAD_PARAMETER;
  });
}

HdiErr createWindow(HdiPluginRef plugin, const char* title, std::int32_t clientWidth,
                    std::int32_t clientHeight, HdiWindowEventFn eventFn, void* eventData,
                    HdiWindowHandle* window) {
  return suite::onMain([&](Host& h) {
    if (!window) return HDI_ERR_BAD_PARAMETER;
    *window = nullptr;
    const PluginRecord* owner = h.find(plugin);
    if (!owner || !title || !validFrame(clientWidth, clientHeight)) return HDI_ERR_BAD_PARAMETER;
    Window& created =
        h.windows().create(plugin, title, clientWidth, clientHeight, eventFn, eventData);
    h.transcript().event("window created", {{"window", created.title},
                                            {"plugin", owner->name},
                                            {"clientWidth", clientWidth},
                                            {"clientHeight", clientHeight}});
    *window = created.handle();
    return HDI_ERR_NONE;
  });
}

HdiErr destroyWindow(HdiWindowHandle window) {
  return onWindow(window, [](Host& h, Window& w) {
    h.windows().destroy(w, "destroyed by the plug-in");
    return HDI_ERR_NONE;
  });
}

HdiErr addControl(HdiWindowHandle window, const HdiControlSpec* spec, HdiControlHandle* control) {
  return onWindow(window, [&](Host& h, Window& w) {
    if (!control) return HDI_ERR_BAD_PARAMETER;
    *control = nullptr;
    // A spec passes only if its kind lies numerically between HDI_CONTROL_LABEL and
    // HDI_CONTROL_IMAGE, its size passes validFrame, and its style holds only kStyleBits. A
    // checkbox must also have an off, on or mixed state; the state of any other kind is not looked
    // at.
    if (!spec || spec->kind < HDI_CONTROL_LABEL || spec->kind > HDI_CONTROL_IMAGE ||
        !validFrame(spec->width, spec->height) || (spec->style & ~kStyleBits) != 0 ||
        (spec->kind == HDI_CONTROL_CHECKBOX && !validState(spec->state)))
      return HDI_ERR_BAD_PARAMETER;
    *control = h.windows().add(w, *spec).handle();
    return HDI_ERR_NONE;
  });
}

HdiErr setControlFrame(HdiControlHandle control, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height) {
  return onControl(control, [&](Host&, Control& c) {
    if (!validFrame(width, height)) return HDI_ERR_BAD_PARAMETER;
    c.frame = {x, y, width, height};
    return HDI_ERR_NONE;
  });
}

HdiErr setControlText(HdiControlHandle control, const char* text) {
  return onControl(control, [&](Host&, Control& c) {
    if (!text) return HDI_ERR_BAD_PARAMETER;
    c.content.setText(text);
    return HDI_ERR_NONE;
  });
}

HdiErr getControlText(HdiControlHandle control, const char** text) {
  return onControl(control, [&](Host&, Control& c) {
    if (!text) return HDI_ERR_BAD_PARAMETER;
    *text = c.text().c_str();
    return HDI_ERR_NONE;
  });
}

HdiErr setControlStyle(HdiControlHandle control, std::int32_t style) {
  return onControl(control, [&](Host&, Control& c) {
    if ((style & ~kStyleBits) != 0) return HDI_ERR_BAD_PARAMETER;
    c.style = style;
    return HDI_ERR_NONE;
  });
}

HdiErr setControlState(HdiControlHandle control, std::int32_t state) {
  return onControl(control, [&](Host&, Control& c) {
    if (c.kind != HDI_CONTROL_CHECKBOX || !validState(state)) return HDI_ERR_BAD_PARAMETER;
    c.state = state;
    return HDI_ERR_NONE;
  });
}

HdiErr getControlState(HdiControlHandle control, std::int32_t* state) {
  return onControl(control, [&](Host&, Control& c) {
    if (c.kind != HDI_CONTROL_CHECKBOX || !state) return HDI_ERR_BAD_PARAMETER;
    *state = c.state;
    return HDI_ERR_NONE;
  });
}

HdiErr setControlImage(HdiControlHandle control, const std::uint8_t* rgb, std::int32_t width,
                       std::int32_t height, std::int32_t rowBytes) {
  return onControl(control, [&](Host&, Control& c) {
    // Pixels are 3 bytes each and rows may be padded. rowBytes / 3 < width rejects strides too
    // short for a row: width 4 needs rowBytes of at least 12, and 13 passes because 13 / 3 is 4.
    if (c.kind != HDI_CONTROL_IMAGE || !rgb || width <= 0 || height <= 0 ||
        !validFrame(width, height) || rowBytes / 3 < width)
      return HDI_ERR_BAD_PARAMETER;
    // The copy is packed. Each destination row is exactly width * 3 bytes, so for width 4, height
    // 2 and rowBytes 16, source offsets 0 and 16 fill destination bytes 0-11 and 12-23, and the
    // padding is dropped.
    const auto row = static_cast<std::size_t>(width) * 3;
    windows::Image image{width, height, std::vector<std::uint8_t>(row * height)};
    for (std::int32_t y = 0; y < height; ++y)
      std::memcpy(image.rgb.data() + y * row, rgb + static_cast<std::size_t>(y) * rowBytes, row);
    c.image = std::move(image);
    return HDI_ERR_NONE;
  });
}

HdiErr setFocus(HdiControlHandle control) {
  return onControl(control, [](Host& h, Control& c) {
    // The registry decides whether the control can take focus. A refusal becomes HDI_ERR_REFUSED,
    // not a parameter error.
    return h.windows().setFocus(c) ? HDI_ERR_NONE : HDI_ERR_REFUSED;
  });
}

HdiErr focusMainWindow() {
  return suite::onMain([](Host& h) {
    h.windows().focusMainWindow();
    return HDI_ERR_NONE;
  });
}

HdiErr selectAllText(HdiControlHandle control) {
  return onControl(control, [](Host&, Control& c) {
    if (c.kind != HDI_CONTROL_EDIT) return HDI_ERR_BAD_PARAMETER;
    c.content.selectAll();
    return HDI_ERR_NONE;
  });
}

HdiErr runModal(HdiWindowHandle window) {
  return onWindow(window, [](Host& h, Window& w) {
    return h.windows().runModal(w) ? HDI_ERR_NONE : HDI_ERR_REFUSED;
  });
}

HdiErr endModal(HdiWindowHandle window) {
  return onWindow(window, [](Host& h, Window& w) {
    h.windows().endModal(w);
    return HDI_ERR_NONE;
  });
}

HdiErr alert(HdiPluginRef plugin, const char* title, const char* text, std::int32_t icon) {
  return suite::onMain([&](Host& h) {
    // Only the warning icon is accepted. Any other icon value fails as a bad parameter, and so
    // does an unknown plug-in.
    if (!h.find(plugin) || !title || !text || icon != HDI_ICON_WARNING)
      return HDI_ERR_BAD_PARAMETER;
    h.windows().alert(plugin, title, text);
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiWindowSuite& windowSuite() {
  // Aggregate initialisation fills the table's fields in declaration order, so reordering these
  // entries would put a function in the wrong slot.
  static const HdiWindowSuite suite = {
      createWindow,    destroyWindow,   addControl,      setControlFrame,
      setControlText,  getControlText,  setControlStyle, setControlState,
      getControlState, setControlImage, setFocus,        focusMainWindow,
      selectAllText,   runModal,        endModal,        alert};
  return suite;
}

}  // namespace host
