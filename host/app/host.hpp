// The stand-in host application: plug-ins, their messages, and the state the
// suites serve.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "abi/hdi_basic_suite.h"
#include "abi/hdi_message.h"
#include "host/app/document_holder.hpp"
#include "host/app/environment.hpp"
#include "host/app/keyboard.hpp"
#include "host/app/main_queue.hpp"
#include "host/app/notifiers.hpp"
#include "host/app/platform.hpp"
#include "host/app/plugin_record.hpp"
#include "host/base/transcript.hpp"
#include "host/menus/menu_bar.hpp"
#include "host/windows/window_system.hpp"

namespace host {

class Host {
 public:
  // The thread that constructs the host is its main thread. One host at a
  // time: it is the one the suites serve. basic is the table every message
  // hands to the plug-in (host::basicSuite(), from the suites above this folder).
  Host(Transcript& transcript, std::ostream& out, std::ostream& err, const HdiBasicSuite& basic);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  static Host* current();
  bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }

  // Suite functions called so far, for benchmarks that count host calls.
  std::uint64_t suiteCalls() const { return suiteCalls_.load(std::memory_order_relaxed); }
  void countSuiteCall() {
    // A statistic: a lost count between threads does no harm, a locked add would cost.
    suiteCalls_.store(suiteCalls_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  }

  Transcript& transcript() { return transcript_; }
  std::ostream& out() { return out_; }
  // [any-thread] One line on the error stream.
  void warn(const std::string& line);

  // Reads the property list, loads the code and sends "SP Interface"/"Startup".
  // Throws LoadError; a library that is loaded already is refused too.
  PluginRecord& load(const std::string& path);
  // Sends "SP Interface"/"Shutdown" (once).
  void shutdown(PluginRecord& plugin);
  // Shuts the plug-in down if needed, removes what it left in menus, notifiers,
  // windows and the main queue, and unloads its code.
  void unload(PluginRecord& plugin);
  void unloadAll();  // in reverse load order

  const std::vector<std::unique_ptr<PluginRecord>>& plugins() const { return plugins_; }
  PluginRecord* find(HdiPluginRef ref) const;
  PluginRecord* findByNumber(std::uint64_t number) const;

  // Sends a notification of type to every plug-in that registered for it
  // (and passes include, when given); returns how many messages went out.
  std::size_t notify(const std::string& type,
                     const std::function<bool(const PluginRecord&)>& include = {});
  // Sends "AI Menu"/"AI Go" to the plug-in that added the item. Throws
  // MenuChoiceError when there is no such ordinary item.
  MenuItem& choose(const std::string& choice);
  // Writes the transcript events for a menu removal.
  void reportRemoval(const MenuRemoval& removal, const std::string& reason);

  // Sends one message; message must start with an HdiMessageData.
  template <class Message>
  HdiErr send(PluginRecord& plugin, const char* caller, const char* selector, Message& message,
              std::vector<JsonField> details = {}) {
    return deliver(plugin, caller, selector, &message.d, &message, std::move(details));
  }

  MenuBar& menus() { return menus_; }
  NotifierRegistry& notifiers() { return notifiers_; }
  MainQueue& queue() { return queue_; }
  Keyboard& keyboard() { return keyboard_; }
  DocumentHolder& documents() { return documents_; }
  Environment& environment() { return environment_; }
  Platform& platform() { return platform_; }
  windows::WindowSystem& windows() { return windows_; }

 private:
  HdiErr deliver(PluginRecord& plugin, const char* caller, const char* selector,
                 HdiMessageData* data, void* message, std::vector<JsonField> details);

  Transcript& transcript_;
  const HdiBasicSuite& basic_;
  std::ostream& out_;
  std::ostream& err_;
  std::mutex errMutex_;
  std::thread::id mainThread_;
  std::uint64_t nextNumber_ = 1;
  std::atomic<std::uint64_t> suiteCalls_{0};
  std::vector<std::unique_ptr<PluginRecord>> plugins_;
  MenuBar menus_;
  NotifierRegistry notifiers_;
  MainQueue queue_;
  Keyboard keyboard_;
  DocumentHolder documents_;
  Environment environment_;
  Platform platform_;
  windows::WindowSystem windows_;
};

}  // namespace host
