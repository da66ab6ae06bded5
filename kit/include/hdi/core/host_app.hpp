#pragma once

#include "hdi/core/active_document.hpp"

namespace hdi::core {

// The host application as the plug-in sees it.
class HostApp {
 public:
  static HostApp* instance();

  HostApp(const HostApp&) = delete;
  HostApp& operator=(const HostApp&) = delete;

  // Null when no document is open. The facade belongs to the kit.
  ActiveDocument* currentDocument();

 private:
  HostApp() = default;
  ~HostApp() = default;

  ActiveDocument document_;
};

}  // namespace hdi::core
