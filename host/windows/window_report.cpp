/*
 * Renders windows and controls as text in three forms: a one-line description for messages, a JSON
 * array and an indented listing for the terminal. All three number controls through
 * Window::numberOf and name kinds through kindName, so a control's number and kind read the same
 * in each form.
 */
#include "host/windows/window_report.hpp"

#include "host/base/json_line.hpp"

namespace host::windows {
namespace {

std::string quoted(const std::string& text) {
  return jsonString(text);
}

const char* stateName(std::int32_t state) {
  // Any state that is neither on nor mixed reads as off.
  return state == HDI_CHECK_ON ? "on" : state == HDI_CHECK_MIXED ? "mixed" : "off";
}

}  // namespace

std::string describe(const Control& control) {
  // Needs control.window to be set, as WindowSystem::add does; e.g. the third control, an edit
  // with text 7, gives #3 field "7" in "Title".
  std::string out =
      "#" + std::to_string(control.window->numberOf(control)) + " " + kindName(control.kind);
  // Images have no text to show, so their description leaves it out.
  if (control.kind != HDI_CONTROL_IMAGE) out += " " + quoted(control.text());
  return out + " in " + quoted(control.window->title);
}

std::string controlsJson(const Window& window, const Control* focused) {
  std::string out = "[";
  for (const auto& c : window.controls) {
    std::vector<JsonField> fields = {{"number", window.numberOf(*c)},
                                     {"kind", kindName(c->kind)},
                                     {"x", c->frame.x},
                                     {"y", c->frame.y},
                                     {"width", c->frame.width},
                                     {"height", c->frame.height},
                                     {"text", c->text()},
                                     {"enabled", c->enabled()},
                                     {"bold", c->bold()},
                                     {"centered", (c->style & HDI_STYLE_CENTERED) != 0},
                                     {"focused", c.get() == focused}};
    // Extra fields follow the fixed eleven, only for the kinds they apply to; state goes out as
    // the raw number, not the words printShown uses.
    if (c->kind == HDI_CONTROL_CHECKBOX) fields.emplace_back("state", c->state);
    if (c->kind == HDI_CONTROL_BUTTON) fields.emplace_back("role", roleName(c->style));
    if (c->kind == HDI_CONTROL_IMAGE) {
      fields.emplace_back("imageWidth", c->image.width);
      fields.emplace_back("imageHeight", c->image.height);
    }
    // out holds only "[" until the first object is added, so a size above 1 means a comma is
    // needed.
    out += (out.size() > 1 ? "," : "") + jsonObject(fields);
  }
  return out + "]";
}

void printShown(std::ostream& out, const Window& window) {
  if (window.alert) {
    // An alert is printed as its first control's text and a fixed [OK], with no frame or control
    // list.
    out << "alert " << quoted(window.title) << ": " << window.controls.front()->text() << " [OK]\n";
    return;
  }
  out << "window " << quoted(window.title) << " (" << window.clientWidth << "x"
      << window.clientHeight << " at " << window.frame.x << "," << window.frame.y << ")\n";
  for (const auto& c : window.controls) {
    out << "  #" << window.numberOf(*c) << " " << kindName(c->kind);
    if (c->kind == HDI_CONTROL_IMAGE)
      out << " " << c->image.width << "x" << c->image.height;
    else
      out << " " << quoted(c->text());
    if (c->kind == HDI_CONTROL_CHECKBOX) out << " " << stateName(c->state);
    if (c->kind == HDI_CONTROL_BUTTON && (c->style & HDI_STYLE_DEFAULT_BUTTON)) out << " default";
    if (!c->enabled()) out << " disabled";
    out << " at " << c->frame.x << "," << c->frame.y << " " << c->frame.width << "x"
        << c->frame.height << "\n";
  }
}

}  // namespace host::windows
