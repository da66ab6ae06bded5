#pragma once

#include <memory>
#include <string>

#include "hdi/core/callback.hpp"

namespace hdi::core {

namespace internal {
class Lifecycle;
}

// The kit's plug-in object. The kit makes it at the host's first start message and deletes it at
// shutdown, after teardownPlugin; the four lifecycle callbacks are run by the kit's routing.
class Plugin {
 public:
  ~Plugin();
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  // Kept here and handed to the host, which knows the plug-in by this name from then on.
  void setName(const std::string& name);
  std::string name() const;

  // Each setter keeps a clone of the callback and deletes the one it held before.
  void setStartupCallback(const Callback& callback);
  void setPostStartupCallback(const Callback& callback);
  void setPreShutdownCallback(const Callback& callback);
  void setShutdownCallback(const Callback& callback);

 private:
  friend class internal::Lifecycle;

  explicit Plugin(std::string name);

  std::string name_;
  std::unique_ptr<Callback> startup_;
  std::unique_ptr<Callback> postStartup_;
  std::unique_ptr<Callback> preShutdown_;
  std::unique_ptr<Callback> shutdown_;
};

}  // namespace hdi::core
