#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hdi/core/active_document.hpp"
#include "hdi/core/menu_group.hpp"

namespace hdi::core {

// The host application as the plug-in sees it.
class HostApp {
 public:
  static HostApp* instance();

  HostApp(const HostApp&) = delete;
  HostApp& operator=(const HostApp&) = delete;

  // Null when no document is open. The facade belongs to the kit.
  ActiveDocument* currentDocument();

  // The host's major version; 0 when the host does not say.
  std::int32_t hostMajorVersion() const;
  // The platform the kit is built for: always 64.
  std::int32_t platformBits() const;
  // Opens url in the user's default browser when the host reports one; true when it did.
  bool openUrl(const std::string& url) const;

  // The host's menu groups, built-in ones first; 0 when the host reports an error.
  std::int32_t menuGroupCount() const;
  // A new handle of the group at index, owned by the caller, with its header item (the first
  // host item named like the group); null when the host reports an error.
  std::unique_ptr<MenuGroup> menuGroupAt(std::int32_t index) const;

 private:
  HostApp() = default;
  ~HostApp() = default;

  ActiveDocument document_;
};

}  // namespace hdi::core
