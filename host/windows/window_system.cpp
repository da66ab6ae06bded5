/*
 * Keeps windows and controls in maps keyed by ids from one counter, so a window id never equals a
 * control id. Windows own their controls and controls_ only points into them. The focus is a
 * control id, with 0 meaning the main window. A destroyed window still inside a modal loop stays
 * alive in destroyedShowing_ until release drops it.
 */
#include "host/windows/window_system.hpp"

#include <algorithm>
#include <filesystem>

#include "host/base/transcript.hpp"
#include "host/windows/window_report.hpp"

namespace host::windows {

WindowSystem::WindowSystem(Transcript& transcript, std::ostream& out)
    : transcript_(transcript), out_(out) {}

WindowSystem::~WindowSystem() = default;

void WindowSystem::setSnapshotFolder(std::string folder) {
  // create_directories throws when the folder cannot be made, so a bad folder fails here when it
  // is set.
  if (!folder.empty()) std::filesystem::create_directories(folder);
  snapshotFolder_ = std::move(folder);
}

void WindowSystem::setInput(ModalInput* input, std::string noInputReason) {
  input_ = input;
  noInputReason_ = std::move(noInputReason);
}

std::string WindowSystem::ownerName(const void* owner) const {
  return ownerNames_ ? ownerNames_(owner) : std::string();
}

Window& WindowSystem::create(const void* owner, std::string title, std::int32_t clientWidth,
                             std::int32_t clientHeight, HdiWindowEventFn eventFn, void* eventData) {
  auto window = std::make_unique<Window>();
  window->id = nextId_++;
  window->owner = owner;
  window->title = std::move(title);
  window->clientWidth = clientWidth;
  window->clientHeight = clientHeight;
  // The frame comes from the screen at creation time, so a later setScreen leaves this window
  // where it is.
  window->frame = centredFrame(screen_, clientWidth, clientHeight);
  window->eventFn = eventFn;
  window->eventData = eventData;
  Window& created = *window;
  windows_.emplace(created.id, std::move(window));
  return created;
}

Control& WindowSystem::add(Window& window, const HdiControlSpec& spec) {
  auto control = std::make_unique<Control>();
  control->id = nextId_++;
  control->window = &window;
  control->kind = spec.kind;
  control->frame = {spec.x, spec.y, spec.width, spec.height};
  control->style = spec.style;
  // Only check boxes keep the spec's state; every other kind starts off, whatever the spec says.
  control->state = spec.kind == HDI_CONTROL_CHECKBOX ? spec.state : HDI_CHECK_OFF;
  // A null text becomes an empty one.
  control->content.setText(spec.text ? spec.text : "");
  Control& added = *control;
  controls_.emplace(added.id, &added);
  window.controls.push_back(std::move(control));
  return added;
}

void WindowSystem::destroy(Window& window, const std::string& reason) {
  // The focus is cleared directly instead of through moveFocus, so the window gets no focus-lost
  // event.
  if (focusIn(window)) {
    // A window going away takes no more events: the focus just moves.
    focus_ = 0;
    transcript_.event("focus changed", {{"to", "main window"}, {"why", "window destroyed"}});
  }
  transcript_.event(
      "window destroyed",
      {{"window", window.title}, {"plugin", ownerName(window.owner)}, {"reason", reason}});
  // The control entries go before the window that owns them is freed, so findControl never hands
  // out a pointer to a freed control.
  for (const auto& control : window.controls) controls_.erase(control->id);
  auto it = windows_.find(window.id);
  if (it == windows_.end()) return;
  std::unique_ptr<Window> owned = std::move(it->second);
  windows_.erase(it);
  owned->destroyed = true;
  if (owned->showing) {
    // An ending that is already recorded is kept; otherwise the loop will find Destroyed.
    if (!owned->ended()) owned->ending = Ending::Destroyed;
    destroyedShowing_.push_back(std::move(owned));
  }
}

void WindowSystem::destroyAllOf(const void* owner, const std::string& reason) {
  // The windows are collected first because destroy erases from windows_, which would break this
  // loop's iterator.
  std::vector<Window*> owned;
  for (const auto& [id, window] : windows_)
    if (window->owner == owner) owned.push_back(window.get());
  for (Window* window : owned) destroy(*window, reason);
}

void WindowSystem::release(Window& window) {
  std::erase_if(destroyedShowing_, [&](const auto& w) { return w.get() == &window; });
}

Window* WindowSystem::findWindow(HdiWindowHandle handle) const {
  const auto it = windows_.find(reinterpret_cast<Id>(handle));
  return it == windows_.end() ? nullptr : it->second.get();
}

Control* WindowSystem::findControl(HdiControlHandle handle) const {
  const auto it = controls_.find(reinterpret_cast<Id>(handle));
  return it == controls_.end() ? nullptr : it->second;
}

Control* WindowSystem::focus() const {
  const auto it = controls_.find(focus_);
  return it == controls_.end() ? nullptr : it->second;
}

Control* WindowSystem::focusIn(const Window& window) const {
  Control* focused = focus();
  return focused && focused->window == &window ? focused : nullptr;
}

bool WindowSystem::deliver(Window& window, const HdiWindowEvent& event) {
  // Gives false without calling anything when the window is not shown, is destroyed or has no
  // event function, as with host alerts.
  if (!window.showing || window.destroyed || !window.eventFn) return false;
  return window.eventFn(window.eventData, &event) != 0;
}

void WindowSystem::moveFocus(Control* to) {
  const Id from = focus_;
  const Id target = to ? to->id : 0;
  // Focusing the control that already has the focus, or the main window when it has it, logs and
  // sends nothing.
  if (from == target) return;
  // Looked up before focus_ changes; this is null when the main window had the focus, so no event
  // is sent then.
  Control* losing = focus();
  focus_ = target;
  if (to) {
    transcript_.event("focus changed", {{"to", "control"},
                                        {"window", to->window->title},
                                        {"control", to->window->numberOf(*to)},
                                        {"kind", kindName(to->kind)},
                                        {"text", to->text()}});
  } else {
    transcript_.event("focus changed", {{"to", "main window"}});
  }
  // Only a shown window hears that its control lost the focus.
  if (losing) {
    HdiWindowEvent event{};
    event.type = HDI_EVENT_FOCUS_LOST;
    event.control = losing->handle();
    deliver(*losing->window, event);
  }
}

bool WindowSystem::setFocus(Control& control) {
  // Labels and images never take the focus, so the focus stays where it was and false is returned.
  if (!control.enabled() || control.kind == HDI_CONTROL_LABEL || control.kind == HDI_CONTROL_IMAGE)
    return false;
  moveFocus(&control);
  return true;
}

void WindowSystem::focusMainWindow() {
  moveFocus(nullptr);
}

}  // namespace host::windows
