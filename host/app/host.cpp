/*
 * Manages the loaded plug-ins of the one live Host. Loading opens the library, gives it the next
 * number, registers it with the main queue and sends the startup message. Unloading sends
 * shutdown, clears the plug-in's windows, menus, notifiers and queued work, then closes the
 * library. Every message goes through send and deliver: they stamp the plug-in's reference,
 * globals and basic suite into the message, write a transcript event before and after the call,
 * and warn when the answer is nonzero. A process-wide atomic pointer names the current host, and
 * constructing a second host throws while one exists.
 */
#include "host/app/host.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "abi/hdi_notifier_suite.h"
#include "host/app/error_code.hpp"

namespace host {
namespace {

// The constructor sets this by compare-and-swap and the destructor clears it; current() reads it
// from any thread.
std::atomic<Host*> gCurrent{nullptr};

// Resolves dots and the symlinks of existing parts, so two spellings of one file compare equal.
// When the filesystem reports an error, the text comes back unchanged and is compared as written.
std::string canonical(const std::string& path) {
  std::error_code ec;
  const auto full = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : full.string();
}

}  // namespace

Host::Host(Transcript& transcript, std::ostream& out, std::ostream& err, const HdiBasicSuite& basic)
    : transcript_(transcript),
      basic_(basic),
      out_(out),
      err_(err),
      mainThread_(std::this_thread::get_id()),
      windows_(transcript, out) {
  // The exchange succeeds only while no host is registered. When it fails, the constructor throws,
  // so this object's destructor never runs and the registered host stays current.
  Host* expected = nullptr;
  if (!gCurrent.compare_exchange_strong(expected, this))
    throw std::logic_error("only one host may run at a time");
  // Window owners are plug-in references. The callback maps one back to its record's name, or to
  // an empty name once that plug-in is gone.
  windows_.setOwnerNames([this](const void* owner) {
    const PluginRecord* plugin = find(reinterpret_cast<HdiPluginRef>(const_cast<void*>(owner)));
    return plugin ? plugin->name : std::string();
  });
  windows_.setWarnings([this](const std::string& line) { warn(line); });
}

Host::~Host() {
  // A destructor must not throw, so a failure while unloading becomes a warning, and the host is
  // still unregistered afterwards.
  try {
    unloadAll();
  } catch (const std::exception& e) {
    warn(std::string("while unloading plug-ins: ") + e.what());
  }
  gCurrent.store(nullptr);
}

Host* Host::current() {
  return gCurrent.load();
}

void Host::warn(const std::string& line) {
  // Lines written from different threads stay whole. Flushing makes each warning appear at once.
  std::lock_guard lock(errMutex_);
  err_ << line << '\n';
  err_.flush();
}

PluginRecord& Host::load(const std::string& path) {
  // Both sides are canonicalised on every comparison, so "./a.so" and "a.so" count as the same
  // library.
  for (const auto& p : plugins_)
    if (canonical(p->library.path) == canonical(path))
      throw LoadError(path + ": is loaded already (as \"" + p->name + "\")");
  auto record = std::make_unique<PluginRecord>();
  // If this throws, the record is not yet in plugins_, so nothing has to be undone.
  record->library = openPluginLibrary(path);
  record->number = nextNumber_++;
  record->name = record->library.properties.name;
  // Taken before the move: the unique_ptr keeps the record at one address, so plugin and ref()
  // stay valid inside the vector.
  PluginRecord& plugin = *record;
  plugins_.push_back(std::move(record));
  // Registered before startup, so the plug-in can already post work while it handles that message.
  queue_.addOwner(plugin.ref());
  transcript_.event("plugin loaded", {{"file", path}, {"name", plugin.name}});

  HdiInterfaceMessage message{};
  // The result is not examined here. deliver has already logged it and warned, and the plug-in
  // stays loaded either way.
  send(plugin, HDI_CALLER_INTERFACE, HDI_SELECTOR_STARTUP, message);
  return plugin;
}

void Host::shutdown(PluginRecord& plugin) {
  // The flag is set before sending, so a re-entrant call from inside the plug-in's Shutdown
  // handler returns instead of sending the message twice.
  if (plugin.shutDown) return;
  plugin.shutDown = true;
  HdiInterfaceMessage message{};
  send(plugin, HDI_CALLER_INTERFACE, HDI_SELECTOR_SHUTDOWN, message);
}

void Host::unload(PluginRecord& plugin) {
  shutdown(plugin);
  // Cleanup follows shutdown, so the plug-in can still act while it handles Shutdown. Queued work,
  // which holds function pointers into the library, is dropped before the library closes.
  windows_.destroyAllOf(plugin.ref(), "plug-in unloaded");
  const MenuRemoval removal = menus_.removeAllOf(plugin.number);
  reportRemoval(removal, "plug-in unloaded");
  notifiers_.removeAllOf(plugin.number);
  if (const auto dropped = queue_.removeOwner(plugin.ref()); dropped > 0) {
    warn("dropped " + std::to_string(dropped) + " piece(s) of work that \"" + plugin.name +
         "\" posted but never saw run");
    transcript_.event("work dropped", {{"plugin", plugin.name}, {"count", dropped}});
  }
  // Copied because erase_if destroys the record that plugin refers to.
  const std::string file = plugin.library.path;
  const std::string name = plugin.name;
  plugin.library.library.close();
  std::erase_if(plugins_, [&](const auto& p) { return p.get() == &plugin; });
  transcript_.event("plugin unloaded", {{"file", file}, {"name", name}});
}

// Each pass unloads the last record and unload erases it, which gives reverse load order; an
// exception from one unload stops the loop.
void Host::unloadAll() {
  while (!plugins_.empty()) unload(*plugins_.back());
}

PluginRecord* Host::find(HdiPluginRef ref) const {
  for (const auto& p : plugins_)
    if (p->ref() == ref) return p.get();
  return nullptr;
}

PluginRecord* Host::findByNumber(std::uint64_t number) const {
  for (const auto& p : plugins_)
    if (p->number == number) return p.get();
  return nullptr;
}

std::size_t Host::notify(const std::string& type,
                         const std::function<bool(const PluginRecord&)>& include) {
  std::size_t sent = 0;
  // ofType returns a snapshot, so notifiers added during this loop are not notified this round.
  for (Notifier* notifier : notifiers_.ofType(type)) {
    PluginRecord* plugin = findByNumber(notifier->owner);
    // removed is checked again because a handler called earlier in this loop may have removed a
    // later notifier.
    if (!plugin || notifier->removed || (include && !include(*plugin))) continue;
    transcript_.event("notification sent",
                      {{"type", type}, {"plugin", plugin->name}, {"notifier", notifier->name}});
    HdiNotifierMessage message{};
    // The handle is the Notifier's address; the registry keeps every entry for the host's
    // lifetime, so the handle stays valid.
    message.notifier = reinterpret_cast<HdiNotifierHandle>(notifier);
    message.type = notifier->type.c_str();
    send(*plugin, HDI_CALLER_NOTIFIER, HDI_SELECTOR_NOTIFY, message, {{"type", type}});
    ++sent;
  }
  // Marks every plug-in that passes include, also one with no notifier of this type.
  if (type == HDI_NOTIFIER_APP_SHUTDOWN)
    for (const auto& p : plugins_)
      if (!include || include(*p)) p->quitNotified = true;
  return sent;
}

MenuItem& Host::choose(const std::string& choice) {
  MenuItem& item = menus_.choose(choice);
  // The item may outlive its plug-in, so a missing owner is refused with the item's displayed
  // path.
  PluginRecord* plugin = findByNumber(item.owner);
  const std::string path = MenuBar::joinPath(menus_.displayedPath(item));
  if (!plugin) throw MenuChoiceError("\"" + path + "\" belongs to no loaded plug-in");
  transcript_.event("menu choice", {{"path", path}, {"item", item.name}, {"plugin", plugin->name}});
  HdiMenuMessage message{};
  // The plug-in's menu handle is the MenuItem's address.
  message.menuItem = reinterpret_cast<HdiMenuItemHandle>(&item);
  send(*plugin, HDI_CALLER_MENU, HDI_SELECTOR_GO, message, {{"item", item.name}});
  return item;
}

void Host::reportRemoval(const MenuRemoval& removal, const std::string& reason) {
  for (const MenuItem* item : removal.items) {
    const PluginRecord* owner = findByNumber(item->owner);
    transcript_.event("menu item removed", {{"item", item->name},
                                            {"text", item->text},
                                            {"group", item->group->name},
                                            {"owner", owner ? owner->name : std::string()},
                                            {"reason", reason}});
  }
  for (const MenuGroup* group : removal.groups)
    transcript_.event("menu group removed", {{"group", group->name}, {"reason", reason}});
}

HdiErr Host::deliver(PluginRecord& plugin, const char* caller, const char* selector,
                     HdiMessageData* data, void* message, std::vector<JsonField> details) {
  // Checked before any field is written, so a call from another thread changes nothing.
  if (!onMainThread()) throw std::logic_error("plug-in messages go out on the main thread only");
  data->self = plugin.ref();
  data->globals = plugin.globals;
  data->basic = &basic_;
  std::vector<JsonField> fields = {
      {"plugin", plugin.name}, {"caller", caller}, {"selector", selector}};
  fields.insert(fields.end(), details.begin(), details.end());
  transcript_.event("message sent", fields);

  const HdiErr result = plugin.library.entry(caller, selector, message);

  // Read back so that globals the plug-in replaced in the message are handed to its next message.
  plugin.globals = data->globals;
  // Refreshed because the plug-in may have renamed itself while handling the message.
  fields.front() = {"plugin", plugin.name};
  fields.emplace_back("result", result);
  if (result != HDI_ERR_NONE) {
    fields.emplace_back("error", errorCodeChars(result));
    warn("plug-in \"" + plugin.name + "\" answered " + caller + "/" + selector + " with error " +
         errorCodeText(result));
  }
  transcript_.event("message answered", fields);
  return result;
}

}  // namespace host
