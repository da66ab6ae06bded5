// What the user does in a shown dialog, as the host reports it, turned into the widgets'
// callbacks.
#include <exception>
#include <memory>
#include <string>

#include "diagnostics.hpp"
#include "dialog_object.hpp"
#include "host_suites.hpp"
#include "known_path.hpp"
#include "runtime.hpp"
#include "utf8.hpp"

namespace hdi::core::internal {
namespace {

// Runs one callback of a widget with the widget marked busy. The callback is held here while
// it runs, so that replacing it from inside does not pull it from under its own feet.
void runCallback(WidgetObject& widget, std::unique_ptr<Callback> WidgetObject::*slot,
                 bool WidgetObject::*busy) {
  std::unique_ptr<Callback> running = std::move(widget.*slot);
  if (running == nullptr) {
    return;
  }
  struct Restore {
    WidgetObject& widget;
    std::unique_ptr<Callback> WidgetObject::*slot;
    bool WidgetObject::*busy;
    std::unique_ptr<Callback>& running;
    ~Restore() {
      widget.*busy = false;
      if (widget.*slot == nullptr) {
        widget.*slot = std::move(running);
      }
    }
  } restore{widget, slot, busy, running};
  widget.*busy = true;
  running->invoke();
}

std::shared_ptr<WidgetObject> tabStop(const DialogObject& dialog, HdiControlHandle focus,
                                      bool backwards) {
  std::vector<std::shared_ptr<WidgetObject>> stops;
  std::size_t current = 0;
  for (const std::shared_ptr<WidgetObject>& widget : dialog.widgets) {
    if (widget->kind == WidgetKind::TextField && widget->enabled) {
      if (widget->control == focus) {
        current = stops.size();
      }
      stops.push_back(widget);
    }
  }
  if (stops.empty()) {
    return nullptr;
  }
  const bool inStops = focus != nullptr && stops[current]->control == focus;
  if (!inStops) {
    return backwards ? stops.back() : stops.front();
  }
  const std::size_t next = backwards ? (current + stops.size() - 1) : (current + 1);
  return stops[next % stops.size()];
}

HdiBool keyDown(DialogObject& dialog, const HdiWindowEvent& event) {
  const HdiWindowSuite* windows = windowSuite();
  if (windows == nullptr) {
    return 0;
  }
  switch (event.key) {
    case HDI_KEY_TAB: {
      // Fields are the only tab stops; Tab puts the focus into one and selects its text.
      const bool backwards = (event.modifiers & HDI_MODIFIER_SHIFT) != 0;
      if (const auto stop = tabStop(dialog, event.control, backwards)) {
        windows->setFocus(stop->control);
        windows->selectAllText(stop->control);
      }
      return 1;
    }
    case HDI_KEY_ENTER:
    case HDI_KEY_ESCAPE:
      // The dialog's OK and Cancel keys end the showing; no button is pressed by them.
      dialog.dismiss();
      return 1;
    default:
      return 0;
  }
}

// Recorded before the field applies the character, so that the value-changing callback can
// judge the edit by the key that made it.
HdiBool character(WidgetObject& widget, uint32_t codepoint) {
  if (widget.kind == WidgetKind::TextField) {
    widget.typedText = utf8Of(codepoint);
  }
  return 0;
}

void changed(WidgetObject& widget) {
  if (widget.kind != WidgetKind::TextField || widget.changing || widget.committing) {
    return;
  }
  runCallback(widget, &WidgetObject::valueChanging, &WidgetObject::changing);
  widget.typedText.clear();
}

void focusLost(WidgetObject& widget) {
  if (widget.kind != WidgetKind::TextField || widget.changing || widget.committing) {
    return;
  }
  runCallback(widget, &WidgetObject::valueChanged, &WidgetObject::committing);
  widget.typedText.clear();
}

void clicked(WidgetObject& widget) {
  const bool clickable = widget.kind == WidgetKind::Button || widget.kind == WidgetKind::Checkbox;
  if (!clickable || !widget.enabled || widget.clicking) {
    return;
  }
  runCallback(widget, &WidgetObject::click, &WidgetObject::clicking);
}

HdiBool handle(DialogObject& dialog, const HdiWindowEvent& event) {
  if (event.type == HDI_EVENT_KEY_DOWN) {
    return keyDown(dialog, event);
  }
  // Held for the call: a callback may release the widget's last handle.
  const std::shared_ptr<WidgetObject> widget = dialog.widgetOf(event.control);
  if (widget == nullptr) {
    return 0;
  }
  switch (event.type) {
    case HDI_EVENT_CHAR:
      return character(*widget, event.codepoint);
    case HDI_EVENT_CHANGED:
      changed(*widget);
      break;
    case HDI_EVENT_FOCUS_LOST:
      focusLost(*widget);
      break;
    case HDI_EVENT_CLICKED:
      clicked(*widget);
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace

HdiBool DialogObject::onEvent(void* data, const HdiWindowEvent* event) {
  if (data == nullptr || event == nullptr) {
    return 0;
  }
  const HostEntry entry;
  DialogObject& dialog = *static_cast<DialogObject*>(data);
  // A callback may release the dialog's last handle while it runs. Null while the dialog is
  // being destroyed: nothing of it may run then.
  const std::shared_ptr<DialogObject> keep = dialog.weak_from_this().lock();
  if (keep == nullptr) {
    return 0;
  }
  try {
    return handle(dialog, *event);
  } catch (...) {
    // No exception may cross the host's loop: it leaves the showing and is thrown again from
    // showModal, on its way to the entry point.
    Runtime& rt = runtime();
    if (rt.dialogs.keepException(std::current_exception())) {
      if (DialogObject* innermost = rt.dialogs.innermostModal()) {
        innermost->dismiss();
      }
    } else {
      debugOutput("A dialog callback ended with an exception outside any showing\n");
    }
    return 1;
  }
}

}  // namespace hdi::core::internal
